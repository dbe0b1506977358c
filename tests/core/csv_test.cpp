// The assignment CSV file: its exact bytes, and replacing it all or nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>

#include "csv.h"
#include "platform/files.h"
#include "support/portable.h"

namespace tidewren {
namespace {

namespace fs = std::filesystem;

const std::string header =
    "\xEF\xBB\xBF"
    "Assignments,Due Date,Days Left,Points,Course Name,Link\r\n";

std::string csv_of(const std::vector<AssignmentRow>& rows) {
    std::ostringstream out;
    write_csv(out, rows);
    return out.str();
}

TEST(WriteCsv, EmptyListWritesTheHeaderAlone) {
    EXPECT_EQ(csv_of({}), header);
}

TEST(WriteCsv, QuotesOnlyWhereNeededAndKeepsEveryRecordSixFieldsWide) {
    const std::vector<AssignmentRow> rows = {
        {"Essay 1", "Jan 10 at 11:59pm", 3, "9/10 pts", "Biology 101",
         "https://lms.example.edu/courses/42/assignments/55"},
        {"Lab, part \"B\"", "Jan 10, 2027 at 11pm", -3, "None", "Café – résumé", std::nullopt},
        {"Two\nlines", "Feb 29 at 12am", 0, "Excused", std::nullopt, "a\rb"},
    };
    EXPECT_EQ(csv_of(rows), header +
                                "Essay 1,Jan 10 at 11:59pm,3,9/10 pts,Biology 101,"
                                "https://lms.example.edu/courses/42/assignments/55\r\n"
                                "\"Lab, part \"\"B\"\"\",\"Jan 10, 2027 at 11pm\",-3,None,"
                                "Café – résumé,\r\n"
                                "\"Two\nlines\",Feb 29 at 12am,0,Excused,,\"a\rb\"\r\n");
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
                  "Jan 10 at 11:59pm,-3," + zws + "-/10 pts," + zws + "+1," + zws + "@x\r\n");
}

// Each test runs in a folder of its own, which it leaves afterwards.
class CreateCsv : public testing::Test {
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

    const std::vector<AssignmentRow> rows_ = {
        {"Essay 1", "Jan 10 at 11:59pm", 3, "-/10 pts", "Biology 101", std::nullopt}};
    const std::string old_bytes_ = "old file, kept byte for byte\r\n";
    fs::path folder_;
    fs::path previous_;
};

TEST_F(CreateCsv, WritesTheFileInTheWorkingDirectory) {
    create_csv(rows_);
    EXPECT_EQ(read(folder_ / "assignments.csv"), csv_of(rows_));
    EXPECT_EQ(files(), std::vector<std::string>{"assignments.csv"});
}

TEST_F(CreateCsv, ReplacesAnExistingFileInsteadOfAppending) {
    write("assignments.csv", std::string(5000, 'x'));
    create_csv(rows_);
    create_csv({});
    EXPECT_EQ(read("assignments.csv"), header);
    EXPECT_EQ(files(), std::vector<std::string>{"assignments.csv"});
}

TEST_F(CreateCsv, WriteFailingPartWayKeepsTheOldFileAndLeavesNoTemporary) {
#ifdef _WIN32
    GTEST_SKIP() << "needs a file-size limit (RLIMIT_FSIZE), which Windows does not have";
#else
    write("assignments.csv", old_bytes_);
    std::vector<AssignmentRow> many(200, rows_.front());

    // A file-size limit makes the write fail after its first bytes, root or not.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string message;
    try {
        create_csv(many);
    } catch (const CsvWriteError& error) {
        message = error.what();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous_handler);

    EXPECT_NE(message, "");
    EXPECT_NE(message.find("could not write assignments.csv in " + folder_.string()),
              std::string::npos)
        << message;
    EXPECT_EQ(read("assignments.csv"), old_bytes_);
    EXPECT_EQ(files(), std::vector<std::string>{"assignments.csv"});
#endif
}

TEST_F(CreateCsv, FailingToReplaceLeavesNoTemporary) {
    // A folder in the file's place cannot be renamed over.
    fs::create_directory("assignments.csv");
    write("assignments.csv/kept", old_bytes_);
    EXPECT_THROW(create_csv(rows_), CsvWriteError);
    EXPECT_EQ(read("assignments.csv/kept"), old_bytes_);
    EXPECT_EQ(files(), std::vector<std::string>{"assignments.csv"});
}

// A folder whose name is not in the system's code page, as many students' are.
TEST_F(CreateCsv, WritesInAFolderWhoseNameIsNotAscii) {
    const fs::path inner = folder_ / fs::path(u8"José 小林");
    fs::create_directory(inner);
    fs::current_path(inner);
    create_csv(rows_);
    fs::current_path(folder_);
    EXPECT_EQ(read(inner / "assignments.csv"), csv_of(rows_));
}

TEST_F(CreateCsv, ANewFileIsNeverOneThatExists) {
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

TEST_F(CreateCsv, UnwritableFolderAndFileKeepTheOldFileAndSayWhatToDo) {
    write("assignments.csv", old_bytes_);
    fs::permissions("assignments.csv", fs::perms::all, fs::perm_options::remove);
    fs::permissions("assignments.csv",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder_, fs::perms::all, fs::perm_options::remove);
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec |
                                 fs::perms::others_read | fs::perms::others_exec);

    EXPECT_THAT(as_ordinary_user([&] { create_csv(rows_); }),
                testing::HasSubstr("access was denied"));
    EXPECT_EQ(read("assignments.csv"), old_bytes_);
    EXPECT_EQ(files(), std::vector<std::string>{"assignments.csv"});
}

// A folder that takes no new file but holds a writable assignments.csv: the
// file is rewritten where it is, as a plain write would.
TEST_F(CreateCsv, UnwritableFolderWithAWritableFileWritesItInPlace) {
    write("assignments.csv", std::string(5000, 'x'));
    fs::permissions("assignments.csv", fs::perms::all, fs::perm_options::remove);
    fs::permissions("assignments.csv", fs::perms::owner_read | fs::perms::owner_write |
                                           fs::perms::others_read | fs::perms::others_write);
    fs::permissions(folder_, fs::perms::all, fs::perm_options::remove);
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec |
                                 fs::perms::others_read | fs::perms::others_exec);

