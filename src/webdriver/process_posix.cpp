// The few POSIX calls the driver layer needs: ending a leftover browser, root or not.
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "webdriver/driver_process.h"

namespace tidewren::webdriver {

namespace {

std::string proc_file(long long pid, const char* name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A zombie has ended; only its parent's bookkeeping is left.
bool alive(long long pid) {
    if (::kill(static_cast<pid_t>(pid), 0) != 0) {
        return false;
    }
    const std::string stat = proc_file(pid, "stat");
    const auto state = stat.rfind(')');
    return state == std::string::npos || state + 2 >= stat.size() || stat[state + 2] != 'Z';
}

bool wait_gone(long long pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (alive(pid)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace

void end_process(long long pid, const std::string& marker) noexcept {
    if (pid <= 0 || !alive(pid)) {
        return;
    }
    // Without /proc there is no way to tell a reused id; then trust the id.
    const std::string command_line = proc_file(pid, "cmdline");
    if (!command_line.empty() && command_line.find(marker) == std::string::npos) {
        return;
    }
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    if (!wait_gone(pid, std::chrono::seconds(3))) {
        ::kill(static_cast<pid_t>(pid), SIGKILL);
        wait_gone(pid, std::chrono::seconds(2));
    }
}

}  // namespace tidewren::webdriver

namespace tidewren::webdriver {

bool needs_no_sandbox() {
#ifdef __linux__
    return ::geteuid() == 0;
#else
    return false;
#endif
}

}  // namespace tidewren::webdriver
