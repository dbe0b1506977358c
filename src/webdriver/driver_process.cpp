// Finding and running the ChromeDriver executable.
#include "webdriver/driver_process.h"

#include <chrono>
#include <regex>

#include <QtCore/QByteArray>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>

#include "browser.h"

namespace tidewren::webdriver {

namespace {

using namespace std::chrono_literals;

constexpr auto start_timeout = 20s;

}  // namespace

std::string driver_not_found_message() {
#ifdef _WIN32
    return "ChromeDriver (chromedriver.exe) was not found on PATH. Download the chromedriver.exe "
           "whose major version matches your Chrome (see chrome://version) and put it in a folder "
           "on PATH, or in C:\\chromedriver\\, then start again.";
#else
    return "ChromeDriver (chromedriver) was not found on PATH nor in /usr/bin or "
           "/usr/lib/chromium. Install it with Chromium: on Debian, sudo apt-get install chromium "
           "chromium-driver; then start again.";
#endif
}

DriverProcess::DriverProcess(const std::string& program, const std::string& temp_folder)
    : process_(std::make_unique<QProcess>()) {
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
    process_->start(QIODevice::ReadOnly);
    if (!process_->waitForStarted(
            static_cast<int>(std::chrono::milliseconds(start_timeout).count()))) {
        const QFileInfo info(QString::fromStdString(program));
        if (!info.exists()) {
            throw BrowserStartError("driver not found", driver_not_found_message());
        }
        throw BrowserStartError("driver not started",
                                "ChromeDriver (" + program + ") could not be started: " +
                                    process_->errorString().toStdString() +
                                    ". Check that it is executable and built for this system.");
    }

    static const std::regex port_line(R"(started successfully on port (\d+))");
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
                    std::to_string(start_timeout.count()) + " seconds. Output so far: " + output);
        }
        if (!process_->waitForReadyRead(static_cast<int>(left.count()))) {
            if (process_->state() == QProcess::NotRunning) {
                output += process_->readAllStandardOutput().toStdString();
                throw BrowserStartError("driver not started",
                                        "ChromeDriver (" + program +
                                            ") stopped before it was ready. Its output: " + output);
            }
            continue;
        }
        output += process_->readAllStandardOutput().toStdString();
        if (std::smatch match; std::regex_search(output, match, port_line)) {
            port_ = std::stoi(match[1].str());
        }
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
    if (!process_ || process_->state() == QProcess::NotRunning) {
        return;
    }
    process_->terminate();
    if (!process_->waitForFinished(3000)) {
        process_->kill();
        process_->waitForFinished(2000);
    }
}

}  // namespace tidewren::webdriver