    EXPECT_EQ(as_ordinary_user([&] { create_csv(rows_); }), "");
    EXPECT_EQ(read("assignments.csv"), csv_of(rows_));
    EXPECT_EQ(files(), std::vector<std::string>{"assignments.csv"});
}

// What Submit checks before any browser starts: the same outcomes as create_csv
// would meet, with nothing written.
TEST_F(CreateCsv, TheCheckAtSubmitFindsWhatCreateCsvWouldMeetAndWritesNothing) {
    struct Case {
        const char* name;
        std::optional<fs::perms> file;  // assignments.csv's permissions; nullopt: no file
        bool folder_writable;
        const char* error;  // empty: no error
    };
    const fs::perms read_only = fs::perms::owner_read | fs::perms::others_read;
    const fs::perms writable = read_only | fs::perms::owner_write | fs::perms::others_write;
    const Case cases[] = {
        {"writable folder", std::nullopt, true, ""},
        {"writable folder, read-only file", read_only, true, ""},
        {"unwritable folder", std::nullopt, false, "access was denied"},
        {"unwritable folder, writable file", writable, false, ""},
        {"unwritable folder, read-only file", read_only, false, "access was denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::permissions(folder_, fs::perms::all);
        fs::remove("assignments.csv");
        if (c.file) {
            write("assignments.csv", old_bytes_);
            fs::permissions("assignments.csv", *c.file);
        }
        if (!c.folder_writable) {
            fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
        }
        const std::vector<std::string> before = files();

        const std::string outcome = as_ordinary_user([] { check_csv_target(); });

        if (*c.error == '\0') {
            EXPECT_EQ(outcome, "");
        } else {
            EXPECT_THAT(outcome, testing::HasSubstr(c.error));
        }
        EXPECT_EQ(files(), before);
        if (c.file) {
            EXPECT_EQ(read("assignments.csv"), old_bytes_);
        }
    }
}
#endif  // Folder permissions as these tests set them have no Windows meaning.

TEST_F(CreateCsv, AFolderInTheFilesPlaceIsFoundAtSubmit) {
    fs::create_directory("assignments.csv");
    try {
        check_csv_target();
        ADD_FAILURE() << "nothing thrown";
    } catch (const CsvWriteError& error) {
        EXPECT_THAT(error.what(),
                    testing::HasSubstr("could not write assignments.csv in " + folder_.string() +
                                       ": there is a folder of that name there"));
        EXPECT_EQ(error.advice().english(), "Rename or move that folder, then press Submit again");
    }
    EXPECT_EQ(files(), std::vector<std::string>{"assignments.csv"});
}

}  // namespace
}  // namespace tidewren
