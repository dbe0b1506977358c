// Placeholder until the WebDriver client lands.
#include "webdriver/chrome_browser.h"

namespace tidewren::webdriver {

std::unique_ptr<Browser> open_chrome(std::vector<std::string> /*extra_arguments*/) {
    throw BrowserStartError("not implemented", "the WebDriver client is not built yet");
}

}  // namespace tidewren::webdriver
