// Chrome, ChromeDriver and Tidewren's driver cache on Linux and other POSIX systems.
#include "webdriver/chrome_install.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QSysInfo>

namespace tidewren::webdriver {

namespace {

bool is_program(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

}  // namespace

InstalledChrome installed_chrome(const QString& binary) {
    if (!binary.isEmpty()) {
        return is_program(binary) ? InstalledChrome{std::nullopt, binary} : InstalledChrome{};
    }
    // The names ChromeDriver itself tries, in its order.
    for (const char* name :
         {"google-chrome", "google-chrome-stable", "chromium", "chromium-browser"}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) {
            return {std::nullopt, found};
        }
    }
    for (const char* place :
         {"/opt/google/chrome/chrome", "/usr/bin/chromium", "/snap/bin/chromium",
          "/Applications/Google Chrome.app/Contents/MacOS/Google Chrome"}) {
        if (is_program(place)) {
            return {std::nullopt, place};
        }
    }
    return {};
}

std::string chrome_not_found_message() {
    return "Chrome was not found. Install Chromium (on Debian: sudo apt-get install chromium), "
           "then press Submit again.";
}

std::string same_major_advice() {
    return "update them together (on Debian: sudo apt-get install chromium chromium-driver), "
           "then press Submit again.";
}

QString driver_file_name() {
    return "chromedriver";
}

std::vector<QString> usual_driver_places() {
    return {"/usr/bin/chromedriver", "/usr/lib/chromium/chromedriver",
            "/usr/lib/chromium-browser/chromedriver", "/usr/local/bin/chromedriver",
            "/snap/bin/chromium.chromedriver"};
}

std::string download_platform() {
    const QString kernel = QSysInfo::kernelType();
    const QString cpu = QSysInfo::currentCpuArchitecture();
    if (kernel == "linux" && cpu == "x86_64") {
        return "linux64";
    }
    if (kernel == "darwin") {
        return cpu == "arm64" ? "mac-arm64" : "mac-x64";
    }
    return {};
}

QString driver_cache_folder() {
    // The XDG rules: a relative XDG_CACHE_HOME is to be ignored.
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        base = QDir::homePath() + "/.cache";
    }
    return base + "/tidewren/chromedriver";
}

}  // namespace tidewren::webdriver
