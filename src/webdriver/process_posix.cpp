// The few POSIX calls the driver layer needs: tying the driver's processes to
// this program's life, ending a leftover browser, root or not.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <QtCore/QDir>
#include <QtCore/QProcess>

#include "browser.h"
#include "webdriver/driver_process.h"

namespace tidewren::webdriver {

namespace {

// ---- The watcher ----
// Forked from a process that has other threads, so until it ends it may only
// make async-signal-safe calls: no allocation, no locks, no C++ library.

void pause_briefly() {
    const timespec step{0, 50'000'000};
    ::nanosleep(&step, nullptr);
}

// Whether the process group is gone, waiting at most `steps` pauses for it.
bool group_gone(pid_t group, int steps) {
    for (int i = 0; i < steps; ++i) {
        if (::kill(-group, 0) != 0 && errno == ESRCH) {
            return true;
        }
        pause_briefly();
    }
    return ::kill(-group, 0) != 0 && errno == ESRCH;
}

// Politely, then surely: Chrome saves nothing of a throwaway profile, but a
// polite end lets it take its helpers with it.
void end_group(pid_t group) {
    if (group <= 0 || ::kill(-group, SIGTERM) != 0) {
        return;
    }
    if (!group_gone(group, 60)) {
        ::kill(-group, SIGKILL);
        group_gone(group, 40);
    }
}

// A record on the pipe from the program: a process group to end, or 0 when the
// program has ended everything itself.
using Record = long long;

[[noreturn]] void watch(int from_program, const char* folder) {
    // Out of the program's process group, so that Ctrl-C in a terminal, which
    // ends the program, leaves the watcher to clean up after it.
    ::setpgid(0, 0);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGINT, &ignore, nullptr);
    ::sigaction(SIGHUP, &ignore, nullptr);
    ::sigaction(SIGPIPE, &ignore, nullptr);
    // Hold nothing of the program's: no pipe of it may stay open because of us.
    const int null = ::open("/dev/null", O_RDWR);
    for (int fd = 0; fd < 3; ++fd) {
        ::dup2(null, fd);
    }
    rlimit files{};
    const int highest = ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < 65536
                            ? static_cast<int>(files.rlim_cur)
                            : 65536;
    for (int fd = 3; fd < highest; ++fd) {
        if (fd != from_program) {
            ::close(fd);
        }
    }

    std::array<pid_t, 8> groups{};
    std::size_t count = 0;
    bool released = false;
    for (;;) {
        Record record = 0;
        const ssize_t got = ::read(from_program, &record, sizeof record);
        if (got == static_cast<ssize_t>(sizeof record)) {
            if (record == 0) {
                released = true;
            } else if (count < groups.size()) {
                groups[count++] = static_cast<pid_t>(record);
            }
            continue;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        break;  // the program closed the pipe, or ended
    }
    if (released) {
        ::_exit(0);
    }
    for (std::size_t i = 0; i < count; ++i) {
        end_group(groups[i]);
    }
    if (folder[0] != '\0') {
        const char* const argv[] = {"rm", "-rf", "--", folder, nullptr};
        const char* const envp[] = {nullptr};
        ::execve("/bin/rm", const_cast<char* const*>(argv), const_cast<char* const*>(envp));
    }
    ::_exit(0);
}

// The process groups of this program's drivers, for the termination handler.
std::array<std::atomic<pid_t>, 16> guarded_groups{};

void remember_group(pid_t group) {
    for (auto& slot : guarded_groups) {
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, group)) {
            return;
        }
    }
}

void forget_group(pid_t group) {
    for (auto& slot : guarded_groups) {
        pid_t expected = group;
        slot.compare_exchange_strong(expected, 0);
    }
}

extern "C" void end_drivers_and_die(int signal_number) {
    const int saved = errno;
    for (auto& slot : guarded_groups) {
        if (const pid_t group = slot.load(); group > 0) {
            ::kill(-group, SIGTERM);
        }
    }
    // The watchers finish the job once this process is gone.
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    ::sigaction(signal_number, &usual, nullptr);
    errno = saved;
    ::raise(signal_number);
}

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

