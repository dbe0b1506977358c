// A thread variable that tells, as its thread ends, whether its destructor ran
// on the variable itself or on memory that the thread's end had freed already.
#pragma once

#include <atomic>

namespace tidewren::test {

inline std::atomic<int> canaries_destroyed{0};
inline std::atomic<int> canaries_destroyed_elsewhere{0};

struct Canary {
    bool used = false;  // set on the thread, so that its canary exists
    ~Canary();
};
inline thread_local Canary canary;

inline Canary::~Canary() {
    ++canaries_destroyed;
    // Once its thread's variables are freed, the variable is made anew elsewhere.
    if (this != &canary) {
        ++canaries_destroyed_elsewhere;
    }
}

}  // namespace tidewren::test
