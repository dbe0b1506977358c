// How the program's threads end, where the runtime needs telling.
#pragma once

namespace tidewren::platform {

// Call first in main, before any thread starts: a thread that ends must run the
// destructors of its thread_local variables while they still exist. Under
// MinGW's runtime that holds only if the list of those destructors was set up
// before the first such variable was; otherwise a thread that ran Qt's regular
// expressions, as the driver lookup does, could crash the program as it ended.
void prepare_thread_ends();

}  // namespace tidewren::platform
