// What the app needs of Chrome: a browser for a run, and what it calls at its
// start so that nothing of a run outlives the program (leftovers.h).
#pragma once

#include <memory>
#include <stop_token>

#include "browser.h"
#include "leftovers.h"

namespace tidewren::chrome {

// Starts ChromeDriver and a new Chrome session: window shown, fresh signed-out
// profile. `stop` ends the start, or the session, as ChromeOptions::stop says.
std::unique_ptr<Browser> open_chrome(std::stop_token stop = {});

}  // namespace tidewren::chrome
