// Chrome, ChromeDriver and Tidewren's driver cache on Linux and other POSIX
// systems; where a session's private folder goes, and what stops Chrome here.
#include "chrome_install.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QSysInfo>

#include "sentences.h"

namespace tidewren::chrome {

// Leaves `version` unset on these systems: the version has to be asked of `version_program`. A
// given `binary` that cannot be run yields nothing found; the search below is not tried in its
// place, so that no other Chrome is silently used.
InstalledChrome installed_chrome(const QString& binary) {
    if (!binary.isEmpty()) {
        return is_program(binary) ? InstalledChrome{std::nullopt, binary} : InstalledChrome{};
    }
    // The names ChromeDriver itself tries, in its order.
    for (const char* name :
         {"google-chrome", "google-chrome-stable", "chromium", "chromium-browser"}) {
        // Looks through PATH, so the order of names decides when several are installed:
        // google-chrome wins over chromium.
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) {
            return {std::nullopt, found};
        }
    }
    // Reached only when PATH has none of the names, as for a program started with a short PATH.
    // The last place is for macOS, where an application's program is not on PATH.
    for (const char* place :
         {"/opt/google/chrome/chrome", "/usr/bin/chromium", "/snap/bin/chromium",
          "/Applications/Google Chrome.app/Contents/MacOS/Google Chrome"}) {
        if (is_program(place)) {
            return {std::nullopt, place};
        }
    }
    return {};
}

Said install_chrome_advice() {
    return Said(sentences::install_chromium, {"sudo apt-get install chromium"});
}

Said same_major_advice() {
    return Said(sentences::update_chrome_and_driver_together,
                {"sudo apt-get install chromium chromium-driver"});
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
    // Linux on any other processor, arm64 for one, falls through to the empty result.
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

namespace {

// Chrome makes a lock socket at <TMPDIR>/.org.chromium.Chromium.XXXXXX/SingletonSocket,
// and a socket's path has room for 107 bytes; our folder name adds 23.
constexpr std::size_t longest_temp_base = 107 - 16 - 31 - 23;

}  // namespace

std::string temp_base() {
    const std::string system = QDir::tempPath().toStdString();
    // The limit is 107 - 16 - 31 - 23 = 37 bytes. std::string::size counts UTF-8 bytes, as the
    // socket's limit does, so an accented letter counts as two.
    if (system.size() <= longest_temp_base) {
        return system;
    }
    struct stat info {};
    // /tmp must be a folder in which this user can make and enter entries. Otherwise the long path
    // is kept, and chrome_start_hint can name it as a likely cause.
    if (::stat("/tmp", &info) == 0 && S_ISDIR(info.st_mode) && ::access("/tmp", W_OK | X_OK) == 0) {
        return "/tmp";
    }
    return system;
}

Said chrome_start_hint(const std::string& temp_folder) {
    Said hint;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable set to nothing counts as unset, and either display is enough to leave this hint
    // out.
    if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
        hint = sentences::no_display;
    }
    // This is the session's whole folder, not its base, so the 23 bytes of its own name are added
    // back: up to 37 + 23 = 60 bytes pass without a hint.
    if (temp_folder.size() > longest_temp_base + 23) {
        const Said too_long(sentences::temp_folder_too_long, {temp_folder});
        // Both troubles can hold at once; the second is then joined to the first instead of
        // replacing it.
        hint = hint.empty() ? too_long : Said(sentences::two_sentences, {hint, too_long});
    }
    return hint;
}

bool needs_no_sandbox() {
    // The effective user counts, so a program started through sudo is root here too.
    return ::geteuid() == 0;
}

}  // namespace tidewren::chrome
