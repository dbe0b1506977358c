// Linux: tying the driver's processes to this program's life through a watcher
// process and process groups, ending a leftover browser, and sweeping up after
// a run that died with its watcher.
#include "process_guard.h"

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
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QSocketNotifier>

#include "browser.h"
#include "leftovers.h"
#include "sentences.h"
#include "wait.h"

namespace tidewren::chrome {

namespace {

// In a child between fork and exec: an ignored signal stays ignored across
// exec, and the programs we start expect SIGPIPE's usual action.
void restore_broken_pipe_signal() {
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    ::sigaction(SIGPIPE, &usual, nullptr);
}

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
// polite end lets it take its helpers with it. A stopped process gets the
// polite signal only once it goes on.
void end_group(pid_t group) {
    if (group <= 0 || ::kill(-group, SIGTERM) != 0) {
        return;
    }
    ::kill(-group, SIGCONT);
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
    // A name of its own: "killall tidewren" ends the program, not its watcher.
    ::prctl(PR_SET_NAME, watcher_name);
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

// Process groups for the termination handler: this program's drivers', and
// those of the short runs going on (ShortRunGroup).
using Groups = std::array<std::atomic<pid_t>, 16>;
Groups guarded_groups{};
Groups short_run_groups{};

void remember_group(Groups& groups, pid_t group) {
    for (auto& slot : groups) {
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, group)) {
            return;
        }
    }
}

void forget_group(Groups& groups, pid_t group) {
    for (auto& slot : groups) {
        pid_t expected = group;
        slot.compare_exchange_strong(expected, 0);
    }
}

// The way of an end signal to the event loop (route_end_signals): the handler
// writes a byte here, which wakes the loop.
int signal_pipe[2] = {-1, -1};
std::atomic<bool> signals_routed{false};
// The signal that asked the program to end; the first one only is routed.
std::atomic<int> routed_signal{0};

// With the signal's usual action: the program ends as the signal says.
[[noreturn]] void end_as_signalled(int signal_number) {
    struct sigaction usual {};
    usual.sa_handler = SIG_DFL;
    ::sigaction(signal_number, &usual, nullptr);
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, signal_number);
    ::pthread_sigmask(SIG_UNBLOCK, &just_this, nullptr);
    ::raise(signal_number);
    ::_exit(128 + signal_number);  // not reached: the usual action ends the process
}

extern "C" void end_drivers_and_die(int signal_number) {
    const int saved = errno;
    int none = 0;
    if (signals_routed.load() && routed_signal.compare_exchange_strong(none, signal_number)) {
        const char byte = 1;
        if (::write(signal_pipe[1], &byte, 1) == 1) {
            errno = saved;
            return;  // the event loop ends the run, then the program
        }
    }
    for (auto& slot : guarded_groups) {
        if (const pid_t group = slot.load(); group > 0) {
            ::kill(-group, SIGTERM);
            ::kill(-group, SIGCONT);
        }
    }
    // A short run's program has nothing to save; what it started goes with it.
    for (auto& slot : short_run_groups) {
        if (const pid_t group = slot.load(); group > 0) {
            ::kill(-group, SIGKILL);
        }
    }
    // The watchers finish the job once this process is gone.
    errno = saved;
    end_as_signalled(signal_number);
}

