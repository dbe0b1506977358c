// The run's two files as a pair: replaced together or put back, never written
// through a link, and written by one run at a time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "csv.h"
#include "ics.h"
#include "output_files.h"
#include "platform/files.h"
#include "support/portable.h"

namespace tidewren {
namespace {

namespace fs = std::filesystem;

// Sets or clears the immutable flag (chattr +i) of a file or folder: nothing
// may then replace, remove or add to it, root included. False where the system
// or the process's rights do not allow it.
bool set_immutable(const fs::path& path, bool immutable) {
#ifdef __linux__
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
#else
    static_cast<void>(path);
    static_cast<void>(immutable);
    return false;
#endif
}

// Each test runs in a folder of its own, which it leaves afterwards.
class OutputFiles : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = test::make_temporary_folder("tidewren-pair-");
        previous_ = fs::current_path();
        fs::current_path(folder_);
    }
    void TearDown() override {
        for (const fs::path& path : immutable_) {
            set_immutable(path, false);
        }
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }

    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Every name in the run's folder, hidden ones included: a temporary file,
    // a kept earlier file or a lock file left behind shows.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_ / "run")) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // The run's folder, inside the test's, so that a file "elsewhere" can be beside it.
    void enter_run_folder() {
        fs::create_directory(folder_ / "run");
        fs::current_path(folder_ / "run");
    }
    bool make_immutable(const fs::path& path) {
        if (!set_immutable(path, true)) {
            return false;
        }
        immutable_.push_back(fs::absolute(path));
        return true;
    }

    std::vector<OutputFile> pair(const std::string& which) const {
        return {{csv_file_name, "csv of " + which}, {calendar_file_name, "calendar of " + which}};
    }

    static constexpr std::chrono::sys_seconds now_{
        std::chrono::sys_days{std::chrono::year{2026} / 12 / 1}};
    const std::string term_ = "Fall 2026";
    const std::vector<AssignmentRow> rows_ = {
        {"Essay 1", "Jan 10 at 11:59pm", 3, "-/10 pts", "Biology 101",
         "https://lms.example.edu/courses/1/assignments/2", "", "2027-01-11T07:59:59Z"}};
    std::string ics_of(const std::vector<AssignmentRow>& rows) const {
        std::ostringstream out;
        write_ics(out, rows, term_, now_);
        return out.str();
    }
    const std::string old_csv_ = "old file, kept byte for byte\r\n";
    const std::string old_ics_ = "old calendar, kept byte for byte\r\n";
    fs::path folder_;
    fs::path previous_;
    std::vector<fs::path> immutable_;
};

// ---- The second file cannot be replaced ----

struct SecondRefused {
    const char* name;
    bool earlier_csv;  // whether there is an assignments.csv before the run
    bool immutable;    // the calendar immutable; else a folder of its name appears mid-run
    const char* reason;
};

class SecondFileRefused : public OutputFiles, public testing::WithParamInterface<SecondRefused> {};

