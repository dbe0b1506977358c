// The browser interface over W3C WebDriver, with ChromeDriver and Chrome started for it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "browser.h"

namespace tidewren::webdriver {

// Starts ChromeDriver and a new Chrome session: window shown, fresh signed-out
// profile. `extra_arguments` are added to Chrome's command line (tests only).
std::unique_ptr<Browser> open_chrome(std::vector<std::string> extra_arguments = {});

}  // namespace tidewren::webdriver