std::string proc_file(long long pid, const char* name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fields of /proc/<pid>/stat after the command name, which may hold spaces.
std::vector<std::string> stat_fields(long long pid) {
    const std::string stat = proc_file(pid, "stat");
    const auto name_end = stat.rfind(')');
    std::vector<std::string> fields;
    if (name_end == std::string::npos) {
        return fields;
    }
    std::istringstream rest(stat.substr(name_end + 1));
    for (std::string field; rest >> field;) {
        fields.push_back(field);
    }
    return fields;
}

// The process's start time in clock ticks since boot: with its id, it names one
// process for as long as the system runs. Empty when it does not run.
std::string start_time(long long pid) {
    const std::vector<std::string> fields = stat_fields(pid);
    // "state" is the first field after the name, "starttime" the twentieth.
    return fields.size() > 19 && fields[0] != "Z" ? fields[19] : std::string();
}

// A zombie has ended; only its parent's bookkeeping is left.
bool alive(long long pid) {
    if (::kill(static_cast<pid_t>(pid), 0) != 0) {
        return false;
    }
    const std::vector<std::string> fields = stat_fields(pid);
    return fields.empty() || fields[0] != "Z";
}

// Stopped by a signal ("T"), or by a debugger that traces it ("t").
bool stopped(long long pid) {
    const std::vector<std::string> fields = stat_fields(pid);
    return !fields.empty() && (fields[0] == "T" || fields[0] == "t");
}

// Whether the process's environment holds exactly `variable` ("NAME=value").
bool has_variable(long long pid, const std::string& variable) {
    const std::string environment = proc_file(pid, "environ");
    for (std::size_t start = 0; start < environment.size();) {
        const std::size_t end = std::min(environment.find('\0', start), environment.size());
        if (environment.compare(start, end - start, variable) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Every live process that uses the folder `marker`: its command line names it,
// or its TMPDIR is it, as for everything a driver started there, Chrome's
// helpers included.
std::vector<long long> processes_using(const std::string& marker) {
    std::vector<long long> found;
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) {
        return found;
    }
    const std::string temp_variable = "TMPDIR=" + marker;
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const long long pid = std::strtoll(entry->d_name, &end, 10);
        if (pid > 0 && *end == '\0' && pid != ::getpid() &&
            (proc_file(pid, "cmdline").find(marker) != std::string::npos ||
             has_variable(pid, temp_variable)) &&
            alive(pid)) {
            found.push_back(pid);
        }
    }
    ::closedir(proc);
    return found;
}

// Whether a process of the group `group` still runs. Its zombies have ended:
// an orphan's is reaped only when init gets to it, a second or two later on
// some systems.
bool group_runs(pid_t group) {
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) {
        return ::kill(-group, 0) == 0;
    }
    const std::string group_text = std::to_string(group);
    bool runs = false;
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const long long pid = std::strtoll(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0') {
            continue;
        }
        // "state" is the first field after the name, "pgrp" the third.
        const std::vector<std::string> fields = stat_fields(pid);
        if (fields.size() > 2 && fields[0] != "Z" && fields[2] == group_text) {
            runs = true;
            break;
        }
    }
    ::closedir(proc);
    return runs;
}

bool group_ended(pid_t group, std::chrono::milliseconds limit) {
    return wait_until({limit, poll_pause}, sleep_for, {}, [group] { return !group_runs(group); });
}

// As the watcher ends a group, but done once no process of it runs: this
// program can afford to read /proc.
void end_running_group(pid_t group) noexcept {
    try {
        if (::kill(-group, SIGTERM) != 0) {
            return;
        }
        ::kill(-group, SIGCONT);  // a stopped process takes the signal once it goes on
        if (!group_ended(group, std::chrono::seconds(3))) {
            ::kill(-group, SIGKILL);
            group_ended(group, std::chrono::seconds(2));
        }
    } catch (...) {
        end_group(group);  // without reading /proc
    }
}

bool all_gone(const std::vector<long long>& pids, std::chrono::milliseconds limit) {
    return wait_until({limit, poll_pause}, sleep_for, {},
                      [&pids] { return std::none_of(pids.begin(), pids.end(), alive); });
}

// Politely, then surely; whether they are all gone.
bool end_all_of(const std::vector<long long>& pids) {
    for (const long long pid : pids) {
        ::kill(static_cast<pid_t>(pid), SIGTERM);
        ::kill(static_cast<pid_t>(pid), SIGCONT);  // a stopped one takes it once it goes on
    }
    if (all_gone(pids, std::chrono::seconds(3))) {
        return true;
    }
    for (const long long pid : pids) {
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
    return all_gone(pids, std::chrono::seconds(2));
}

constexpr const char* owner_file = ".tidewren-owner";

bool gone(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory;
}

// Removes `path` with all it holds, following no link. Whatever is gone already,
// or goes meanwhile, counts as removed: another start sweeping the same folder,
// or the dead run's watcher, may be removing it at the same moment.
std::error_code remove_tree(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error) {
        return gone(error) ? std::error_code() : error;
    }
    if (fs::is_directory(status)) {
        fs::directory_iterator entry(path, error);
        for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
            if (const std::error_code failed = remove_tree(entry->path())) {
                return failed;
            }
        }
        if (error && !gone(error)) {
            return error;
        }
    }
    fs::remove(path, error);  // one already gone is no error
    return error && !gone(error) ? error : std::error_code();
}

