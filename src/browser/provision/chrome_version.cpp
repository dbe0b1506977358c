// Chrome and ChromeDriver version numbers, and asking programs for theirs.
#include "chrome_version.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <QtCore/QProcess>

#include "ascii.h"
#include "process_guard.h"
#include "stop.h"
#include "text_helpers.h"
#include "wait.h"

namespace tidewren::chrome {

namespace {

// Enough for any real version line; more is not read.
constexpr qint64 output_limit = 4096;

// Takes the next word off the front of `text`, which is advanced in place, so repeated calls walk
// along the line. Both searches give npos when nothing is found; clamping that to the size makes
// blank or used-up text yield an empty word, which callers take as the end.
std::string_view next_word(std::string_view& text) {
    const auto start = std::min(text.find_first_not_of(" \t"), text.size());
    text.remove_prefix(start);
    const auto end = std::min(text.find_first_of(" \t"), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

}  // namespace

std::string Version::build() const {
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." +
           std::to_string(parts[2]);
}

std::string Version::text() const {
    return build() + "." + std::to_string(parts[3]);
}

// Leading zeros are accepted, so "0156.0.8078.73" parses and text() gives it back as
// "156.0.8078.73".
std::optional<Version> parse_version(std::string_view text) {
    // Chrome's parts are far below a million; longer ones are not versions.
    constexpr std::size_t max_digits = 6;
    Version version;
    for (std::size_t i = 0; i < version.parts.size(); ++i) {
        // The first three parts must end at a dot; the last takes all that remains. A fifth part
        // thus fails the digit check: in "1.2.3.4.5" the last part is "4.5".
        const std::size_t end = i + 1 < version.parts.size() ? text.find('.') : text.size();
        const std::string_view part = text.substr(0, end);
        if (end == std::string_view::npos || part.empty() || part.size() > max_digits ||
            !std::all_of(part.begin(), part.end(), is_digit)) {
            return std::nullopt;
        }
        // Six digits give at most 999999, so the sum cannot overflow an int.
        int value = 0;
        for (const char c : part) {
            value = value * 10 + (c - '0');
        }
        version.parts[i] = value;
        // Steps over the dot too: "156.0.8078.73" becomes "0.8078.73". After the last part there
        // is no dot, and removing more than the view holds would be undefined, hence the clamp.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return version;
}

std::optional<Version> driver_version_in(std::string_view output) {
    std::string_view line = first_line(output);
    if (next_word(line) != "ChromeDriver") {
        return std::nullopt;
    }
    return parse_version(next_word(line));
}

std::optional<Version> browser_version_in(std::string_view output) {
    std::string_view line = first_line(output);
    // The product name may be one word or several, so each word is tried: "Google" and "Chrome"
    // fail to parse, then "156.0.8078.149" is returned.
    for (std::string_view word = next_word(line); !word.empty(); word = next_word(line)) {
        if (auto version = parse_version(word)) {
            return version;
        }
    }
    return std::nullopt;
}

std::vector<std::string> version_outputs(const std::vector<QString>& programs,
                                         std::chrono::milliseconds limit,
                                         std::vector<QString>* unanswered,
                                         const std::stop_token& stop) {
    // Checked before anything is started, so a stop already asked for launches no program.
    throw_if_stopped(stop);
    // A QProcess cannot be moved, so each is held by pointer and keeps its address as the vector
    // grows. Declared before `groups`, the processes also outlive the entries made from them.
    std::vector<std::unique_ptr<QProcess>> processes;
    // Known to a signal that ends the program at once, each until it is done.
    std::vector<std::optional<ShortRunGroup>> groups;
    for (const QString& program : programs) {
        auto& process = processes.emplace_back(std::make_unique<QProcess>());
        process->setProgram(program);
        process->setArguments({"--version"});
        process->setStandardErrorFile(QProcess::nullDevice());
        // A program that hangs may have started others: they go with it.
        lead_own_group(*process);
        // Returns without waiting for the program to finish, so all of them run side by side; a
        // failed start shows up in error() below.
        process->start(QIODevice::ReadOnly);
        groups.emplace_back(std::in_place, *process);
    }
    const auto end_all = [&processes] {
        for (const auto& process : processes) {
            if (process->state() != QProcess::NotRunning) {
                end_process_group(*process);
            }
        }
    };
    // One deadline for all: three programs with a limit of 10 s share those 10 s rather than
    // getting 10 s each.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::vector<std::string> outputs;
    for (std::size_t i = 0; i < processes.size(); ++i) {
        QProcess* process = processes[i].get();
        bool finished = false;
        // In short waits, so that a stop ends them all at once.
        try {
            // waitForFinished also returns false for a process that has already ended or never
            // started; the state check counts these as finished instead of waiting out the limit.
            finished =
                wait_until({left_until(deadline), stop_check}, sleep_for, stop,
                           [process](std::chrono::milliseconds wait) {
                               return process->waitForFinished(static_cast<int>(wait.count())) ||
                                      process->state() == QProcess::NotRunning;
                           });
        } catch (const Stopped&) {
            // Programs later in the list are running too, so all are ended, not just the one being
            // waited for.
            end_all();
            throw;
        }
        if (!finished) {
            end_process_group(*process);
            groups[i].reset();
            // The empty string keeps outputs[i] matched to programs[i]. Only programs that ran out
            // of time reach `unanswered`; one that failed to start just gives empty output.
            outputs.emplace_back();
            if (unanswered != nullptr) {
                unanswered->push_back(programs[i]);
            }
            continue;
        }
        groups[i].reset();
        // Each short wait that ran out left Timedout as the process's error.
        const bool ran = (process->error() == QProcess::UnknownError ||
                          process->error() == QProcess::Timedout) &&
                         process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        // A crash, a failed start or a nonzero exit code gives an empty string, even if something
        // was printed first.
        outputs.push_back(ran ? process->read(output_limit).toStdString() : std::string());
    }
    return outputs;
}

}  // namespace tidewren::chrome
