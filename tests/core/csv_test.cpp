// The assignment CSV file: its exact bytes; and the run's files, assignments.csv
// and assignments.ics, replaced all or nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>

#include "csv.h"
#include "ics.h"
#include "output_files.h"
#include "platform/files.h"
#include "support/portable.h"

namespace tidewren {
namespace {

namespace fs = std::filesystem;

const std::string header =
    "\xEF\xBB\xBF"
    "Assignments,Due Date,Days Left,Points,Course Name,Link,Status\r\n";

std::string csv_of(const std::vector<AssignmentRow>& rows) {
    std::ostringstream out;
    write_csv(out, rows);
    return out.str();
}

TEST(WriteCsv, EmptyListWritesTheHeaderAlone) {
    EXPECT_EQ(csv_of({}), header);
}

TEST(WriteCsv, QuotesOnlyWhereNeededAndKeepsEveryRecordSevenFieldsWide) {
    const std::vector<AssignmentRow> rows = {
        {"Essay 1", "Jan 10 at 11:59pm", 3, "9/10 pts", "Biology 101",
         "https://lms.example.edu/courses/42/assignments/55", "Graded"},
        {"Lab, part \"B\"", "Jan 10, 2027 at 11pm", -3, "None", "Café – résumé", std::nullopt},
        {"Two\nlines", "Feb 29 at 12am", 0, "Excused", std::nullopt, "a\rb"},
    };
    EXPECT_EQ(csv_of(rows), header +
                                "Essay 1,Jan 10 at 11:59pm,3,9/10 pts,Biology 101,"
                                "https://lms.example.edu/courses/42/assignments/55,Graded\r\n"
                                "\"Lab, part \"\"B\"\"\",\"Jan 10, 2027 at 11pm\",-3,None,"
                                "Café – résumé,,\r\n"
                                "\"Two\nlines\",Feb 29 at 12am,0,Excused,,\"a\rb\",\r\n");
}

// How spreadsheets then read these cells is csv_calc_test's to show.
TEST(WriteCsv, TextCellsThatLookLikeFormulasStartWithAZeroWidthSpace) {
    const std::string zws = "\xE2\x80\x8B";
    const std::vector<AssignmentRow> rows = {
        {"=HYPERLINK(\"https://x.example\";\"y\")", "Jan 10 at 11:59pm", -3, "-/10 pts", "+1",
         "@x"},
    };
    EXPECT_EQ(csv_of(rows),
              header + "\"" + zws + "=HYPERLINK(\"\"https://x.example\"\";\"\"y\"\")\"," +
                  "Jan 10 at 11:59pm,-3," + zws + "-/10 pts," + zws + "+1," + zws + "@x,\r\n");
}

// Each test runs in a folder of its own, which it leaves afterwards.
class CreateFiles : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = test::make_temporary_folder("tidewren-csv-");
        previous_ = fs::current_path();
        fs::current_path(folder_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }

    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return std::move(bytes).str();
    }
    static void write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Every file in the folder, so a left-over temporary file shows.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static constexpr std::chrono::sys_seconds now_{
        std::chrono::sys_days{std::chrono::year{2026} / 12 / 1}};
    std::size_t create(const std::vector<AssignmentRow>& rows) {
        const CsvOnly csv_only = create_files(rows, term_, now_).csv_only;
        return csv_only.undated + csv_only.dated;
    }
    std::string ics_of(const std::vector<AssignmentRow>& rows) const {
        std::ostringstream out;
        write_ics(out, rows, term_, now_);
        return out.str();
    }

    const std::string term_ = "Fall 2026";
    const std::vector<AssignmentRow> rows_ = {
        {"Essay 1", "Jan 10 at 11:59pm", 3, "-/10 pts", "Biology 101",
         "https://lms.example.edu/courses/1/assignments/2", "", "2027-01-11T07:59:59Z"},
        {"Journal", "", std::nullopt, "-/5 pts", "Biology 101", std::nullopt}};
    const std::vector<std::string> both_ = {"assignments.csv", "assignments.ics"};
    const std::string old_bytes_ = "old file, kept byte for byte\r\n";
    const std::string old_calendar_ = "old calendar, kept byte for byte\r\n";
    fs::path folder_;
    fs::path previous_;
};

