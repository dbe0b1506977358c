// Finding and running the ChromeDriver executable.
#include "chrome/driver_process.h"

#include <cctype>
#include <chrono>
#include <string>
#include <thread>

#include <QtCore/QByteArray>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>

#include "browser.h"
#include "webdriver/session.h"

namespace tidewren::chrome {

namespace {

using namespace std::chrono_literals;

constexpr auto start_timeout = 20s;
constexpr auto ready_timeout = 20s;

// The port in "ChromeDriver was started successfully on port N."; 0 until the
// line is there.
int reported_port(const std::string& output) {
    static constexpr std::string_view label = "started successfully on port ";
    const auto at = output.find(label);
    if (at == std::string::npos) {
        return 0;
    }
    int port = 0;
    for (auto i = at + label.size();
         i < output.size() && std::isdigit(static_cast<unsigned char>(output[i])); ++i) {
        port = port * 10 + (output[i] - '0');
        if (port > 65535) {
            return 0;
        }
    }
    return port;
}

// The driver's output as a message quotes it: its lines end in CR LF on
// Windows, and a message box shows the CR as a line break of its own.
std::string without_carriage_returns(std::string output) {
    std::erase(output, '\r');
    return output;
}

// A driver that the lookup found but that was gone by the time it was started.
std::string driver_gone_message(const std::string& program) {
    return "ChromeDriver (" + program +
           ") was gone when Tidewren started it; antivirus software may have removed it. Press "
           "Submit again: Tidewren then looks for ChromeDriver anew, and downloads it if need be.";
}

}  // namespace

DriverProcess::DriverProcess(const std::string& program, const std::string& temp_folder) {
    // The port the driver chose on its own may be taken by another program before
    // the driver binds it: then it ends at once, and a second start picks another.
    if (!start(program, temp_folder, false)) {
        stop();
        start(program, temp_folder, true);
    }
    try {
        wait_until_ready();
    } catch (...) {
        stop();
        throw;
    }
}

bool DriverProcess::start(const std::string& program, const std::string& temp_folder,
                          bool last_try) {
    guard_ = std::make_unique<ProcessGuard>(temp_folder);
    process_ = std::make_unique<QProcess>();
    // ChromeDriver does not remove the profile of a session that failed to start,
    // nor Chrome its lock-socket folder: a folder of our own catches them all.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"TMPDIR", "TMP", "TEMP"}) {
        environment.insert(variable, QString::fromStdString(temp_folder));
    }
    process_->setProcessEnvironment(environment);
    // The port line comes on standard output; the driver's own log is noise to a user.
    process_->setStandardErrorFile(QProcess::nullDevice());
    process_->setProgram(QString::fromStdString(program));
    // Port 0: the driver picks a free port and says which.
    process_->setArguments({"--port=0"});
    guard_->prepare(*process_);
    process_->start(QIODevice::ReadOnly);
    if (!process_->waitForStarted(
            static_cast<int>(std::chrono::milliseconds(start_timeout).count()))) {
        const QFileInfo info(QString::fromStdString(program));
        if (!info.exists()) {
            throw BrowserStartError("driver not found", driver_gone_message(program));
        }
        throw BrowserStartError("driver not started",
                                "ChromeDriver (" + program + ") could not be started: " +
                                    process_->errorString().toStdString() +
                                    ". Check that it is executable and built for this system.");
    }
    guard_->adopt(process_->processId());

    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + start_timeout;
    while (port_ == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left <= 0ms) {
            stop();
            throw BrowserStartError(
                "driver not started",
                "ChromeDriver (" + program + ") did not report its port within " +
                    std::to_string(start_timeout.count()) +
                    " seconds. Output so far: " + without_carriage_returns(output));
        }
        if (!process_->waitForReadyRead(static_cast<int>(left.count()))) {
            if (process_->state() == QProcess::NotRunning) {
                output += process_->readAllStandardOutput().toStdString();
                if (!last_try && output.find("port not available") != std::string::npos) {
                    return false;
                }
                throw BrowserStartError("driver not started",
                                        "ChromeDriver (" + program +
                                            ") stopped before it was ready. Its output: " +
                                            without_carriage_returns(output));
            }
            continue;
        }
        output += process_->readAllStandardOutput().toStdString();
        port_ = reported_port(output);
    }
    return true;
}

void DriverProcess::wait_until_ready() {
    webdriver::StatusProbe status(port_);
    const auto deadline = std::chrono::steady_clock::now() + ready_timeout;
    while (!status.ready()) {
        if (!running()) {
            throw BrowserStartError("driver not started",
                                    "ChromeDriver stopped before it was ready; try to run "
                                    "chromedriver in a terminal to see why");
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw BrowserStartError("driver not ready",
                                    "ChromeDriver did not become ready within " +
                                        std::to_string(ready_timeout.count()) +
                                        " seconds; close other Chrome windows it may be driving "
                                        "and press Submit again");
        }
        std::this_thread::sleep_for(20ms);
    }
}

DriverProcess::~DriverProcess() {
    stop();
}

long long DriverProcess::pid() const noexcept {
    return process_ ? process_->processId() : 0;
}

bool DriverProcess::running() const {
    return process_->state() != QProcess::NotRunning;
}

void DriverProcess::stop() noexcept {
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->terminate();
        if (!process_->waitForFinished(3000)) {
            process_->kill();
            process_->waitForFinished(2000);
        }
    }
    // A driver that died or was stopped leaves its Chrome running.
    if (guard_) {
        guard_->end_all();
    }
}

}  // namespace tidewren::chrome
