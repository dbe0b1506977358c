// Linux: the kept profiles under XDG_DATA_HOME, mode 0700, and Chrome's
// SingletonLock, a link that names the host and the process holding the profile.
#include "kept_profile_system.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <QtCore/QDir>

namespace tidewren::chrome {

namespace {

std::string host_name() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    return name;
}

// Whether the process `pid` runs Chrome on `folder`: it lives, and its command
// line names the folder. Where command lines cannot be read, that it lives.
bool chrome_runs(long long pid, const std::string& folder) {
    if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM)) {
        return false;
    }
    std::ifstream in("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    if (!in) {
        return true;
    }
    const std::string command{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A zombie's or a kernel thread's reads empty: no Chrome runs there.
    return command.find(folder) != std::string::npos;
}

}  // namespace

QString profiles_folder() {
    // The XDG rules: a relative XDG_DATA_HOME is to be ignored.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) {
        base = QDir::homePath() + "/.local/share";
    }
    return base + "/tidewren/profiles";
}

std::error_code make_private(const std::string& folder) {
    if (::chmod(folder.c_str(), S_IRWXU) != 0) {
        return {errno, std::generic_category()};
    }
    return {};
}

bool chrome_holds(const std::string& folder) {
    const std::string lock = folder + "/SingletonLock";
    char target[512] = {};
    const ssize_t length = ::readlink(lock.c_str(), target, sizeof target - 1);
    if (length <= 0) {
        return false;  // no lock, or none that Chrome made
    }
    // "<host>-<pid>"; the host may hold dashes itself.
    const std::string text(target, static_cast<std::size_t>(length));
    const auto dash = text.rfind('-');
    char* end = nullptr;
    const long long pid =
        dash == std::string::npos ? 0 : std::strtoll(text.c_str() + dash + 1, &end, 10);
    if (pid > 0 && text.substr(0, dash) != host_name()) {
        return true;  // a Chrome of another computer, on a shared home: no way to tell
    }
    if (chrome_runs(pid, folder)) {
        return true;
    }
    // Chrome's lock, its cookie and its socket link go together.
    for (const char* name : {"SingletonLock", "SingletonCookie", "SingletonSocket"}) {
        ::unlink((folder + "/" + name).c_str());
    }
    return false;
}

}  // namespace tidewren::chrome