TEST_F(CreateFiles, WritesBothFilesInTheWorkingDirectoryAndCountsTheRowsInTheCsvOnly) {
    EXPECT_EQ(create(rows_), 1u);
    EXPECT_EQ(read(folder_ / "assignments.csv"), csv_of(rows_));
    EXPECT_EQ(read(folder_ / "assignments.ics"), ics_of(rows_));
    EXPECT_THAT(read("assignments.ics"), testing::HasSubstr("BEGIN:VEVENT"));
    EXPECT_EQ(files(), both_);
}

TEST_F(CreateFiles, ReplacesExistingFilesInsteadOfAppending) {
    write("assignments.csv", std::string(5000, 'x'));
    write("assignments.ics", std::string(5000, 'x'));
    create(rows_);
    EXPECT_EQ(create({}), 0u);
    EXPECT_EQ(read("assignments.csv"), header);
    EXPECT_EQ(read("assignments.ics"), ics_of({}));
    EXPECT_EQ(files(), both_);
}

// Failing in the first file or only in the second, the run keeps both old files.
TEST_F(CreateFiles, WriteFailingPartWayKeepsBothOldFilesAndLeavesNoTemporary) {
#ifdef _WIN32
    GTEST_SKIP() << "needs a file-size limit (RLIMIT_FSIZE), which Windows does not have";
#else
    const std::size_t csv_size = csv_of(rows_).size();
    const std::size_t ics_size = ics_of(rows_).size();
    ASSERT_LT(csv_size + 16, ics_size);
    for (const rlim_t limit : {rlim_t{64}, static_cast<rlim_t>(csv_size + 8)}) {
        SCOPED_TRACE("files of at most " + std::to_string(limit) + " bytes");
        write("assignments.csv", old_bytes_);
        write("assignments.ics", old_calendar_);

        // A file-size limit makes a write fail after its first bytes, root or not.
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = limit;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        std::string message;
        try {
            create(rows_);
        } catch (const FileWriteError& error) {
            message = error.what();
        }
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous_handler);

        const std::string failed = limit < csv_size ? "assignments.csv" : "assignments.ics";
        EXPECT_THAT(message,
                    testing::HasSubstr("could not write " + failed + " in " + folder_.string()));
        EXPECT_EQ(read("assignments.csv"), old_bytes_);
        EXPECT_EQ(read("assignments.ics"), old_calendar_);
        EXPECT_EQ(files(), both_);
    }
#endif
}

TEST_F(CreateFiles, FailingToReplaceLeavesNoTemporary) {
    // A folder in the file's place cannot be renamed over.
    fs::create_directory("assignments.csv");
    write("assignments.csv/kept", old_bytes_);
    EXPECT_THROW(create(rows_), FileWriteError);
    EXPECT_EQ(read("assignments.csv/kept"), old_bytes_);
    EXPECT_EQ(files(), std::vector<std::string>{"assignments.csv"});
}

// A folder whose name is not in the system's code page, as many students' are.
TEST_F(CreateFiles, WritesInAFolderWhoseNameIsNotAscii) {
    const fs::path inner = folder_ / fs::path(u8"José 小林");
    fs::create_directory(inner);
    fs::current_path(inner);
    create(rows_);
    fs::current_path(folder_);
    EXPECT_EQ(read(inner / "assignments.csv"), csv_of(rows_));
    EXPECT_EQ(read(inner / "assignments.ics"), ics_of(rows_));
}

TEST_F(CreateFiles, ANewFileIsNeverOneThatExists) {
    write("taken", old_bytes_);
    errno = 0;
    std::FILE* file = platform::create_new_file(folder_ / "taken");
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(errno, EEXIST);
    if (file != nullptr) {
        std::fclose(file);
    }
    EXPECT_EQ(read("taken"), old_bytes_);
}

#ifndef _WIN32
// Runs `step` as an ordinary user: as root, in a child that gives up root, since
// permissions do not bind root. Returns the error's text, empty on success.
std::string as_ordinary_user(const std::function<void()>& step) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) {
        return "no pipe";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_ends[0]);
        constexpr uid_t nobody = 65534;
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) {
            ::_exit(2);
        }
        std::string outcome;
        try {
            step();
        } catch (const std::exception& error) {
            outcome = error.what();
        }
        const ssize_t ignored = ::write(pipe_ends[1], outcome.data(), outcome.size());
        static_cast<void>(ignored);
        ::_exit(0);
    }
    ::close(pipe_ends[1]);
    std::string outcome;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
        outcome.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe_ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the child failed, status " + std::to_string(status);
    }
    return outcome;
}

