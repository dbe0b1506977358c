// The driver's processes live no longer than the program, however it ends, and
// ending them never touches a process that is not theirs.
#ifndef _WIN32
#include <signal.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <QtCore/QProcess>

#include "driver_process.h"
#include "leftovers.h"
#include "sentences.h"
#include "support/portable.h"

namespace tidewren::chrome {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

bool ends_within(long long pid, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (test::process_alive(pid)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// As Task Manager's End task or SIGKILL would: no handler of the program runs.
TEST(ProcessGuard, KillingTheProgramEndsWhatItStartedAndRemovesItsFolder) {
    const fs::path folder = test::make_temporary_folder("tidewren-guard-");
    QProcess program;
    program.start(TIDEWREN_GUARD_TOOL, {"guard", QString::fromStdWString(folder.wstring())});
    ASSERT_TRUE(program.waitForReadyRead(30000)) << "the tool printed no child";
    const long long child = program.readLine().trimmed().toLongLong();
    ASSERT_GT(child, 0);
    ASSERT_TRUE(test::process_alive(child));

    program.kill();
    program.waitForFinished();
    EXPECT_TRUE(ends_within(child, 8s)) << "the child " << child << " outlived the program";
    test::end_process(child);
#ifndef _WIN32
    // The watcher removes the temporary folder; on Windows Chrome's own files go
    // with the session, and the folder with the next run's cleanup.
    for (int i = 0; i < 100 && fs::exists(folder); ++i) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_FALSE(fs::exists(folder));
#endif
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

// A process id alone may by now name another program: it is never ended on that.
TEST(EndProcesses, LeaveAProcessAloneThatIsNotTheBrowsers) {
    QProcess stranger;
    stranger.start(TIDEWREN_GUARD_TOOL, {"sleep"});
    ASSERT_TRUE(stranger.waitForStarted());
    end_processes(stranger.processId(), "no-such-marker-in-any-command-line");
    EXPECT_TRUE(test::process_alive(stranger.processId()));
    stranger.kill();
    stranger.waitForFinished();
}

#ifndef _WIN32
// A process stopped by a signal, as a hung or hostile system stops Chrome, is
// said as stopped, by itself or by the folder it uses; and it is ended at
// once, politely: it is let go on to take the polite signal.
TEST(EndProcesses, EndAStoppedProcessAtOnce) {
    const std::string marker = "tidewren-stopped-" + std::to_string(::getpid());
    QProcess process;
    process.start(TIDEWREN_GUARD_TOOL, {"sleep", QString::fromStdString(marker)});
    ASSERT_TRUE(process.waitForStarted());
    const long long pid = process.processId();
    EXPECT_EQ(process_state(pid), ProcessState::running);
    EXPECT_EQ(process_state(::getpid(), marker), ProcessState::running);

    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGSTOP), 0);
    const auto stopped = [&] { return process_state(pid) == ProcessState::stopped; };
    for (int i = 0; i < 100 && !stopped(); ++i) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(stopped());
    EXPECT_EQ(process_state(::getpid(), marker), ProcessState::stopped);

    const auto asked = std::chrono::steady_clock::now();
    end_processes(0, marker);
    // Before the 3 s after which the polite signal is followed by SIGKILL.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 3s);
    ASSERT_TRUE(process.waitForFinished(2000));
    EXPECT_EQ(process_state(pid), ProcessState::gone);
}
#endif

// Every folder that stayed is named, with why, in the order found.
TEST(LeftoversMessage, NamesEachFolderThatStayedWithWhy) {
    EXPECT_TRUE(leftovers_message({}).empty());
    const std::vector<Said> failed = {
        "C:\\Temp\\tidewren-chrome-aaaaaa",
        Said(sentences::folder_not_removed, {"/tmp/tidewren-chrome-bbbbbb", "Permission denied"}),
        Said(sentences::folder_held_by_chrome, {"/tmp/tidewren-chrome-cccccc"}),
    };
    EXPECT_EQ(leftovers_message(failed).english(),
              "An earlier Tidewren run ended without cleaning up, and Tidewren could not remove "
              "what it left: C:\\Temp\\tidewren-chrome-aaaaaa, /tmp/tidewren-chrome-bbbbbb "
              "(Permission denied), /tmp/tidewren-chrome-cccccc (a Chrome that used it would not "
              "end). Such a folder holds a signed-in browser profile: close any Chrome window that "
              "Tidewren opened, then delete the folder.");
}

#ifndef _WIN32
// What a run that died with its watcher left in `base`: its folder, marked as
// made by a process that no longer runs, holding a profile's worth of files.
fs::path make_leftover(const fs::path& base) {
    std::string pattern = (base / temp_folder_prefix).string() + "XXXXXX";
    const fs::path folder = ::mkdtemp(pattern.data());
    std::ofstream(folder / ".tidewren-owner") << "2147483647 1\n";  // beyond any process id
    for (int i = 0; i < 64; ++i) {
        const fs::path part = folder / ("Default" + std::to_string(i));
        fs::create_directory(part);
        for (int j = 0; j < 16; ++j) {
            std::ofstream(part / std::to_string(j)) << "cache";
        }
    }
    return folder;
}

// Two starts of the program at once, or a start while the dead run's watcher
// removes the folder: each removes what it can, and what another removes
// meanwhile counts as removed, not as a failure to report.
TEST(SweepLeftovers, SaysNothingOfAFolderRemovedMeanwhile) {
    const fs::path base = test::make_temporary_folder("tidewren-sweep-");
    const char* const previous = std::getenv("TMPDIR");
    const std::string kept = previous != nullptr ? previous : "";
    ::setenv("TMPDIR", base.c_str(), 1);
    for (int round = 0; round < 5; ++round) {
        const fs::path folder = make_leftover(base);
        std::vector<std::string> said(2);
        std::vector<std::thread> removing;
        for (std::string& words : said) {
            removing.emplace_back([&words] { words = sweep_leftovers().english(); });
        }
        removing.emplace_back([&folder] {
            std::error_code ignored;  // as the watcher's rm -rf, which says nothing
            fs::remove_all(folder, ignored);
        });
        for (std::thread& thread : removing) {
            thread.join();
        }
        for (const std::string& words : said) {
            // Only this test's folders: /tmp, which is swept too, is shared.
            EXPECT_EQ(words.find(base.string()), std::string::npos) << words;
        }
        EXPECT_FALSE(fs::exists(folder));
    }
    if (previous != nullptr) {
        ::setenv("TMPDIR", kept.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    std::error_code ignored;
    fs::remove_all(base, ignored);
}
#endif

}  // namespace
}  // namespace tidewren::chrome
