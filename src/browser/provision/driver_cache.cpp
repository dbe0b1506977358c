// Tidewren's own cache of downloaded drivers: lookup, staging, placing, setting aside.
#include "driver_cache.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include "chrome_install.h"
#include "sentences.h"
#include "wait.h"

namespace tidewren::chrome {

namespace {

using namespace std::chrono_literals;

bool answers_as(const QString& program, const Version& version, const std::stop_token& stop) {
    return is_program(program) &&
           driver_version_in(version_outputs({program}, version_limit, nullptr, stop).front()) ==
               version;
}

QString entry_folder(const QString& cache, const Version& version) {
    return cache + "/" + QString::fromStdString(version.text());
}

// Windows refuses to rename a folder while antivirus software still has a file
// in it open, for a moment; an existing target is final.
bool move_into_place(const QString& from, const QString& to, const std::stop_token& stop) {
    bool renamed = false;
    wait_until({2s, 100ms}, sleep_for, stop, [&] {
        renamed = QDir().rename(from, to);
        return renamed || QFileInfo::exists(to);
    });
    return renamed;
}

// Sets the entry `folder` aside, then removes it; false when it could not be
// moved out of the way.
bool set_aside(const QString& folder) {
    const QFileInfo entry(folder);
    QTemporaryDir stale(entry.absolutePath() + "/" + entry.fileName() + ".stale-XXXXXX");
    if (!stale.isValid() || !stale.remove() || !QDir().rename(folder, stale.path())) {
        return false;
    }
    QDir(stale.path()).removeRecursively();
    return true;
}

}  // namespace

std::optional<QString> cached_driver(const QString& cache, const Version& chrome,
                                     const std::stop_token& stop) {
    std::vector<Version> fitting;
    for (const QString& name : QDir(cache).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto version = parse_version(name.toStdString());
        if (version && version->major() == chrome.major()) {
            fitting.push_back(*version);
        }
    }
    std::sort(fitting.begin(), fitting.end(), [&chrome](const Version& a, const Version& b) {
        const bool a_build = a.build() == chrome.build();
        const bool b_build = b.build() == chrome.build();
        return a_build != b_build ? a_build : b < a;
    });
    for (const Version& version : fitting) {
        const QString program = entry_folder(cache, version) + "/" + driver_file_name();
        if (answers_as(program, version, stop)) {
            return program;
        }
    }
    return std::nullopt;
}

Said cache_refusal(const QString& cache) {
    if (!QDir().mkpath(cache)) {
        return sentences::folder_not_created;
    }
    // A folder made there and removed at once; root, whom permissions do not
    // bind, always can.
    const QTemporaryDir probe(cache + "/.write-check-XXXXXX");
    return probe.isValid() ? Said() : Said(probe.errorString().toStdString());
}

void remove_leftovers(const QString& cache) {
    const QDateTime day_ago = QDateTime::currentDateTimeUtc().addDays(-1);
    for (const QFileInfo& folder : QDir(cache).entryInfoList(
             {"*.partial-*", "*.stale-*"}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (folder.lastModified().toUTC() < day_ago) {
            QDir(folder.absoluteFilePath()).removeRecursively();
        }
    }
}

StagedDriver::StagedDriver(const QString& cache, const Version& version)
    : version_(version),
      entry_(entry_folder(cache, version)),
      staging_(entry_ + ".partial-XXXXXX") {}

std::string StagedDriver::error() const {
    return staging_.isValid() ? std::string() : staging_.errorString().toStdString();
}

QString StagedDriver::program() const {
    return staging_.path() + "/" + driver_file_name();
}

std::optional<QString> StagedDriver::place(const std::stop_token& stop) {
    const QString entry_program = entry_ + "/" + driver_file_name();
    if (move_into_place(staging_.path(), entry_, stop)) {
        staging_.setAutoRemove(false);
        return entry_program;
    }
    if (answers_as(entry_program, version_, stop)) {
        return entry_program;  // another Tidewren's; ours goes with the staging folder
    }
    // A damaged entry: set it aside, then take its place.
    set_aside(entry_);
    if (move_into_place(staging_.path(), entry_, stop)) {
        staging_.setAutoRemove(false);
        return entry_program;
    }
    return std::nullopt;
}

bool set_aside_cached_driver(const std::string& driver) {
    const QFileInfo program(QString::fromStdString(driver));
    const QString entry = program.absolutePath();
    const QString cache = QFileInfo(driver_cache_folder()).absoluteFilePath();
    // Only an entry of the cache itself, "<cache>/<version>/chromedriver".
    if (QFileInfo(QFileInfo(entry).absolutePath()).absoluteFilePath() != cache ||
        !parse_version(QFileInfo(entry).fileName().toStdString())) {
        return false;
    }
    return set_aside(entry);
}

}  // namespace tidewren::chrome
