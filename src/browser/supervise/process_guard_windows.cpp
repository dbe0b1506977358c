// The few Windows calls the driver layer needs: tying the driver and its Chrome
// to this program's life through a job object, and removing what a run that was
// ended abruptly left in the temporary folder.
#include "process_guard.h"

#include <windows.h>

#include <atomic>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>

#include "browser.h"
#include "leftovers.h"
#include "sentences.h"

namespace tidewren::chrome {

namespace {

std::string last_error_text() {
    return std::system_category().message(static_cast<int>(GetLastError()));
}

constexpr const char* owner_file = ".tidewren-owner";

// When the process was created, which with its id names one process for as long
// as the system runs; empty when it does not run. A process of another user,
// which cannot be asked, counts as running.
std::string creation_time(DWORD pid) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (process == nullptr) {
        return GetLastError() == ERROR_ACCESS_DENIED ? "unknown" : "";
    }
    FILETIME created{}, exited{}, kernel{}, user{};
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    const bool known = GetProcessTimes(process, &created, &exited, &kernel, &user) != 0;
    CloseHandle(process);
    if (!running) {
        return {};
    }
    if (!known) {
        return "unknown";
    }
    return std::to_string((static_cast<unsigned long long>(created.dwHighDateTime) << 32) |
                          created.dwLowDateTime);
}

}  // namespace

// The job ends every process in it when its last handle closes, which the
// system does when this program ends in any way, End task included. Chrome,
// started by the driver, is in the job too: children inherit their parent's job.
struct ProcessGuard::State {
    HANDLE job = nullptr;
    std::atomic<bool> adopted{false};  // read by a stop, on the thread that asks for it
    // Made last and removed first: it uses the job.
    std::optional<std::stop_callback<std::function<void()>>> on_stop;
};

ProcessGuard::ProcessGuard(const std::string& /*temp_folder*/, std::stop_token stop)
    : state_(std::make_unique<State>()) {
    state_->job = CreateJobObjectW(nullptr, nullptr);
    if (state_->job == nullptr) {
        throw BrowserStartError("no job", Said(sentences::no_job_object, {last_error_text()}));
    }
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(state_->job, JobObjectExtendedLimitInformation, &limits,
                                 sizeof limits)) {
        const std::string reason = last_error_text();
        CloseHandle(state_->job);
        throw BrowserStartError("no job", Said(sentences::job_object_not_set_up, {reason}));
    }
    // Ending a job's processes is safe from any thread; waiting is left to end_all.
    state_->on_stop.emplace(std::move(stop), [state = state_.get()] {
        if (state->adopted) {
            TerminateJobObject(state->job, 1);
        }
    });
}

ProcessGuard::~ProcessGuard() {
    state_->on_stop.reset();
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
                                Said(sentences::driver_process_not_opened, {last_error_text()}));
    }
    const bool assigned = AssignProcessToJobObject(state_->job, process) != 0;
    const std::string reason = assigned ? std::string() : last_error_text();
    CloseHandle(process);
    if (!assigned) {
        throw BrowserStartError("no job", Said(sentences::driver_not_tied, {reason}));
    }
    state_->adopted = true;
}

void ProcessGuard::end_all() noexcept {
    // Ends the processes of this job only: never a stranger that got a reused id.
    if (state_->adopted) {
        TerminateJobObject(state_->job, 1);
        state_->adopted = false;
    }
}

void prepare_signals() {}

void route_end_signals(std::function<void()> /*end_run*/) {}

void end_if_signalled() {}

void mark_as_ours(const std::string& folder) noexcept {
    try {
        const DWORD self = GetCurrentProcessId();
        QFile mark(QString::fromStdString(folder) + "/" + owner_file);
        if (mark.open(QIODevice::WriteOnly)) {
            mark.write(
                QByteArray::fromStdString(std::to_string(self) + " " + creation_time(self) + "\n"));
        }
    } catch (...) {
        // Unmarked, the folder is never swept.
    }
}

Said sweep_leftovers() {
    // Chrome went with the dead run's job object; only its folders are left.
    std::vector<Said> failed;
    const QDir base(QDir::tempPath());
    for (const QFileInfo& folder :
         base.entryInfoList({QString(temp_folder_prefix) + "*"},
                            QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (folder.isSymLink()) {
            continue;
        }
        QFile mark(folder.absoluteFilePath() + "/" + owner_file);
        if (!mark.open(QIODevice::ReadOnly)) {
            continue;
        }
        std::istringstream in(mark.read(64).toStdString());
        unsigned long owner = 0;
        std::string started;
        if (!(in >> owner >> started) || owner == 0 ||
            creation_time(static_cast<DWORD>(owner)) == started) {
            continue;
        }
        mark.close();
        // What is gone already, or goes meanwhile (another start sweeping it
        // too), counts as removed; a pass that found part of it gone goes again.
        const QString path = folder.absoluteFilePath();
        bool removed = false;
        for (int pass = 0; pass < 3 && !removed; ++pass) {
            removed = QDir(path).removeRecursively() || !QFileInfo::exists(path);
        }
        if (!removed) {
            failed.push_back(QDir::toNativeSeparators(path).toStdString());
        }
    }
    return leftovers_message(failed);
}

void lead_own_group(QProcess& /*process*/) {}

ShortRunGroup::ShortRunGroup(const QProcess& /*process*/) {}

ShortRunGroup::~ShortRunGroup() = default;

ShortRunGroup::ShortRunGroup(ShortRunGroup&& other) noexcept : group_(other.group_) {
    other.group_ = 0;
}

void end_process_group(QProcess& process) noexcept {
    process.kill();
    process.waitForFinished(2000);
}

ProcessState process_state(long long pid, const std::string& /*marker*/) noexcept {
    // A process held by a debugger cannot be told from a running one here.
    try {
        return pid > 0 && !creation_time(static_cast<DWORD>(pid)).empty() ? ProcessState::running
                                                                          : ProcessState::gone;
    } catch (...) {
        return ProcessState::gone;
    }
}

void end_processes(long long /*pid*/, const std::string& /*marker*/) noexcept {
    // The driver's job object has ended Chrome with it; an id alone could name
    // another program by now.
}

}  // namespace tidewren::chrome
