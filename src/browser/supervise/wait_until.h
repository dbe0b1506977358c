// Every wait for another process, written once: until a condition holds, a
// deadline passes or the run is stopped.
#pragma once

#include <algorithm>
#include <chrono>
#include <stop_token>
#include <thread>
#include <type_traits>

#include "stop.h"

namespace tidewren::chrome {

// How long a wait pauses between two looks at a condition that does not wait itself.
inline constexpr std::chrono::milliseconds poll_pause{20};

// Asks `ready` at once and then again until it holds, which returns true, or
// `deadline` has passed, which returns false. A `ready` that takes a
// std::chrono::milliseconds waits that long at most for its event itself (0 at
// first, then up to stop_check); one that takes nothing is asked again after
// poll_pause. Throws Stopped once `stop` is asked for, and whatever `ready`
// throws; a caller with something to end catches, ends it and rethrows.
template <typename Condition>
bool wait_until(std::chrono::steady_clock::time_point deadline, const std::stop_token& stop,
                Condition&& ready) {
    using std::chrono::milliseconds;
    constexpr bool waits_itself = std::is_invocable_r_v<bool, Condition&, milliseconds>;
    milliseconds wait{0};
    for (;;) {
        bool held = false;
        if constexpr (waits_itself) {
            held = ready(wait);
        } else {
            held = ready();
        }
        if (held) {
            return true;
        }
        throw_if_stopped(stop);
        const auto left =
            std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= milliseconds(0)) {
            return false;
        }
        if constexpr (waits_itself) {
            wait = std::min(left, stop_check);
        } else {
            std::this_thread::sleep_for(poll_pause);
        }
    }
}

}  // namespace tidewren::chrome
