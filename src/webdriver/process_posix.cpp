// The few POSIX calls the driver layer needs: ending a leftover browser, root or not.
#include <dirent.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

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

// Every live process whose command line names `marker`.
std::vector<long long> processes_naming(const std::string& marker) {
    std::vector<long long> found;
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) {
        return found;
    }
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const long long pid = std::strtoll(entry->d_name, &end, 10);
        if (pid > 0 && *end == '\0' && pid != ::getpid() &&
            proc_file(pid, "cmdline").find(marker) != std::string::npos && alive(pid)) {
            found.push_back(pid);
        }
    }
    ::closedir(proc);
    return found;
}

bool all_gone(const std::vector<long long>& pids, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::any_of(pids.begin(), pids.end(), alive)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace

void end_processes(long long pid, const std::string& marker) noexcept {
    try {
        std::vector<long long> pids = processes_naming(marker);
        // Without /proc there is no way to tell a reused id; then trust the id.
        if (pid > 0 && alive(pid) && std::find(pids.begin(), pids.end(), pid) == pids.end() &&
            proc_file(pid, "cmdline").empty()) {
            pids.push_back(pid);
        }
        for (const long long leftover : pids) {
            ::kill(static_cast<pid_t>(leftover), SIGTERM);
        }
        if (!all_gone(pids, std::chrono::seconds(3))) {
            for (const long long leftover : pids) {
                ::kill(static_cast<pid_t>(leftover), SIGKILL);
            }
            all_gone(pids, std::chrono::seconds(2));
        }
    } catch (...) {
        // Best effort on the way out: nothing here may throw from a destructor.
    }
}

bool needs_no_sandbox() {
#ifdef __linux__
    return ::geteuid() == 0;
#else
    return false;
#endif
}

}  // namespace tidewren::webdriver
