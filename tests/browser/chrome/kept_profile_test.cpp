// The profile kept for a student who stays signed in, without a browser: its
// place per LMS, a run's hold on it against another run and a Chrome, Chrome's
// stale lock after a kill, a damaged one set aside, and signing out.
#include "kept_profile.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QtCore/QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/cases.h"
#include "support/environment.h"
#include "support/portable.h"

// Checks the folder that keeps a student's Chrome sign-in between runs, using real folders, lock
// files and short-lived processes in place of a browser. Parameterized tests first pin how an
// address and the environment become a folder path. KeptProfileTest then gives each test a fresh
// base folder, and its take() turns the attempt to hold the profile into an error code, so a test
// can ask repeatedly whether the profile is free. Holder supplies the process, and host_name() the
// computer, that a lock can name. The last tests feed driver messages to the classifier of profile
// trouble.
extern char** environ;

namespace tidewren::chrome {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// ---- Where it lives ----

struct Place : test::NamedCase {
    std::string lms;
    std::string folder;  // under the profiles folder
};

class KeptProfilePlaceTest : public testing::TestWithParam<Place> {};

// The profiles folder is passed in, so the expected path is the same on any machine.
TEST_P(KeptProfilePlaceTest, OneFolderPerLmsNamedFromItsHostAndPort) {
    EXPECT_EQ(kept_profile_folder(GetParam().lms, "/data/tidewren/profiles"),
              "/data/tidewren/profiles/" + GetParam().folder);
}

// Path and letter case must not split one LMS into two profiles. A port is joined by an
// underscore. For "[::1]:9443" the brackets go and colons become underscores: "::1" gives "__1",
// then "_9443" follows. Text without a host falls back to the fixed name "lms".
INSTANTIATE_TEST_SUITE_P(
    Lms, KeptProfilePlaceTest,
    testing::Values(
        Place{{"host"}, "https://canvas.example.edu", "canvas.example.edu"},
        Place{{"path_and_case"}, "https://Canvas.Example.EDU/courses/", "canvas.example.edu"},
        Place{{"port"}, "https://localhost:8443", "localhost_8443"},
        Place{{"ipv6"}, "https://[::1]:9443", "__1_9443"},
        Place{{"no_host"}, "not an address", "lms"}),
    test::by_name);

struct DataHome : test::NamedCase {
    // nullopt and "" are separate cases: the variable missing, and the variable present but empty.
    std::optional<std::string> xdg_data_home;  // relative to the test's folder when set
    std::string profiles;                      // relative to the test's folder
};

class KeptProfileDataHomeTest : public testing::TestWithParam<DataHome> {};

// The student's application data, by the XDG rules; a relative XDG_DATA_HOME
// is ignored.
TEST_P(KeptProfileDataHomeTest, ProfilesAreInTheStudentsApplicationData) {
    const fs::path folder = test::make_temporary_folder("tidewren-data-home-");
    test::ScopedEnvironment environment;
    environment.set("HOME", folder.string() + "/home");
    std::optional<std::string> xdg = GetParam().xdg_data_home;
    // Only a value meant to be absolute gets the test's folder in front, so "/data" becomes the
    // folder's own "/data". The value "data" has to stay relative, since being relative is what
    // its row tests.
    if (xdg && xdg->starts_with('/')) {
        xdg = folder.string() + *xdg;
    }
    environment.set("XDG_DATA_HOME", xdg ? xdg->c_str() : nullptr);
    EXPECT_EQ(kept_profile_folder("https://canvas.example.edu"),
              folder.string() + GetParam().profiles + "/tidewren/profiles/canvas.example.edu");
    fs::remove_all(folder);
}

// Only the absolute value is followed; the other three rows fall back to .local/share under HOME.
INSTANTIATE_TEST_SUITE_P(Environment, KeptProfileDataHomeTest,
                         testing::Values(DataHome{{"xdg_data_home"}, "/data", "/data"},
                                         DataHome{{"unset"}, std::nullopt, "/home/.local/share"},
                                         DataHome{{"empty"}, "", "/home/.local/share"},
                                         DataHome{{"relative"}, "data", "/home/.local/share"}),
                         test::by_name);

// ---- A run's hold on it ----

std::string host_name() {
    // Zero-filled, and the call is given one byte less than the size, so the name ends in a null
    // even if it fills all the space offered.
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

// A process whose command line names `folder`, as a Chrome on that profile's does.
class Holder {
  public:
    explicit Holder(const std::string& folder) {
        // After "-c" and its command, the shell takes the next argument as $0. The folder
        // therefore stands in the argument list without changing what is run.
        std::vector<std::string> args = {"/bin/sh", "-c", "sleep 30", folder};
        std::vector<char*> argv;
        // By reference, because the pointers must lead into the strings in args, which outlive the
        // spawn call; pointers into loop copies would dangle.
        for (auto& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        // posix_spawn returns an error number and leaves the pid unspecified on failure. Zero
        // keeps end() from signalling a process that is not ours.
        if (::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            pid_ = 0;
        }
    }
    ~Holder() { end(); }
    // Two copies would both kill and wait for one pid, and the second could hit a process that had
    // since been given the same number.
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    pid_t pid() const { return pid_; }
    // Waiting after the kill matters: an unreaped child still occupies its pid and would look
    // alive to a lock check. Zeroing pid_ makes a second call, such as the destructor's after a
    // test ended the process itself, do nothing.
    void end() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            pid_ = 0;
        }
    }

  private:
    pid_t pid_ = 0;
};

class KeptProfileTest : public testing::Test {
  protected:
    void SetUp() override {
        base_ = test::make_temporary_folder("tidewren-kept-");
        // Only the base folder exists at this point; the profile and its parent are left for the
        // code under test, or a helper, to make.
        folder_ = (base_ / "profiles" / "lms.test").string();
    }
    void TearDown() override { fs::remove_all(base_); }

