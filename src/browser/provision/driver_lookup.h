// Finding the ChromeDriver that fits the installed Chrome, or downloading it into
// Tidewren's own cache.
#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "browser.h"
#include "chrome_version.h"
#include "driver_download.h"

namespace tidewren::chrome {

// Where a driver is looked for and got from. The defaults are the program's;
// tests narrow them.
struct DriverSearch {
    // Files to try after those on PATH; nullopt: where chromedriver is commonly put.
    std::optional<std::vector<std::string>> places = std::nullopt;
    // Chrome for Testing's base address; empty: the build's CFT_BASE_URL.
    std::string downloads = {};
    // Hosts that drivers may come from besides that address's own; nullopt:
    // the build's CFT_DOWNLOAD_HOSTS.
    std::optional<std::vector<std::string>> hosts = std::nullopt;
};

// A chromedriver whose major version equals Chrome's: the first such on PATH or
// in the usual places, else one in the cache, else the matching one downloaded
// into the cache. `chrome_binary` is the Chrome to match; empty: the installed
// one. When Chrome's version cannot be read, the first driver found is given and
// left to report the problem. Throws BrowserStartError saying what to do.
// A stop asked for meanwhile ends every program it runs and every download, and
// removes what was downloaded; it then throws Stopped.
std::string find_or_obtain_chromedriver(const std::string& chrome_binary = {},
                                        const DriverSearch& search = {},
                                        const std::stop_token& stop = {});

// A download of `chrome`'s driver that failed, in the words its kind calls
// for: only the network's failures are the student's connection to fix.
BrowserStartError download_failed(const Version& chrome, const DownloadError& error);

// Chrome is not installed, and what to do about it on this system.
BrowserStartError chrome_not_found(const std::string& code);

}  // namespace tidewren::chrome
