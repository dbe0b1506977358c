// Nothing of the driver's outlives the program: its processes tied to the
// program's life, and ended at a stopped run. (The signals and what a dead run
// left: leftovers.h.)
#pragma once

#include <memory>
#include <stop_token>
#include <string>

class QProcess;

namespace tidewren::chrome {

// Ties the driver and everything it starts to this program's life, however the
// program ends: killed, signalled or crashed. On Linux a small watcher process,
// told of the driver's process group, ends the group and removes the temporary
// folder once this process is gone; on Windows the driver runs in a job object
// that the system ends when this process's handle to it closes.
class ProcessGuard {
  public:
    // When `stop` is asked for, the driver and everything it started are ended
    // at once, from the thread that asks, without waiting for them: a command
    // that waits on the driver then fails soon after.
    explicit ProcessGuard(const std::string& temp_folder, std::stop_token stop = {});
    // Ends whatever of the driver's is left, then lets the watcher or the job go.
    ~ProcessGuard();
    ProcessGuard(const ProcessGuard&) = delete;
    ProcessGuard& operator=(const ProcessGuard&) = delete;

    // Before the driver starts: what its process must be made to do in the child.
    void prepare(QProcess& process);
    // After it started: the driver's process, and with it whatever it starts.
    void adopt(long long pid);
    // Ends the driver and everything it started, now, waiting a few seconds at most.
    void end_all() noexcept;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// The name the watcher carries on Linux, so that ending the program by its name
// (killall) leaves the watcher to clean up after it.
inline constexpr const char* watcher_name = "tidewren-guard";

// Ends, and waits a little for, every process that uses the folder `marker` (its
// command line names it, or it is its TMPDIR), and the process `pid` where
// command lines cannot be read (a reused id is thus
// left alone where they can). On Windows the driver's job has ended them already.
void end_processes(long long pid, const std::string& marker) noexcept;

// How a process of a run stands: running, stopped (by a signal, or held by a
// debugger), or gone.
enum class ProcessState { gone, running, stopped };

// How the process `pid` stands; stopped too when it runs but any other process
// that uses the folder `marker` (as end_processes finds them) is stopped. On
// Windows, where no process is stopped but by a debugger, running or gone.
ProcessState process_state(long long pid, const std::string& marker = {}) noexcept;

// For a short run of a program that may start others, such as `--version` of a
// driver just downloaded: before the start, makes it lead a process group of its
// own; end_process_group then ends it with everything it started. On Windows
// only the process itself is ended.
void lead_own_group(QProcess& process);
void end_process_group(QProcess& process) noexcept;

// While it lives, a signal that ends the program at once (prepare_signals) ends
// the process group that `process` leads (lead_own_group) too: made right after
// the start, dropped once the program is done. Nothing on Windows.
class ShortRunGroup {
  public:
    explicit ShortRunGroup(const QProcess& process);
    ~ShortRunGroup();
    ShortRunGroup(ShortRunGroup&& other) noexcept;
    ShortRunGroup& operator=(ShortRunGroup&&) = delete;
    ShortRunGroup(const ShortRunGroup&) = delete;
    ShortRunGroup& operator=(const ShortRunGroup&) = delete;

  private:
    long long group_ = 0;
};

}  // namespace tidewren::chrome