    // The code of the error that taking the profile throws; empty when it is taken.
    std::string take() {
        try {
            // The hold lasts only for this block, so a successful take() leaves the profile free
            // again.
            KeptProfile profile(folder_);
            return {};
        } catch (const BrowserStartError& error) {
            error_ = error.what();
            return error.code();
        }
    }
    void chrome_lock(const std::string& names) {
        // The link's target is just text of the form host-pid and names no real file. Creating a
        // link fails where one already exists, so an old lock has to be gone before this is called
        // again.
        fs::create_directories(folder_);
        fs::create_symlink(names, folder_ + "/SingletonLock");
    }

    fs::path base_;
    std::string folder_;
    // Message of the last failed take(); a later success does not clear it.
    std::string error_;
};

TEST_F(KeptProfileTest, ANewProfileIsTheStudentsAloneAndStaysAfterTheRun) {
    {
        KeptProfile profile(folder_);
        EXPECT_EQ(profile.folder(), folder_);
        ASSERT_TRUE(fs::is_directory(folder_));
        // The mask leaves out the set-id and sticky bits, so exactly 0700 is compared.
        EXPECT_EQ(fs::status(folder_).permissions() & fs::perms::all, fs::perms::owner_all);
        std::ofstream(folder_ + "/Cookies") << "kept";
    }
    // Made open to others meanwhile: taken again, it is the student's alone again.
    fs::permissions(folder_, fs::perms::all);
    KeptProfile again(folder_);
    EXPECT_EQ(fs::status(folder_).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(folder_ + "/Cookies")) << "the profile was not kept";
}

TEST_F(KeptProfileTest, ASecondRunIsToldTheProfileIsInUseUntilTheFirstLetsItGo) {
    {
        KeptProfile first(folder_);
        // The first hold belongs to this same process, so the lock must refuse a second taker even
        // there.
        EXPECT_EQ(take(), "profile in use");
        EXPECT_THAT(error_, HasSubstr("is in use by another Tidewren run"));
        EXPECT_THAT(error_, HasSubstr(folder_));
        EXPECT_THAT(error_, HasSubstr("then press Submit again"));
    }
    EXPECT_EQ(take(), "");
}

// Chrome's own lock names the host and the process: a live Chrome on the
// profile holds it; a lock whose process is gone (a run killed with its
// Chrome) or is another program blocks nothing, and goes.
TEST_F(KeptProfileTest, ChromesLockHoldsTheProfileOnlyWhileItsChromeRuns) {
    Holder chrome(folder_);
    // With pid 0 the lock would name no process of ours and the checks below would prove nothing.
    ASSERT_GT(chrome.pid(), 0);
    chrome_lock(host_name() + "-" + std::to_string(chrome.pid()));
    EXPECT_EQ(take(), "profile in use");
    // A refusal must leave the live Chrome's lock in place. is_symlink looks at the link itself;
    // exists() would follow it to a target that is not there and say false.
    EXPECT_TRUE(fs::is_symlink(folder_ + "/SingletonLock"));

    chrome.end();
    EXPECT_EQ(take(), "") << "a dead Chrome's lock blocked the run";
    EXPECT_FALSE(fs::is_symlink(folder_ + "/SingletonLock"));

    // This test's own process is alive, but its command line does not name the folder. A living
    // pid alone is thus not enough to hold the profile.
    chrome_lock(host_name() + "-" + std::to_string(::getpid()));
    EXPECT_EQ(take(), "") << "a process that is no Chrome of this profile held it";

    fs::remove(folder_ + "/SingletonLock");
    // A pid of another host cannot be looked up here, so the lock counts as held.
    chrome_lock("another-computer-4242");
    EXPECT_EQ(take(), "profile in use") << "a Chrome on another computer sharing the home";
}

// Tidewren killed mid-run leaves its lock naming a process that is gone.
TEST_F(KeptProfileTest, OurLockOfARunThatDiedBlocksNothing) {
    Holder dead(folder_);
    // Copied before end(), which sets the holder's pid to zero.
    const pid_t pid = dead.pid();
    dead.end();
    fs::create_directories(base_ / "profiles");
    // The lock is a file beside the profile folder, not in it, with three lines: pid, program name
    // and host.
    std::ofstream(folder_ + ".lock") << pid << "\nkept_profile_tests\n" << host_name() << "\n";
    EXPECT_EQ(take(), "");
}

TEST_F(KeptProfileTest, ADamagedProfileIsSetAsideByDateAndCanBePutBack) {
    KeptProfile profile(folder_);
    std::ofstream(folder_ + "/Local State") << "damaged";
    // A fixed time makes the name predictable. Noon UTC on 18 December lies in December 2026 in
    // every time zone, so the prefix "202612" holds wherever the test runs.
    const auto when =
        std::chrono::sys_days(std::chrono::year(2026) / 12 / 18) + std::chrono::hours(12);

    const std::string aside = profile.set_aside(when);

    EXPECT_THAT(aside, StartsWith(folder_ + "-set-aside-202612"));
    EXPECT_TRUE(fs::exists(aside + "/Local State"));
    // The damaged folder is replaced at once by an empty, private one, so the run can go on under
    // the same hold.
    ASSERT_TRUE(fs::is_directory(folder_));
    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(folder_), {}), IsEmpty());
    EXPECT_EQ(fs::status(folder_).permissions() & fs::perms::all, fs::perms::owner_all);

    // The fresh folder already stands at the old place, so putting back has to replace it.
    profile.put_back(aside);
    EXPECT_TRUE(fs::exists(folder_ + "/Local State"));
    EXPECT_FALSE(fs::exists(aside));
}

