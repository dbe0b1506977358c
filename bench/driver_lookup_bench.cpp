// What choosing the driver adds to the start of a run: the lookup that asks Chrome
// and each candidate driver for its version, against a bare PATH search and
// against a whole session start, on Debian's matching chromium and chromium-driver.
//
// Usage: driver_lookup_bench
// The last line: driver_lookup on_path_ms=A cached_ms=B path_search_ms=C session_start_ms=D
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include "chrome_browser.h"
#include "chrome_version.h"
#include "driver_lookup.h"
#include "fakes/driver_downloads.h"
#include "median.h"

namespace {

namespace fs = std::filesystem;
using namespace tidewren;
using bench::median_ms;

}  // namespace

int main() {
    const QTemporaryDir folder;
    const std::string path = std::getenv("PATH");
    const std::string driver = QStandardPaths::findExecutable("chromedriver").toStdString();
    if (!folder.isValid() || driver.empty()) {
        std::cerr << "needs Debian's chromium and chromium-driver\n";
        return 1;
    }
    const auto version = chrome::driver_version_in(
        chrome::version_outputs({QString::fromStdString(driver)}, std::chrono::seconds(10))
            .front());

    // The cached case: no driver on PATH, this one in the cache.
    const std::string base = folder.path().toStdString();
    const fs::path cached =
        base + "/cache/tidewren/chromedriver/" + version->text() + "/chromedriver";
    fs::create_directories(cached.parent_path());
    fs::copy_file(fs::canonical(driver), cached);
    fake::link_path_without_chromedriver(base + "/bin");

    constexpr int rounds = 15;
    const double on_path = median_ms(rounds, [] { chrome::find_or_obtain_chromedriver(); });
    const double path_search =
        median_ms(rounds, [] { QStandardPaths::findExecutable("chromedriver"); });
    ::setenv("PATH", (base + "/bin").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (base + "/cache").c_str(), 1);
    const double from_cache = median_ms(rounds, [] {
        chrome::find_or_obtain_chromedriver({}, {std::vector<std::string>{}, {}});
    });
    ::setenv("PATH", path.c_str(), 1);
    const double session_start = median_ms(5, [&driver] {
        chrome::ChromeBrowser browser({{"--headless=new"}, driver, {}});
    });

    std::printf(
        "median of %d lookups, ms: driver of Chrome's version on PATH %.1f, "
        "in the cache %.1f; PATH search alone %.2f\n",
        rounds, on_path, from_cache, path_search);
    std::printf("median of 5 headless session starts and ends, ms: %.0f\n", session_start);
    std::printf(
        "driver_lookup on_path_ms=%.1f cached_ms=%.1f path_search_ms=%.2f "
        "session_start_ms=%.0f\n",
        on_path, from_cache, path_search, session_start);
    return 0;
}
