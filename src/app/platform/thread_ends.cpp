// Threads that end cleanly under MinGW's emulated thread_local; nothing to do elsewhere.
#include "platform/thread_ends.h"

// Also where __GLIBCXX__, which says the runtime is libstdc++, comes from.
#include <cxxabi.h>

namespace tidewren::platform {

void prepare_thread_ends() {
#if defined(__MINGW32__) && defined(__GLIBCXX__)
    // GCC for MinGW emulates thread_local: libgcc keeps a thread's variables, and
    // frees them, under a winpthreads key made at the first use of one; libstdc++
    // keeps the thread's list of their destructors under a key made at the first
    // registration. When a thread ends, winpthreads runs the keys' destructors in
    // the order the keys were made, so normally the variables are freed first and
    // their destructors then run on freed memory (Qt's PCRE2 JIT stack among
    // them). Registering one destructor before any variable is used makes
    // libstdc++'s key the older one: destructors first, then the memory.
    static int nothing = 0;
    __cxxabiv1::__cxa_thread_atexit([](void*) {}, &nothing, nullptr);
#endif
    // glibc runs a thread's destructors before it frees the thread's variables.
}

}  // namespace tidewren::platform
