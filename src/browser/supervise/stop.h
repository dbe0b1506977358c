// A run that is to stop: every wait of getting Chrome and its driver ready
// ends as soon as the stop is asked for, from any thread.
#pragma once

#include <chrono>
#include <stop_token>

#include "browser.h"
#include "sentences.h"

namespace tidewren::chrome {

// Thrown where a step ended because a stop was asked for. By the time it
// leaves the step, whatever the step started has ended and whatever it wrote
// is gone.
class Stopped : public BrowserError {
  public:
    Stopped() : BrowserError("stopped", sentences::run_stopped) {}
};

inline void throw_if_stopped(const std::stop_token& stop) {
    if (stop.stop_requested()) {
        throw Stopped();
    }
}

// How often a wait on another process looks whether a stop was asked for.
inline constexpr std::chrono::milliseconds stop_check{50};

}  // namespace tidewren::chrome
