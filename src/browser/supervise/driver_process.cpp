// Finding and running the ChromeDriver executable.
#include "driver_process.h"

#include <algorithm>
#include <chrono>
#include <string>

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>

#include "ascii.h"
#include "browser.h"
#include "sentences.h"
#include "session.h"
#include "stop.h"
#include "wait.h"

namespace tidewren::chrome {

namespace {

using namespace std::chrono_literals;

constexpr auto start_timeout = 20s;
constexpr auto ready_timeout = 20s;
// What a message quotes of the driver's output and of its error output: the
// end of each, where a failure says why.
constexpr std::size_t quoted_bytes = 2000;
// What is kept of its output while the port line is looked for.
constexpr std::size_t kept_output_bytes = 64 * 1024;

// The port in "ChromeDriver was started successfully on port N."; 0 until the
// line is there.
int reported_port(const std::string& output) {
    static constexpr std::string_view label = "started successfully on port ";
    const auto at = output.find(label);
    if (at == std::string::npos) {
        return 0;
    }
    int port = 0;
    for (auto i = at + label.size(); i < output.size() && is_digit(output[i]); ++i) {
        port = port * 10 + (output[i] - '0');
        if (port > 65535) {
            return 0;
        }
    }
    return port;
}

// The end of what the driver printed, as a message quotes it: at most
// `quoted_bytes`, from the start of a character, without the CRs that end its
// lines on Windows (a message box shows each as a line break of its own).
std::string quoted(std::string text) {
    std::erase(text, '\r');
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    if (text.size() > quoted_bytes) {
        std::size_t from = text.size() - quoted_bytes;
        while (from < text.size() && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) {
            ++from;  // inside a UTF-8 sequence
        }
        text = "..." + text.substr(from);
    }
    return text;
}

// What the driver printed, for the end of a message.
Said printed(const std::string& output, const std::string& errors) {
    const std::string out = quoted(output);
    const std::string err = quoted(errors);
    if (err.empty()) {
        return out.empty() ? Said(sentences::printed_nothing)
                           : Said(sentences::printed_output, {out});
    }
    return out.empty() ? Said(sentences::printed_error_output, {err})
                       : Said(sentences::printed_output_and_errors, {out, err});
}

// Keeps the end of the driver's output, where its port line comes.
void append_output(std::string& output, const QByteArray& more) {
    output.append(more.constData(), static_cast<std::size_t>(more.size()));
    if (output.size() > kept_output_bytes) {
        output.erase(0, output.size() - kept_output_bytes);
    }
}

// A driver that the lookup found but that was gone by the time it was started.
BrowserStartError driver_gone(const std::string& program) {
    return BrowserStartError("driver not found", Said(sentences::driver_vanished, {program}),
                             sentences::look_for_driver_anew);
}

}  // namespace

DriverProcess::DriverProcess(const std::string& program, const std::string& temp_folder,
                             std::stop_token stop_request)
    : stop_(std::move(stop_request)), error_file_(temp_folder + "/chromedriver-errors.txt") {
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
    guard_ = std::make_unique<ProcessGuard>(temp_folder, stop_);
    process_ = std::make_unique<QProcess>();
    // ChromeDriver does not remove the profile of a session that failed to start,
    // nor Chrome its lock-socket folder: a folder of our own catches them all.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"TMPDIR", "TMP", "TEMP"}) {
        environment.insert(variable, QString::fromStdString(temp_folder));
    }
    process_->setProcessEnvironment(environment);
    // The port line comes on standard output. The driver's own log goes to a file,
    // for the message when it fails at start: a pipe that nobody read once the
    // driver runs would stop the driver when full.
    process_->setStandardErrorFile(QString::fromStdString(error_file_));
    process_->setProgram(QString::fromStdString(program));
    // Port 0: the driver picks a free port and says which.
    process_->setArguments({"--port=0"});
    guard_->prepare(*process_);
    process_->start(QIODevice::ReadOnly);
    if (!process_->waitForStarted(
            static_cast<int>(std::chrono::milliseconds(start_timeout).count()))) {
        const QFileInfo info(QString::fromStdString(program));
        if (!info.exists()) {
            throw driver_gone(program);
        }
        throw BrowserStartError(
            "driver not started",
            Said(sentences::driver_not_started, {program, process_->errorString().toStdString()}));
    }
    guard_->adopt(process_->processId());

    std::string output;
    bool port_taken = false;
    // Read in short waits, so that a stop is seen at once. Ends when the port line
    // came, or when the driver ended because the port it chose was taken.
    const auto port_line = [&](std::chrono::milliseconds wait) {
        if (process_->waitForReadyRead(static_cast<int>(wait.count()))) {
            append_output(output, process_->readAllStandardOutput());
            port_ = reported_port(output);
            return port_ != 0;
        }
        if (process_->state() != QProcess::NotRunning) {
            return false;
        }
        throw_if_stopped(stop_);  // a stop ended it
        append_output(output, process_->readAllStandardOutput());
        port_taken = !last_try && output.find("port not available") != std::string::npos;
        if (port_taken) {
            return true;
        }
        throw BrowserStartError(
            "driver not started",
            Said(sentences::driver_ended_early, {program, printed(output, error_output())}));
    };
    bool reported = false;
    try {
        reported = wait_until({start_timeout, stop_check}, sleep_for, stop_, port_line);
    } catch (const Stopped&) {
        stop();
        throw;
    }
    if (!reported) {
        stop();
        throw BrowserStartError(
            "driver not started",
            Said(sentences::driver_port_unknown, {program, std::to_string(start_timeout.count()),
                                                  printed(output, error_output())}));
    }
    return !port_taken;
}

void DriverProcess::wait_until_ready() {
    webdriver::StatusProbe status(port_);
    const bool ready = wait_until({ready_timeout, poll_pause}, sleep_for, stop_, [&] {
        if (status.ready()) {
            return true;
        }
        if (!running()) {
            throw_if_stopped(stop_);  // a stop ended it
            throw BrowserStartError(
                "driver not started",
                Said(sentences::running_driver_ended_early,
                     {printed(process_->readAllStandardOutput().toStdString(), error_output())}));
        }
        return false;
    });
    if (!ready) {
        throw BrowserStartError(
            "driver not ready",
            Said(sentences::driver_not_ready, {std::to_string(ready_timeout.count())}),
            sentences::close_driven_chrome_windows);
    }
}

DriverProcess::~DriverProcess() {
    stop();
}

std::string DriverProcess::error_output() const {
    QFile file(QString::fromStdString(error_file_));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // A little more than is quoted, so that the quote starts on a whole character.
    file.seek(std::max<qint64>(0, file.size() - static_cast<qint64>(quoted_bytes) - 4));
    return file.readAll().toStdString();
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
