// The kept profile: its place per LMS, a run's hold on it, setting a damaged one
// aside, and deleting it.
#include "kept_profile.h"

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QLockFile>
#include <QtCore/QUrl>

#include "browser.h"
#include "kept_profile_system.h"
#include "sentences.h"

namespace tidewren::chrome {

namespace {

namespace fs = std::filesystem;

// UTF-8 both ways, so that a folder name in any language survives on Windows too.
fs::path path_of(const std::string& text) {
    return fs::path(std::u8string(text.begin(), text.end()));
}

std::string text_of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// "<name>-set-aside-<date>-<time>": beside the profile, and found by its name.
constexpr const char* set_aside_mark = "-set-aside-";

std::string lock_path(const std::string& folder) {
    return folder + ".lock";
}

// Takes our lock beside `folder`: nothing when another run holds it.
std::unique_ptr<QLockFile> take_lock(const std::string& folder) {
    auto lock = std::make_unique<QLockFile>(QString::fromStdString(lock_path(folder)));
    // Held for as long as its run lives, however long; a dead run's goes at once.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError) {
            return nullptr;
        }
        // Qt keeps the system's words to itself: what it tells apart, in the system's.
        const int cause = lock->error() == QLockFile::PermissionError ? EACCES : EIO;
        throw BrowserStartError("profile not made",
                                Said(sentences::profile_not_made,
                                     {lock_path(folder), std::generic_category().message(cause)}));
    }
    return lock;
}

}  // namespace

BrowserStartError profile_in_use(const std::string& folder) {
    return BrowserStartError("profile in use", Said(sentences::profile_in_use, {folder}),
                             sentences::close_other_run);
}

std::string kept_profile_folder(const std::string& lms_origin, const QString& profiles) {
    const QUrl lms(QString::fromStdString(lms_origin));
    std::string name = lms.host().toLower().toStdString();
    if (lms.port() > 0) {
        name += "_" + std::to_string(lms.port());
    }
    for (char& c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
        if (!plain) {
            c = '_';
        }
    }
    if (name.empty() || name.find_first_not_of('.') == std::string::npos) {
        name = "lms";
    }
    const QString base = profiles.isEmpty() ? profiles_folder() : profiles;
    // In the system's own spelling, as Chrome is given it and the student reads it.
    return QDir::toNativeSeparators(QDir::cleanPath(base) + "/" + QString::fromStdString(name))
        .toStdString();
}

KeptProfile::KeptProfile(std::string folder) : folder_(std::move(folder)) {
    std::error_code error;
    fs::create_directories(path_of(folder_).parent_path(), error);
    lock_ = take_lock(folder_);
    if (!lock_ || chrome_holds(folder_)) {
        throw profile_in_use(folder_);
    }
    make_folder();
}

KeptProfile::~KeptProfile() = default;

bool KeptProfile::held_by_chrome() const {
    return chrome_holds(folder_);
}

void KeptProfile::make_folder() {
    std::error_code error;
    fs::create_directories(path_of(folder_), error);
    if (!error) {
        error = make_private(folder_);
    }
    if (error) {
        throw BrowserStartError("profile not made",
                                Said(sentences::profile_not_made, {folder_, error.message()}));
    }
}

std::string KeptProfile::set_aside(std::chrono::system_clock::time_point now) {
    const QDateTime local = QDateTime::fromSecsSinceEpoch(
        std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
    const std::string aside =
        folder_ + set_aside_mark + local.toString("yyyyMMdd-HHmmss").toStdString();
    std::error_code error;
    fs::rename(path_of(folder_), path_of(aside), error);
    if (error) {
        throw BrowserStartError("profile not set aside", Said(sentences::profile_not_set_aside,
                                                              {folder_, aside, error.message()}));
    }
    make_folder();
    return aside;
}

void KeptProfile::put_back(const std::string& aside) noexcept {
    std::error_code error;
    fs::remove_all(path_of(folder_), error);
    fs::rename(path_of(aside), path_of(folder_), error);
}

Said forget_kept_profile(const std::string& folder) {
    const fs::path profile = path_of(folder);
    const std::string set_aside_prefix = text_of(profile.filename()) + set_aside_mark;
    std::vector<fs::path> doomed;
    std::error_code error;
    if (fs::exists(profile, error)) {
        doomed.push_back(profile);
    }
    for (fs::directory_iterator entry(profile.parent_path(), error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        if (text_of(entry->path().filename()).starts_with(set_aside_prefix)) {
            doomed.push_back(entry->path());
        }
    }
    if (doomed.empty()) {
        return {};
    }
    std::unique_ptr<QLockFile> lock;
    try {
        lock = take_lock(folder);
    } catch (const BrowserStartError& failed) {
        return Said(sentences::profile_not_deleted, {folder, failed.message()});
    }
    if (!lock || chrome_holds(folder)) {
        return Said(sentences::profile_not_deleted,
                    {folder, Said(sentences::profile_used_elsewhere)});
    }
    for (const fs::path& path : doomed) {
        fs::remove_all(path, error);
        if (error) {
            return Said(sentences::profile_not_deleted, {text_of(path), error.message()});
        }
    }
    return {};
}

ProfileTrouble profile_trouble(const std::string& driver_message) {
    // ChromeDriver's words for a Chrome that another one's profile lock stopped.
    if (driver_message.find("user data directory is already in use") != std::string::npos) {
        return ProfileTrouble::in_use;
    }
    // Chrome's version, or no Chrome at all: nothing of the profile.
    for (const char* other :
         {"only supports Chrome version", "cannot find Chrome binary", "no chrome binary"}) {
        if (driver_message.find(other) != std::string::npos) {
            return ProfileTrouble::none;
        }
    }
    return driver_message.find("session not created") != std::string::npos ? ProfileTrouble::refused
                                                                           : ProfileTrouble::none;
}

}  // namespace tidewren::chrome