// The owner a folder's file names, as "<pid> <start time>"; empty when there is
// no such file or it says something else.
std::pair<long long, std::string> owner_of(const std::string& folder) {
    const int fd = ::open((folder + "/" + owner_file).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return {0, {}};
    }
    char text[64] = {};
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (got <= 0) {
        return {0, {}};
    }
    std::istringstream in(std::string(text, static_cast<std::size_t>(got)));
    long long pid = 0;
    std::string start;
    if (!(in >> pid >> start) || pid <= 0) {
        return {0, {}};
    }
    return {pid, start};
}

}  // namespace

struct ProcessGuard::State {
    std::string folder;  // the watcher's copy is made before it is forked
    int to_watcher = -1;
    pid_t watcher = -1;
    std::atomic<pid_t> group{0};  // read by a stop, on the thread that asks for it
    // Made last and removed first: it reads the group.
    std::optional<std::stop_callback<std::function<void()>>> on_stop;
};

ProcessGuard::ProcessGuard(const std::string& temp_folder, std::stop_token stop)
    : state_(std::make_unique<State>()) {
    state_->folder = temp_folder;
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) {
        throw BrowserStartError(
            "no watcher", Said(sentences::no_pipe_to_watcher, {std::string(std::strerror(errno))}));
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
        throw BrowserStartError("no watcher",
                                Said(sentences::no_watcher, {std::string(std::strerror(cause))}));
    }
    state_->to_watcher = pipe_ends[1];
    state_->watcher = child;
    // Politely, as a signal to the program does: the end that follows makes sure.
    state_->on_stop.emplace(std::move(stop), [state = state_.get()] {
        if (const pid_t group = state->group.load(); group > 0) {
            ::kill(-group, SIGTERM);
            ::kill(-group, SIGCONT);
        }
    });
}

ProcessGuard::~ProcessGuard() {
    state_->on_stop.reset();
    end_all();
    const Record released = 0;
    if (::write(state_->to_watcher, &released, sizeof released) < 0) {
        // EPIPE: the watcher was killed. SIGPIPE is ignored (prepare_signals),
        // and waitpid below collects it all the same.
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
        restore_broken_pipe_signal();
    });
}

void ProcessGuard::adopt(long long pid) {
    if (pid <= 0) {
        return;
    }
    state_->group = static_cast<pid_t>(pid);
    remember_group(guarded_groups, state_->group);
    const Record group = pid;
    if (::write(state_->to_watcher, &group, sizeof group) < 0) {
        // Without its watcher the group is still ended by end_all and on signals.
    }
}

void ProcessGuard::end_all() noexcept {
    if (const pid_t group = state_->group.load(); group > 0) {
        end_running_group(group);
        forget_group(guarded_groups, group);
        state_->group = 0;
    }
}

void prepare_signals() {
    struct sigaction pipe_action {};
    if (::sigaction(SIGPIPE, nullptr, &pipe_action) == 0 && pipe_action.sa_handler == SIG_DFL) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, nullptr);
    }
    // Without the pipe, every signal ends the program at once.
    if (signal_pipe[0] < 0 && ::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        signal_pipe[0] = signal_pipe[1] = -1;
    }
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

void route_end_signals(std::function<void()> end_run) {
    if (signal_pipe[0] < 0 || QCoreApplication::instance() == nullptr) {
        return;
    }
    auto* notifier =
        new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [notifier, end_run = std::move(end_run)] {
                         notifier->setEnabled(false);
                         char byte = 0;
                         while (::read(signal_pipe[0], &byte, 1) > 0) {
                         }
                         end_run();
                         end_as_signalled(routed_signal.load());
                     });
    signals_routed = true;
}

void end_if_signalled() {
    if (const int signal_number = routed_signal.load(); signal_number != 0) {
        end_as_signalled(signal_number);
    }
}

