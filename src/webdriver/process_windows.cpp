// The few Windows calls the driver layer needs: tying the driver and its Chrome
// to this program's life through a job object.
#include <windows.h>

#include <array>
#include <atomic>
#include <string>
#include <system_error>

#include <QtCore/QDir>
#include <QtCore/QProcess>

#include "browser.h"
#include "webdriver/driver_process.h"

namespace tidewren::webdriver {

namespace {

std::string last_error_text() {
    return std::system_category().message(static_cast<int>(GetLastError()));
}

// The jobs that hold a driver, for interrupt_drivers.
std::array<std::atomic<HANDLE>, 16> guarded_jobs{};

void remember_job(HANDLE job) {
    for (auto& slot : guarded_jobs) {
        HANDLE empty = nullptr;
        if (slot.compare_exchange_strong(empty, job)) {
            return;
        }
    }
}

void forget_job(HANDLE job) {
    for (auto& slot : guarded_jobs) {
        HANDLE expected = job;
        slot.compare_exchange_strong(expected, nullptr);
    }
}

}  // namespace

// The job ends every process in it when its last handle closes, which the
// system does when this program ends in any way, End task included. Chrome,
// started by the driver, is in the job too: children inherit their parent's job.
struct ProcessGuard::State {
    HANDLE job = nullptr;
    bool adopted = false;
};

ProcessGuard::ProcessGuard(const std::string& /*temp_folder*/) : state_(std::make_unique<State>()) {
    state_->job = CreateJobObjectW(nullptr, nullptr);
    if (state_->job == nullptr) {
        throw BrowserStartError("no job",
                                "cannot make a job object for ChromeDriver: " + last_error_text());
    }
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(state_->job, JobObjectExtendedLimitInformation, &limits,
                                 sizeof limits)) {
        const std::string reason = last_error_text();
        CloseHandle(state_->job);
        throw BrowserStartError("no job", "cannot set up a job object for ChromeDriver: " + reason);
    }
}

ProcessGuard::~ProcessGuard() {
    forget_job(state_->job);
    CloseHandle(state_->job);
}

void ProcessGuard::prepare(QProcess& /*process*/) {
    // Nothing before the start: the driver starts Chrome only when asked for a
    // session, which is after adopt() has put it in the job.
}

void ProcessGuard::adopt(long long pid) {
    // QProcess holds a handle to its child, so this id cannot have been reused.
    HANDLE process =
        OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, static_cast<DWORD>(pid));
    if (process == nullptr) {
        throw BrowserStartError("no job",
                                "cannot open ChromeDriver's process: " + last_error_text());
    }
    const bool assigned = AssignProcessToJobObject(state_->job, process) != 0;
    const std::string reason = assigned ? std::string() : last_error_text();
    CloseHandle(process);
    if (!assigned) {
        throw BrowserStartError(
            "no job", "cannot tie ChromeDriver to Tidewren's life (job object): " + reason);
    }
    state_->adopted = true;
    remember_job(state_->job);
}

void ProcessGuard::end_all() noexcept {
    // Ends the processes of this job only: never a stranger that got a reused id.
    if (state_->adopted) {
        forget_job(state_->job);
        TerminateJobObject(state_->job, 1);
        state_->adopted = false;
    }
}

void interrupt_drivers() noexcept {
    for (auto& slot : guarded_jobs) {
        if (HANDLE job = slot.load()) {
            TerminateJobObject(job, 1);
        }
    }
}

void end_drivers_on_termination() {}

std::string chrome_start_hint(const std::string& /*temp_folder*/) {
    return {};
}

std::string temp_base() {
    return QDir::tempPath().toStdString();
}

void end_processes(long long /*pid*/, const std::string& /*marker*/) noexcept {
    // The driver's job object has ended Chrome with it; an id alone could name
    // another program by now.
}

bool needs_no_sandbox() {
    return false;
}

}  // namespace tidewren::webdriver
