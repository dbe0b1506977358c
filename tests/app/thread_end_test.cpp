// A thread's end under the program's runtime: the destructors of its thread_local
// variables run while the variables still exist, for a thread of ours and a
// QThread alike, after Qt code that keeps such a variable ran on it.
#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>

#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "platform/thread_ends.h"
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

}  // namespace
}  // namespace tidewren

int main(int argc, char** argv) {
    // As the program does, before anything else.
    tidewren::platform::prepare_thread_ends();
    const QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
