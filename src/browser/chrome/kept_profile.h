// The Chrome profile kept for the student from run to run, one per LMS, so
// that the LMS's and the sign-in service's cookies stay: where it lives, a
// run's hold on it, and deleting it to sign out.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <QtCore/QString>

#include "browser.h"

class QLockFile;

namespace tidewren::chrome {

// The folder of the profile kept for the LMS at `lms_origin`, in `profiles`
// (by default profiles_folder()), named from the LMS's host and port:
// "canvas.example.edu", "localhost_8443".
std::string kept_profile_folder(const std::string& lms_origin, const QString& profiles = {});

// A run's hold on a kept profile: made if new, the student's alone, and no
// other run's while this one holds it (a lock of ours beside the folder, and
// Chrome's own in it). Never deleted here; the destructor lets it go.
class KeptProfile {
  public:
    // Throws BrowserStartError when another run, or a Chrome, holds the profile,
    // or when its folder cannot be made.
    explicit KeptProfile(std::string folder);
    ~KeptProfile();
    KeptProfile(const KeptProfile&) = delete;
    KeptProfile& operator=(const KeptProfile&) = delete;

    const std::string& folder() const noexcept { return folder_; }
    // Whether a running Chrome holds it, though no other run does: one the
    // student started on it.
    bool held_by_chrome() const;

    // For a profile that Chrome cannot open: moves it aside, its name followed by
    // `now` (local time), and makes a new one in its place. Returns where it went;
    // throws BrowserStartError when it cannot be moved.
    std::string set_aside(std::chrono::system_clock::time_point now);
    // Undoes set_aside: the new profile deleted, the old one back in its place.
    void put_back(const std::string& aside) noexcept;

  private:
    void make_folder();

    std::string folder_;
    std::unique_ptr<QLockFile> lock_;
};

// Another run, or a Chrome, holds the profile in `folder`.
BrowserStartError profile_in_use(const std::string& folder);

// Signing out: deletes the kept profile in `folder` and those set aside from
// it. What could not be done, said; nothing when all went, or nothing was there.
Said forget_kept_profile(const std::string& folder);

// What ChromeDriver's message for a session that did not start says of a
// kept profile it was given.
enum class ProfileTrouble {
    none,    // nothing of the profile: Chrome's version, a missing Chrome
    in_use,  // another Chrome holds it
    refused  // Chrome did not start on it: damaged, or from a newer Chrome
};
ProfileTrouble profile_trouble(const std::string& driver_message);

}  // namespace tidewren::chrome
