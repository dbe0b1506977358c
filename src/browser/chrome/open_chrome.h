// What the app needs of Chrome: a browser for a run, and what it calls at its
// start so that nothing of a run outlives the program (leftovers.h).
#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "browser.h"
#include "leftovers.h"

namespace tidewren::chrome {

// Starts ChromeDriver and a new Chrome session: window shown, fresh signed-out
// profile. `extra_arguments` are added to Chrome's command line (tests only).
// `stop` ends the start, or the session, as ChromeOptions::stop says.
std::unique_ptr<Browser> open_chrome(std::vector<std::string> extra_arguments = {},
                                     std::stop_token stop = {});

}  // namespace tidewren::chrome
