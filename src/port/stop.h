// A run that is to stop: whatever waits hears it, from any thread.
#pragma once

#include <stop_token>

#include "browser.h"
#include "sentences.h"

namespace tidewren {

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

}  // namespace tidewren
