// What the app needs of Chrome: a browser for a run, and what it calls at its
// start so that nothing of a run outlives the program (leftovers.h).
#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include "browser.h"
#include "leftovers.h"

namespace tidewren::chrome {

// Whether the student stays signed in to the LMS from run to run.
struct Signing {
    std::string lms_origin;  // empty: nothing is kept, nothing deleted
    // True: Chrome runs on the profile kept for the LMS, which stays. False: on a
    // new signed-out one, removed at the end, and the kept one is deleted first.
    bool stay_signed_in = false;
    // Hears what the student is to know of the kept profile: set aside as
    // damaged, or not deleted.
    std::function<void(const Said&)> tell;
};

// Starts ChromeDriver and a new Chrome session, its window shown, on the
// profile that `signing` asks for. `stop` ends the start, or the session, as
// ChromeOptions::stop says.
std::unique_ptr<Browser> open_chrome(std::stop_token stop = {}, Signing signing = {});

}  // namespace tidewren::chrome
