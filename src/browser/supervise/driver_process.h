// A running ChromeDriver, started for one session.
#pragma once

#include <memory>
#include <stop_token>
#include <string>

#include "process_guard.h"

class QProcess;

namespace tidewren::chrome {

// A running ChromeDriver on a loopback port of its choosing. The destructor
// stops it: asks it to shut down, then terminates, then kills.
class DriverProcess {
  public:
    // Starts `program` and waits, bounded, until it reports its port and says it
    // is ready for a session. The driver and the browsers it starts keep their
    // temporary files in `temp_folder`, and its standard error goes to a file
    // there. A stop asked for at any time ends the driver and everything it
    // started; during the start, the start then throws Stopped.
    DriverProcess(const std::string& program, const std::string& temp_folder,
                  std::stop_token stop_request = {});
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    int port() const noexcept { return port_; }
    long long pid() const noexcept;
    bool running() const;
    // Stops the process, waiting at most a few seconds in all.
    void stop() noexcept;

  private:
    // Starts the driver and reads its port. False when the driver ended because
    // the port it chose was taken and `last_try` is false; throws for any other failure.
    bool start(const std::string& program, const std::string& temp_folder, bool last_try);
    void wait_until_ready();
    // What the driver wrote on standard error, for a message: its last few KiB.
    std::string error_output() const;

    std::stop_token stop_;
    std::string error_file_;
    std::unique_ptr<ProcessGuard> guard_;
    std::unique_ptr<QProcess> process_;
    int port_ = 0;
};

}  // namespace tidewren::chrome