void end_processes(long long pid, const std::string& marker) noexcept {
    try {
        std::vector<long long> pids = processes_using(marker);
        // Without /proc there is no way to tell a reused id; then trust the id.
        // (Asked of this process: another's command line reads empty for a moment
        // while it execs.)
        if (pid > 0 && proc_file(::getpid(), "cmdline").empty() && alive(pid) &&
            std::find(pids.begin(), pids.end(), pid) == pids.end()) {
            pids.push_back(pid);
        }
        end_all_of(pids);
    } catch (...) {
        // Best effort on the way out: nothing here may throw from a destructor.
    }
}

ProcessState process_state(long long pid, const std::string& marker) noexcept {
    try {
        if (pid <= 0 || !alive(pid)) {
            return ProcessState::gone;
        }
        if (stopped(pid)) {
            return ProcessState::stopped;
        }
        if (!marker.empty()) {
            const std::vector<long long> others = processes_using(marker);
            if (std::any_of(others.begin(), others.end(), stopped)) {
                return ProcessState::stopped;
            }
        }
        return ProcessState::running;
    } catch (...) {
        return ProcessState::gone;  // nothing known: as before anything was looked at
    }
}

void mark_as_ours(const std::string& folder) noexcept {
    try {
        const long long self = ::getpid();
        const std::string start = start_time(self);
        if (start.empty()) {
            return;  // no /proc: nothing could tell later whether we still run
        }
        std::ofstream(folder + "/" + owner_file, std::ios::binary) << self << ' ' << start << '\n';
    } catch (...) {
        // Unmarked, the folder is left to the watcher and never swept.
    }
}

Said sweep_leftovers() {
    if (start_time(::getpid()).empty()) {
        return {};  // without /proc a live owner cannot be told from a dead one
    }
    std::vector<std::string> bases = {QDir::tempPath().toStdString(), "/tmp"};
    if (bases[0] == bases[1]) {
        bases.pop_back();
    }
    const std::string prefix = temp_folder_prefix;
    std::vector<Said> failed;
    for (const std::string& base : bases) {
        DIR* listing = ::opendir(base.c_str());
        if (listing == nullptr) {
            continue;
        }
        std::vector<std::string> folders;
        while (const dirent* entry = ::readdir(listing)) {
            if (std::string_view(entry->d_name).substr(0, prefix.size()) == prefix) {
                folders.push_back(base + "/" + entry->d_name);
            }
        }
        ::closedir(listing);
        for (const std::string& folder : folders) {
            struct stat info {};
            if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
                info.st_uid != ::geteuid()) {
                continue;
            }
            const auto [owner, started] = owner_of(folder);
            if (owner <= 0 || start_time(owner) == started) {
                continue;  // not marked, or its run still goes on
            }
            const bool ended = end_all_of(processes_using(folder));
            const std::error_code error = remove_tree(folder);
            if (error && ::lstat(folder.c_str(), &info) == 0) {
                failed.emplace_back(sentences::folder_not_removed,
                                    std::vector<Said>{folder, error.message()});
            } else if (!ended) {
                failed.emplace_back(sentences::folder_held_by_chrome, std::vector<Said>{folder});
            }
        }
    }
    return leftovers_message(failed);
}

void lead_own_group(QProcess& process) {
    process.setChildProcessModifier([] {
        ::setpgid(0, 0);
        restore_broken_pipe_signal();
    });
}

ShortRunGroup::ShortRunGroup(const QProcess& process) : group_(process.processId()) {
    if (group_ > 0) {
        remember_group(short_run_groups, static_cast<pid_t>(group_));
    }
}

ShortRunGroup::~ShortRunGroup() {
    if (group_ > 0) {
        forget_group(short_run_groups, static_cast<pid_t>(group_));
    }
}

ShortRunGroup::ShortRunGroup(ShortRunGroup&& other) noexcept : group_(other.group_) {
    other.group_ = 0;
}

void end_process_group(QProcess& process) noexcept {
    const auto group = static_cast<pid_t>(process.processId());
    if (group > 0) {
        ::kill(-group, SIGKILL);
    }
    process.waitForFinished(2000);
    // What it started has ended too only once none of it runs.
    if (group > 0) {
        try {
            group_ended(group, std::chrono::seconds(2));
        } catch (...) {
            // Killed all the same; only the wait is lost.
        }
    }
}

}  // namespace tidewren::chrome
