// Where this system keeps Chrome and ChromeDriver, and where Tidewren keeps its own
// drivers: the part of finding a driver that differs by operating system.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QtCore/QFileInfo>
#include <QtCore/QString>

#include "chrome_version.h"
#include "said.h"

namespace tidewren::chrome {

// The Chrome that ChromeDriver would start, as far as it can be told without starting it.
struct InstalledChrome {
    std::optional<Version> version;  // when the system records it (Windows)
    QString version_program;         // else a program that prints it when run with --version
    bool found() const { return version.has_value() || !version_program.isEmpty(); }
};

// The installed Chrome, or `binary` when one is given.
InstalledChrome installed_chrome(const QString& binary);

// A file that can be run: Chrome, a driver on PATH or in the cache.
inline bool is_program(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

// "chromedriver.exe" or "chromedriver".
QString driver_file_name();

// Files where chromedriver is commonly put besides PATH, most likely first.
std::vector<QString> usual_driver_places();

// Chrome for Testing's name for this system ("win64", "linux64", ...); empty when
// it publishes no driver for it.
std::string download_platform();

// What to do when Chrome is not installed, in this system's words.
Said install_chrome_advice();

// How to get a ChromeDriver of Chrome's major version, in this system's words;
// ends a sentence that says the two differ.
Said same_major_advice();

// The folder of Tidewren's own drivers, one folder per version inside:
// %LOCALAPPDATA%\Tidewren\chromedriver, or $XDG_CACHE_HOME/tidewren/chromedriver.
QString driver_cache_folder();

// What is known of why Chrome may fail to start here, with its temporary files
// in `temp_folder`; empty when nothing is.
Said chrome_start_hint(const std::string& temp_folder);

// Where the private temporary folder of a session goes: the system's, unless
// its path is too long for Chrome's lock socket.
std::string temp_base();

// Chrome refuses to start its sandbox as root on Linux.
bool needs_no_sandbox();

}  // namespace tidewren::chrome
