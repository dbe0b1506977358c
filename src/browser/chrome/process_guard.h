// Nothing of the driver's outlives the program: its processes tied to the
// program's life, ended on signals and at a stopped run, and what a dead run
// left swept at the next start.
#pragma once

#include <functional>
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

// Call once at start, before any thread: SIGTERM, SIGINT and SIGHUP end every
// guarded driver's processes and every short run's (ShortRunGroup) before the
// program ends with the signal's usual status, and SIGPIPE is ignored, so that
// writing to a watcher that was killed fails instead of ending the program.
// Signals already ignored stay ignored. Nothing to do on Windows, where the job
// objects see to it.
void prepare_signals();

// After prepare_signals, once the application object exists: the first of those
// signals no longer ends the program at once. The application's event loop
// calls `end_run`, which is to end whatever the run's step started, as closing
// the window does, and then the program ends with the signal's usual status. A
// second signal meanwhile ends it at once, as above. Nothing to do on Windows.
void route_end_signals(std::function<void()> end_run);
// For where the event loop has ended: a signal routed meanwhile ends the program
// now, as it asked; without one, returns.
void end_if_signalled();

// The private temporary folder of a session is named this, then six random
// characters; it holds a file that names the process that made it.
inline constexpr const char* temp_folder_prefix = "tidewren-chrome-";
// Writes into `folder` which process owns it: this one, by its id and start
// time. Best effort: a folder without the file is never swept.
void mark_as_ours(const std::string& folder) noexcept;
// Ends what a run that died with its watcher left (the Chrome processes still
// using its private folder), then removes that folder, for every folder whose
// owner is no longer running. Returns what could not be done, in a sentence;
// empty when all went well or nothing was found.
std::string sweep_leftovers();

// Ends, and waits a little for, every process that uses the folder `marker` (its
// command line names it, or it is its TMPDIR), and the process `pid` where
// command lines cannot be read (a reused id is thus
// left alone where they can). On Windows the driver's job has ended them already.
void end_processes(long long pid, const std::string& marker) noexcept;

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
