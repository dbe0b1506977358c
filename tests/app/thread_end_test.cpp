// A thread's end in the program as its entry starts it: the destructors of its
// thread_local variables run while the variables still exist, for a thread of
// ours and a QThread alike, after Qt code that keeps such a variable ran on it.
// The tests run inside tidewren::run, so that threads end as the program's own
// start-up set them up, not as a test's would.
#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <system_error>
#include <thread>

#include <gtest/gtest.h>

#include "app.h"
#include "support/portable.h"
#include "support/thread_canary.h"

namespace tidewren {
namespace {

using test::canaries_destroyed;
using test::canaries_destroyed_elsewhere;
using test::canary;

// What the driver lookup does on the thread that runs it: QDir's name filters
// are regular expressions, and Qt keeps a JIT stack for them per thread.
void run_like_the_driver_lookup() {
    canary.used = true;
    const QRegularExpression partial(
        QRegularExpression::wildcardToRegularExpression("*.partial-*"));
    EXPECT_TRUE(partial.match("156.0.8078.149.partial-AbC123").hasMatch());
}

TEST(ThreadEnd, ThreadLocalsStillExistWhileTheirDestructorsRun) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    ASSERT_TRUE(std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->objectName() == "app";
    })) << "not inside the program's start-up";
    const std::pair<const char*, std::function<void()>> threads[] = {
        {"std::thread",
         [] {
             std::thread thread(run_like_the_driver_lookup);
             thread.join();
         }},
        {"QThread",
         [] {
             QThread* thread = QThread::create(run_like_the_driver_lookup);
             thread->start();
             thread->wait();
             delete thread;
         }},
    };
    for (const auto& [kind, run] : threads) {
        SCOPED_TRACE(kind);
        canaries_destroyed = 0;
        canaries_destroyed_elsewhere = 0;
        run();
        // QThread::wait() returns once the thread's function is done; the system
        // runs the thread's destructors a moment later, as the thread ends.
        for (int i = 0; i < 500 && canaries_destroyed == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(canaries_destroyed, 1);
        EXPECT_EQ(canaries_destroyed_elsewhere, 0) << "destructors ran on freed variables";
    }
}

// Once the program's event loop runs, the tests run in it; their result is the
// program's exit status.
void run_tests_in_the_event_loop() {
    QTimer::singleShot(0, [] { QCoreApplication::exit(RUN_ALL_TESTS()); });
}
Q_COREAPP_STARTUP_FUNCTION(run_tests_in_the_event_loop)

}  // namespace
}  // namespace tidewren

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();  // CTest asking for the names starts no program
    }
    // The program starts in a folder with its pictures, as a student's copy.
    namespace fs = std::filesystem;
    const fs::path folder = tidewren::test::make_temporary_folder("tidewren-thread-end-");
    fs::copy(fs::path(TIDEWREN_SOURCE_DIR) / "assets", folder / "assets");
    fs::current_path(folder);
    const int status = tidewren::run(argc, argv);
    fs::current_path(folder.parent_path());
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return status;
}