// ---- Signing out ----

TEST_F(KeptProfileTest, SigningOutDeletesTheProfileAndThoseSetAsideOfThisLmsOnly) {
    const std::string other = (base_ / "profiles" / "other.example.edu").string();
    fs::create_directories(other);
    {
        KeptProfile profile(folder_);
        // Leaves two folders for this LMS, the one set aside and the fresh one; both must go.
        profile.set_aside(std::chrono::system_clock::now());
        std::ofstream(folder_ + "/Cookies") << "signed in";
    }

    EXPECT_TRUE(forget_kept_profile(folder_).empty());

    std::vector<std::string> left;
    // Listing the whole parent also catches a lock file left behind, which a check of the profile
    // folder alone would miss.
    for (const auto& entry : fs::directory_iterator(base_ / "profiles")) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(left, testing::UnorderedElementsAre("other.example.edu"));
    EXPECT_TRUE(forget_kept_profile(folder_).empty()) << "nothing there, nothing to say";
}

TEST_F(KeptProfileTest, AProfileInUseIsNotDeletedAndTheStudentIsTold) {
    KeptProfile running(folder_);
    std::ofstream(folder_ + "/Cookies") << "signed in";

    const Said said = forget_kept_profile(folder_);

    EXPECT_THAT(said.english(), HasSubstr("could not delete the Chrome profile"));
    EXPECT_THAT(said.english(), HasSubstr("another Tidewren run or its Chrome window uses it"));
    // The refusal comes before any deletion, so the sign-in is still whole.
    EXPECT_TRUE(fs::exists(folder_ + "/Cookies"));
}

// ---- What ChromeDriver says of it ----

struct Trouble : test::NamedCase {
    std::string message;
    ProfileTrouble trouble;
};

class ProfileTroubleTest : public testing::TestWithParam<Trouble> {};

TEST_P(ProfileTroubleTest, TheDriversWordsTellADamagedProfileFromOtherFailures) {
    EXPECT_EQ(profile_trouble(GetParam().message), GetParam().trouble);
}

// "session not created" opens messages of all three outcomes, so that prefix cannot decide. A
// version mismatch is a failed start too, yet it says nothing against the profile and gives none.
INSTANTIATE_TEST_SUITE_P(
    Driver, ProfileTroubleTest,
    testing::Values(
        Trouble{{"failed_to_start"},
                "session not created: Chrome failed to start: exited normally.\n"
                "  (session not created: DevToolsActivePort file doesn't exist)",
                ProfileTrouble::refused},
        Trouble{{"instance_exited"},
                "session not created: Chrome instance exited",
                ProfileTrouble::refused},
        Trouble{{"in_use"},
                "session not created: probably user data directory is already in use, please "
                "specify a unique value for --user-data-dir argument, or don't use "
                "--user-data-dir",
                ProfileTrouble::in_use},
        Trouble{{"other_version"},
                "session not created: This version of ChromeDriver only supports Chrome "
                "version 120\nCurrent browser version is 156.0.8078.149",
                ProfileTrouble::none},
        Trouble{{"no_chrome"}, "unknown error: cannot find Chrome binary", ProfileTrouble::none},
        Trouble{{"other"}, "unknown error: net::ERR_CONNECTION_REFUSED", ProfileTrouble::none}),
    test::by_name);

}  // namespace
}  // namespace tidewren::chrome
