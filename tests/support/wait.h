// Waiting in tests for something another process or thread brings about.
#pragma once

#include <chrono>
#include <thread>

namespace tidewren::test {

// Polls `done` every `every` until it holds or `limit` has passed; says whether it held.
template <typename Done>
bool wait_until(std::chrono::seconds limit, Done&& done,
                std::chrono::milliseconds every = std::chrono::milliseconds(100)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(every);
    }
    return true;
}

}  // namespace tidewren::test
