// Finding and running the ChromeDriver executable.
#pragma once

#include <memory>
#include <string>
#include <vector>

class QProcess;

namespace tidewren::webdriver {

// The message for a ChromeDriver that could not be found.
std::string driver_not_found_message();

// Ties the driver and everything it starts to this program's life, however the
// program ends: killed, signalled or crashed. On Linux a small watcher process,
// told of the driver's process group, ends the group and removes the temporary
// folder once this process is gone; on Windows the driver runs in a job object
// that the system ends when this process's handle to it closes.
class ProcessGuard {
  public:
    explicit ProcessGuard(const std::string& temp_folder);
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

// SIGTERM, SIGINT and SIGHUP end every guarded driver's processes before the
// program ends with the signal's usual status. Signals already ignored stay
// ignored. Nothing to do on Windows, where the job objects see to it.
void end_drivers_on_termination();

// Ends every guarded driver's processes now, from any thread, without waiting:
// a command that waits on one of them fails soon after. For a run that must stop.
void interrupt_drivers() noexcept;

// What is known of why Chrome may fail to start here, with its temporary files
// in `temp_folder`; empty when nothing is.
std::string chrome_start_hint(const std::string& temp_folder);

// Where the private temporary folder of a session goes: the system's, unless
// its path is too long for Chrome's lock socket.
std::string temp_base();

// A running ChromeDriver on a loopback port of its choosing. The destructor
// stops it: asks it to shut down, then terminates, then kills.
class DriverProcess {
  public:
    // Starts `program` and waits, bounded, until it reports its port. The driver
    // and the browsers it starts keep their temporary files in `temp_folder`.
    DriverProcess(const std::string& program, const std::string& temp_folder);
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    int port() const noexcept { return port_; }
    long long pid() const noexcept;
    bool running() const;
    // Stops the process, waiting at most a few seconds in all.
    void stop() noexcept;

  private:
    ProcessGuard guard_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
};

// Ends, and waits a little for, every process whose command line names `marker`,
// and the process `pid` where command lines cannot be read (a reused id is thus
// left alone where they can). On Windows the driver's job has ended them already.
void end_processes(long long pid, const std::string& marker) noexcept;

// Chrome refuses to start its sandbox as root on Linux.
bool needs_no_sandbox();

}  // namespace tidewren::webdriver
