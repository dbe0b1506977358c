// The driver's processes live no longer than the program, however it ends, and
// ending them never touches a process that is not theirs.
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <QtCore/QProcess>

#include "driver_process.h"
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

}  // namespace
}  // namespace tidewren::chrome
