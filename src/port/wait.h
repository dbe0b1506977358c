// Every wait of the program, written once: each caller says only what "ready"
// means, and how long, how often and with what pause it looks.
#pragma once

#include <algorithm>
#include <chrono>
#include <stop_token>
#include <thread>
#include <type_traits>

#include "stop.h"

namespace tidewren {

// How often a wait on another process looks: at its state, and whether a stop
// was asked for while it waits for an event itself.
inline constexpr std::chrono::milliseconds poll_pause{20};
inline constexpr std::chrono::milliseconds stop_check{50};

// How a wait looks: for at most `limit`, once every `every`.
struct Looks {
    std::chrono::milliseconds limit;
    std::chrono::milliseconds every;
};

// The time left until `deadline`; none once it has passed.
inline std::chrono::milliseconds left_until(std::chrono::steady_clock::time_point deadline) {
    return std::max(std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now()),
                    std::chrono::milliseconds{0});
}

// The pause of a wait that has nothing else to hear than its stop.
inline void sleep_for(std::chrono::milliseconds time) {
    std::this_thread::sleep_for(time);
}

// Asks `ready` at once and then once every `looks.every`, until it holds, which
// returns true, or `looks.limit` has passed, which returns false. The limit is
// counted both by the clock and by the pauses, so that a pause that returns at
// once (a test's) still ends the wait. `pause` spends the look interval
// between two looks; a `ready` that takes a std::chrono::milliseconds waits
// that long at most for its event itself (nothing at the first look, never
// past the limit), and is not paused for. Throws Stopped once `stop` is asked
// for, and whatever `ready` or `pause` throws.
template <typename Condition, typename Pause>
bool wait_until(Looks looks, Pause&& pause, const std::stop_token& stop, Condition&& ready) {
    using std::chrono::milliseconds;
    constexpr bool waits_itself = std::is_invocable_r_v<bool, Condition&, milliseconds>;
    const auto deadline = std::chrono::steady_clock::now() + looks.limit;
    milliseconds spent{0};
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
        const milliseconds left = std::min(looks.limit - spent, left_until(deadline));
        if (left <= milliseconds(0)) {
            return false;
        }
        // A whole look interval: a wait ends at its next look after the limit.
        if constexpr (waits_itself) {
            wait = std::min(left, looks.every);
            spent += wait;
        } else {
            pause(looks.every);
            spent += looks.every;
        }
    }
}

}  // namespace tidewren