struct ProcessGuard::State {
    std::string folder;  // the watcher's copy is made before it is forked
    int to_watcher = -1;
    pid_t watcher = -1;
    pid_t group = 0;
};

ProcessGuard::ProcessGuard(const std::string& temp_folder) : state_(std::make_unique<State>()) {
    state_->folder = temp_folder;
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) {
        throw BrowserStartError("no watcher", "cannot make a pipe to watch ChromeDriver: " +
                                                  std::string(std::strerror(errno)));
    }
    const char* folder = state_->folder.c_str();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_ends[1]);
        watch(pipe_ends[0], folder);
    }
    ::close(pipe_ends[0]);
    if (child < 0) {
        const int cause = errno;
        ::close(pipe_ends[1]);
        throw BrowserStartError("no watcher", "cannot start a process to watch ChromeDriver: " +
                                                  std::string(std::strerror(cause)));
    }
    state_->to_watcher = pipe_ends[1];
    state_->watcher = child;
}

ProcessGuard::~ProcessGuard() {
    end_all();
    const Record released = 0;
    if (::write(state_->to_watcher, &released, sizeof released) < 0) {
        // The watcher is gone; waitpid below collects it all the same.
    }
    ::close(state_->to_watcher);
    while (::waitpid(state_->watcher, nullptr, 0) < 0 && errno == EINTR) {
    }
}

void ProcessGuard::prepare(QProcess& process) {
    // Runs in the child between fork and exec: system calls only. The driver
    // leads a process group of its own, which Chrome joins; and it dies with us.
    process.setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
}

void ProcessGuard::adopt(long long pid) {
    if (pid <= 0) {
        return;
    }
    state_->group = static_cast<pid_t>(pid);
    remember_group(state_->group);
    const Record group = pid;
    if (::write(state_->to_watcher, &group, sizeof group) < 0) {
        // Without its watcher the group is still ended by end_all and on signals.
    }
}

void ProcessGuard::end_all() noexcept {
    if (state_->group > 0) {
        end_group(state_->group);
        forget_group(state_->group);
        state_->group = 0;
    }
}

void interrupt_drivers() noexcept {
    for (auto& slot : guarded_groups) {
        if (const pid_t group = slot.load(); group > 0) {
            ::kill(-group, SIGTERM);
        }
    }
}

void end_drivers_on_termination() {
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current {};
        if (::sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) {
            continue;
        }
        struct sigaction handler {};
        handler.sa_handler = end_drivers_and_die;
        sigemptyset(&handler.sa_mask);
        ::sigaction(signal_number, &handler, nullptr);
    }
}

namespace {

// Chrome makes a lock socket at <TMPDIR>/.org.chromium.Chromium.XXXXXX/SingletonSocket,
// and a socket's path has room for 107 bytes; our folder name adds 23.
constexpr std::size_t longest_temp_base = 107 - 16 - 31 - 23;

}  // namespace

std::string temp_base() {
    const std::string system = QDir::tempPath().toStdString();
    if (system.size() <= longest_temp_base) {
        return system;
    }
    struct stat info {};
    if (::stat("/tmp", &info) == 0 && S_ISDIR(info.st_mode) && ::access("/tmp", W_OK | X_OK) == 0) {
        return "/tmp";
    }
    return system;
}

std::string chrome_start_hint(const std::string& temp_folder) {
    std::string hint;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
        hint =
            "There is no display to show Chrome's window on (DISPLAY is not set): run "
            "Tidewren in a desktop session.";
    }
    if (temp_folder.size() > longest_temp_base + 23) {
        if (!hint.empty()) {
            hint += " ";
        }
        hint += "The temporary folder " + temp_folder +
                " has too long a path for Chrome's lock file: set TMPDIR to a shorter folder.";
    }
    return hint;
}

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