// The run meets the fault where it met it on students' computers, between the
// two files; the first then is as it was, byte for byte, or absent as it was.
TEST_P(SecondFileRefused, PutsTheFirstBackAndSaysSoTruly) {
    const SecondRefused& c = GetParam();
    enter_run_folder();
    if (c.earlier_csv) {
        write(csv_file_name, old_csv_);
    }
    write(calendar_file_name, old_ics_);
    ReplaceSeams seams;
    if (c.immutable) {
        if (!make_immutable(calendar_file_name)) {
            GTEST_SKIP() << "this process may not make a file immutable (chattr +i)";
        }
    } else {
        seams.after_replacing = [](const std::string&) {
            fs::remove(calendar_file_name);
            fs::create_directory(calendar_file_name);
            write(fs::path(calendar_file_name) / "kept", "a file in the folder");
        };
    }
    const std::vector<std::string> before = files();

    try {
        replace_files({{csv_file_name, create_csv(rows_)}, {calendar_file_name, ics_of(rows_)}},
                      seams);
        FAIL() << "nothing thrown";
    } catch (const FileWriteError& error) {
        EXPECT_EQ(error.message().english(), std::string("could not write assignments.ics in ") +
                                                 (folder_ / "run").string() + ": " + c.reason);
        EXPECT_TRUE(error.earlier_files_kept());
    }
    if (c.earlier_csv) {
        EXPECT_EQ(read(csv_file_name), old_csv_);
    } else {
        EXPECT_FALSE(fs::exists(csv_file_name));
    }
    EXPECT_EQ(files(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SecondFileRefused,
    testing::Values(
        SecondRefused{"ImmutableCalendar", true, true, "access was denied."},
        SecondRefused{"ImmutableCalendarNoEarlierCsv", false, true, "access was denied."},
        SecondRefused{"FolderAppearsMidRun", true, false, "there is a folder of that name there."},
        SecondRefused{"FolderAppearsMidRunNoEarlierCsv", false, false,
                      "there is a folder of that name there."}),
    [](const testing::TestParamInfo<SecondRefused>& row) { return row.param.name; });

// Putting back can fail as well: the error says which file is no longer the
// earlier one, the earlier files are not said to be kept, and nothing the run
// made is left behind.
TEST_F(OutputFiles, AFirstFileThatCannotBePutBackIsSaidAndNothingIsLeftBehind) {
    enter_run_folder();
    write(csv_file_name, old_csv_);
    write(calendar_file_name, old_ics_);
    ReplaceSeams seams;
    seams.after_replacing = [](const std::string&) {
        for (const char* name : {csv_file_name, calendar_file_name}) {
            fs::remove(name);
            fs::create_directory(name);
            write(fs::path(name) / "kept", "a file in the folder");
        }
    };

    try {
        replace_files(pair("this run"), seams);
        FAIL() << "nothing thrown";
    } catch (const FileWriteError& error) {
        EXPECT_EQ(error.message().english(),
                  "could not write assignments.ics in " + (folder_ / "run").string() +
                      ": there is a folder of that name there. assignments.csv is no longer the "
                      "earlier one, and Tidewren could not put the earlier one back: there is a "
                      "folder of that name there.");
        EXPECT_FALSE(error.earlier_files_kept());
    }
    EXPECT_EQ(files(), (std::vector<std::string>{csv_file_name, calendar_file_name}));
}

// ---- Links ----

#ifndef _WIN32  // Making symbolic links takes a privilege on Windows.

class LinkInPlace : public OutputFiles, public testing::WithParamInterface<const char*> {
  protected:
    // The file named GetParam() a link to a file outside the run's folder.
    void link_elsewhere() {
        write(csv_file_name, old_csv_);
        write(calendar_file_name, old_ics_);
        write(elsewhere(), "a file elsewhere, not the run's\r\n");
        fs::remove(GetParam());
        fs::create_symlink(elsewhere(), GetParam());
    }
    fs::path elsewhere() const { return folder_ / "elsewhere"; }
};

TEST_P(LinkInPlace, IsReplacedByTheFileAndWhatItLedToIsUntouched) {
    enter_run_folder();
    link_elsewhere();

    create_files(rows_, term_, now_);

    EXPECT_FALSE(fs::is_symlink(GetParam()));
    EXPECT_EQ(read(csv_file_name), create_csv(rows_));
    EXPECT_EQ(read(calendar_file_name), ics_of(rows_));
    EXPECT_EQ(read(elsewhere()), "a file elsewhere, not the run's\r\n");
    EXPECT_EQ(files(), (std::vector<std::string>{csv_file_name, calendar_file_name}));
}

// A folder that takes no new file leaves only writing in place, which would
// write through the link: the run says so at Submit and at the end, and writes
// nothing. An immutable folder refuses new files to root as well.
TEST_P(LinkInPlace, InAFolderThatTakesNoNewFileIsSaidAndNothingIsWritten) {
    enter_run_folder();
    link_elsewhere();
    if (!make_immutable(folder_ / "run")) {
        GTEST_SKIP() << "this process may not make a folder immutable (chattr +i)";
    }
    const std::string said = std::string("could not write ") + GetParam() + " in " +
                             (folder_ / "run").string() +
                             ": it is a link to a file elsewhere, and the folder takes no new "
                             "file to put in its place.";

    for (const bool at_submit : {true, false}) {
        SCOPED_TRACE(at_submit ? "check_targets" : "create_files");
        try {
            if (at_submit) {
                check_targets();
            } else {
                create_files(rows_, term_, now_);
            }
            ADD_FAILURE() << "nothing thrown";
        } catch (const FileWriteError& error) {
            EXPECT_EQ(error.message().english(), said);
            EXPECT_THAT(error.advice().english(), testing::HasSubstr("Replace the link"));
            EXPECT_TRUE(error.earlier_files_kept());
        }
        EXPECT_EQ(read(elsewhere()), "a file elsewhere, not the run's\r\n");
        EXPECT_EQ(read(csv_file_name), std::string(GetParam()) == csv_file_name
                                           ? "a file elsewhere, not the run's\r\n"
                                           : old_csv_);
        EXPECT_EQ(files(), (std::vector<std::string>{csv_file_name, calendar_file_name}));
    }
}

INSTANTIATE_TEST_SUITE_P(EitherFile, LinkInPlace,
                         testing::Values(csv_file_name, calendar_file_name),
                         [](const testing::TestParamInfo<const char*>& row) {
                             return std::string(row.param) == csv_file_name ? "Csv" : "Calendar";
                         });

// The same folder with both files as files: they are rewritten where they are.
TEST_F(OutputFiles, AFolderThatTakesNoNewFileHasItsFilesRewrittenInPlace) {
    enter_run_folder();
    write(csv_file_name, old_csv_);
    write(calendar_file_name, old_ics_);
    if (!make_immutable(folder_ / "run")) {
        GTEST_SKIP() << "this process may not make a folder immutable (chattr +i)";
    }
    check_targets();
    create_files(rows_, term_, now_);
    EXPECT_EQ(read(csv_file_name), create_csv(rows_));
    EXPECT_EQ(read(calendar_file_name), ics_of(rows_));
    EXPECT_EQ(files(), (std::vector<std::string>{csv_file_name, calendar_file_name}));
}

#ifdef __linux__
// Rewriting in place, the calendar fails part-way (a file-size limit binds root
// too): the CSV already rewritten gets its earlier bytes back, and so does the
// calendar.
TEST_F(OutputFiles, AFolderThatTakesNoNewFileGetsBothFilesBackWhenTheSecondFailsPartWay) {
    enter_run_folder();
    write(csv_file_name, old_csv_);
    write(calendar_file_name, old_ics_);
    if (!make_immutable(folder_ / "run")) {
        GTEST_SKIP() << "this process may not make a folder immutable (chattr +i)";
    }
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    bool kept = false;
    try {
        replace_files(
            {{csv_file_name, std::string(100, 'c')}, {calendar_file_name, std::string(400, 'i')}});
    } catch (const FileWriteError& error) {
        message = error.what();
        kept = error.earlier_files_kept();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous_handler);

    EXPECT_THAT(message, testing::HasSubstr("could not write assignments.ics in " +
                                            (folder_ / "run").string() + ": "));
    EXPECT_TRUE(kept);
    EXPECT_EQ(read(csv_file_name), old_csv_);
    EXPECT_EQ(read(calendar_file_name), old_ics_);
    EXPECT_EQ(files(), (std::vector<std::string>{csv_file_name, calendar_file_name}));
}
#endif

#endif

// ---- Two runs in one folder ----

TEST_F(OutputFiles, ARunWaitsForAnotherThatIsWritingAndThenWrites) {
    enter_run_folder();
    platform::FolderLock other;
    ASSERT_FALSE(other.try_lock(fs::current_path()));
    std::atomic<bool> released = false;
    std::thread other_run([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        released = true;
        other.release();
    });

    create_files(rows_, term_, now_);
    const bool written_after_release = released;
    other_run.join();

    EXPECT_TRUE(written_after_release);
    EXPECT_EQ(read(csv_file_name), create_csv(rows_));
    EXPECT_EQ(files(), (std::vector<std::string>{csv_file_name, calendar_file_name}));
}

TEST_F(OutputFiles, ARunThatWaitedLongEnoughForAnotherSaysSoAndWritesNothing) {
    enter_run_folder();
    write(csv_file_name, old_csv_);
    write(calendar_file_name, old_ics_);
    platform::FolderLock other;
    ASSERT_FALSE(other.try_lock(fs::current_path()));

    try {
        replace_files(pair("this run"), {std::chrono::milliseconds(200)});
        FAIL() << "nothing thrown";
    } catch (const FileWriteError& error) {
        EXPECT_EQ(error.message().english(), "could not write assignments.csv in " +
                                                 (folder_ / "run").string() +
                                                 ": another Tidewren is writing its files there.");
        EXPECT_EQ(error.advice().english(), "Wait until it has finished, then press Submit again");
        // The files may be the other run's by now: not said to be the earlier ones.
        EXPECT_FALSE(error.earlier_files_kept());
    }
    EXPECT_EQ(read(csv_file_name), old_csv_);
    EXPECT_EQ(read(calendar_file_name), old_ics_);
}

// Two runs at once, as the hostile run forced them: the first pauses between
// its two files, and the second starts then. The folder ends with the pair of
// one of them, never one of each.
TEST_F(OutputFiles, ASecondRunStartingBetweenTheFirstsFilesLeavesThePairOfOne) {
    enter_run_folder();
    std::promise<void> between;
    ReplaceSeams pausing;
    pausing.after_replacing = [&between](const std::string&) {
        between.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    std::thread first([&] { replace_files(pair("first"), pausing); });
    between.get_future().wait();
    replace_files(pair("second"));
    first.join();

    const std::string csv = read(csv_file_name);
    ASSERT_EQ(csv.rfind("csv of ", 0), 0u);
    EXPECT_EQ(read(calendar_file_name), "calendar of " + csv.substr(7));
    EXPECT_EQ(files(), (std::vector<std::string>{csv_file_name, calendar_file_name}));
}

}  // namespace
}  // namespace tidewren