void make_unwritable(const fs::path& path) {
    fs::permissions(path, fs::perms::all, fs::perm_options::remove);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
}

TEST_F(CreateFiles, UnwritableFolderAndFilesKeepTheOldFilesAndSayWhatToDo) {
    write("assignments.csv", old_bytes_);
    write("assignments.ics", old_calendar_);
    for (const char* name : {"assignments.csv", "assignments.ics"}) {
        fs::permissions(name,
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    make_unwritable(folder_);

    EXPECT_THAT(as_ordinary_user([&] { create(rows_); }), testing::HasSubstr("access was denied"));
    EXPECT_EQ(read("assignments.csv"), old_bytes_);
    EXPECT_EQ(read("assignments.ics"), old_calendar_);
    EXPECT_EQ(files(), both_);
}

// A folder that takes no new file but holds both files writable: they are
// rewritten where they are, as a plain write would.
TEST_F(CreateFiles, UnwritableFolderWithWritableFilesWritesThemInPlace) {
    for (const char* name : {"assignments.csv", "assignments.ics"}) {
        write(name, std::string(5000, 'x'));
        fs::permissions(name, fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::others_read | fs::perms::others_write);
    }
    make_unwritable(folder_);

    EXPECT_EQ(as_ordinary_user([&] { create(rows_); }), "");
    EXPECT_EQ(read("assignments.csv"), csv_of(rows_));
    EXPECT_EQ(read("assignments.ics"), ics_of(rows_));
    EXPECT_EQ(files(), both_);
}

// What Submit checks before any browser starts: the same outcomes as
// create_files would meet, with nothing written.
TEST_F(CreateFiles, TheCheckAtSubmitFindsWhatCreateFilesWouldMeetAndWritesNothing) {
    struct Case {
        const char* name;
        std::optional<fs::perms> csv;  // assignments.csv's permissions; nullopt: no file
        std::optional<fs::perms> ics;  // and assignments.ics's
        bool folder_writable;
        const char* error;  // empty: no error
    };
    const fs::perms read_only = fs::perms::owner_read | fs::perms::others_read;
    const fs::perms writable = read_only | fs::perms::owner_write | fs::perms::others_write;
    const Case cases[] = {
        {"writable folder", std::nullopt, std::nullopt, true, ""},
        {"writable folder, read-only files", read_only, read_only, true, ""},
        {"unwritable folder", std::nullopt, std::nullopt, false,
         "could not write assignments.csv in"},
        {"unwritable folder, writable files", writable, writable, false, ""},
        {"unwritable folder, read-only files", read_only, read_only, false, "access was denied"},
        {"unwritable folder, a writable CSV alone", writable, std::nullopt, false,
         "could not write assignments.ics in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::permissions(folder_, fs::perms::all);
        for (const auto& [file, perms] :
             {std::pair{"assignments.csv", c.csv}, std::pair{"assignments.ics", c.ics}}) {
            fs::remove(file);
            if (perms) {
                write(file, old_bytes_);
                fs::permissions(file, *perms);
            }
        }
        if (!c.folder_writable) {
            make_unwritable(folder_);
        }
        const std::vector<std::string> before = files();

        const std::string outcome = as_ordinary_user([] { check_targets(); });

        if (*c.error == '\0') {
            EXPECT_EQ(outcome, "");
        } else {
            EXPECT_THAT(outcome, testing::HasSubstr(c.error));
        }
        EXPECT_EQ(files(), before);
    }
}
#endif  // Folder permissions as these tests set them have no Windows meaning.

TEST_F(CreateFiles, AFolderInEitherFilesPlaceIsFoundAtSubmit) {
    for (const std::string name : {"assignments.csv", "assignments.ics"}) {
        SCOPED_TRACE(name);
        fs::remove_all("assignments.csv");
        fs::remove_all("assignments.ics");
        fs::create_directory(name);
        try {
            check_targets();
            ADD_FAILURE() << "nothing thrown";
        } catch (const FileWriteError& error) {
            EXPECT_THAT(error.what(),
                        testing::HasSubstr("could not write " + name + " in " + folder_.string() +
                                           ": there is a folder of that name there"));
            EXPECT_EQ(error.advice().english(),
                      "Rename or move that folder, then press Submit again");
        }
        EXPECT_EQ(files(), std::vector<std::string>{name});
    }
}

}  // namespace
}  // namespace tidewren
