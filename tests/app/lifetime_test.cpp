// Nothing of a run outlives the program: the program, on the test display,
// ended by a signal while it waits for the student to sign in.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/processes.h"

extern char** environ;

namespace tidewren {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using test::run_command;

// The program in a folder of its own, with its own HOME and TMPDIR, so that
// whatever it starts can be found and counted.
class ProgramRun {
  public:
    ProgramRun() {
        char pattern[] = "/tmp/tidewren-lifetime.XXXXXX";
        root_ = ::mkdtemp(pattern);
        fs::create_directories(home());
        fs::create_directories(temp());
        fs::create_directories(work());
        fs::create_directories(runtime());
        fs::permissions(runtime(), fs::perms::owner_all);
        fs::create_directory_symlink(fs::path(TIDEWREN_SOURCE_DIR) / "assets", work() / "assets");
    }
    ~ProgramRun() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (output_ >= 0) {
            ::close(output_);
        }
        fs::remove_all(root_);
    }

    fs::path home() const { return root_ / "home"; }
    fs::path temp() const { return root_ / "tmp"; }
    fs::path work() const { return root_ / "work"; }
    fs::path runtime() const { return root_ / "runtime"; }

    // Starts the program, presses Submit and returns once it waits for sign-in.
    void start_and_wait_for_sign_in() {
        int pipe_ends[2];
        ASSERT_EQ(::pipe(pipe_ends), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
        posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);

        std::vector<std::string> variables;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string text = *variable;
            if (text.rfind("HOME=", 0) != 0 && text.rfind("TMPDIR=", 0) != 0 &&
                text.rfind("XDG_RUNTIME_DIR=", 0) != 0) {
                variables.push_back(text);
            }
        }
        variables.push_back("HOME=" + home().string());
        variables.push_back("TMPDIR=" + temp().string());
        variables.push_back("XDG_RUNTIME_DIR=" + runtime().string());
        // A page that loads at once and never signs in: the run stays in its wait.
        variables.push_back("TIDEWREN_TEST_LMS=data:text/html,<p>LMS</p>");
        variables.push_back("TIDEWREN_TEST_IDP=https://idp.invalid");
        std::vector<char*> envp;
        for (auto& variable : variables) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        const std::string program = TIDEWREN_PROGRAM;
        char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

        const fs::path here = fs::current_path();
        fs::current_path(work());
        const int spawned =
            ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, envp.data());
        fs::current_path(here);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipe_ends[1]);
        output_ = pipe_ends[0];
        ASSERT_EQ(spawned, 0);

        std::string window;
        for (int i = 0; i < 100 && window.empty(); ++i) {
            window = run_command("xdotool search --onlyvisible --pid " + std::to_string(pid_) +
                                 " 2>/dev/null | head -n 1");
            if (window.empty()) {
                std::this_thread::sleep_for(100ms);
            }
        }
        ASSERT_FALSE(window.empty()) << "the program showed no window";
        window.erase(window.find_last_not_of('\n') + 1);
        // The Submit button: card at (135, 99), button at (55, 180) in the card.
        std::system(("xdotool mousemove --window " + window + " 300 294 click 1").c_str());

        std::string printed;
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (printed.find("starting wait\n") == std::string::npos) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline)
                << "no \"starting wait\" line; the program printed: " << printed;
            pollfd ready{output_, POLLIN, 0};
            if (::poll(&ready, 1, 500) > 0) {
                char buffer[256];
                const ssize_t got = ::read(output_, buffer, sizeof buffer);
                ASSERT_GT(got, 0) << "the program ended; it printed: " << printed;
                printed.append(buffer, static_cast<std::size_t>(got));
            }
        }
        ASSERT_FALSE(processes_of_run().empty());
    }

    // Sends the signal and returns the program's end status.
    int end_with(int signal_number) {
        ::kill(pid_, signal_number);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

    std::vector<std::string> processes_of_run() const {
        return test::processes_with_home(home().string());
    }

    std::vector<std::string> temporary_files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(temp())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

  private:
    fs::path root_;
    pid_t pid_ = -1;
    int output_ = -1;
};

class EndedBySignal : public testing::TestWithParam<int> {};

TEST_P(EndedBySignal, LeavesNoProcessAndNoTemporaryFile) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "needs a display; scripts/test.sh makes one";
    }
    const int signal_number = GetParam();
    ProgramRun run;
    ASSERT_NO_FATAL_FAILURE(run.start_and_wait_for_sign_in());

    const auto signalled = std::chrono::steady_clock::now();
    const int status = run.end_with(signal_number);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number)
        << "end status " << status;

    // A few seconds: Chrome is asked to end first, then made to.
    std::vector<std::string> left = run.processes_of_run();
    std::vector<std::string> files = run.temporary_files();
    for (int i = 0; i < 80 && !(left.empty() && files.empty()); ++i) {
        std::this_thread::sleep_for(100ms);
        left = run.processes_of_run();
        files = run.temporary_files();
    }
    EXPECT_THAT(left, testing::IsEmpty());
    EXPECT_THAT(files, testing::IsEmpty());
    std::cout << "everything gone "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - signalled).count()
              << " s after the signal\n";
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal, testing::Values(SIGTERM, SIGINT, SIGHUP, SIGKILL),
                         [](const testing::TestParamInfo<int>& param_info) {
                             return std::string(sigabbrev_np(param_info.param));
                         });

}  // namespace
}  // namespace tidewren
