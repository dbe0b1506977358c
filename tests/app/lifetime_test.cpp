// Nothing of a run outlives the program: the program, on the test display,
// ended by a signal or its window closed while it waits for the student to
// sign in, or while the run gets Chrome ready, or while its completion box is
// up; and what a run that died left is swept at the next start.
#include <fcntl.h>
#include <linux/fs.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver_download.h"
#include "fakes/driver_downloads.h"
#include "site/site_process.h"
#include "support/cases.h"
#include "support/processes.h"
#include "support/wait.h"

extern char** environ;

namespace tidewren {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using test::run_command;
using testing::HasSubstr;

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
        // Whatever a failed test left running goes too.
        for (const std::string& process : processes_of_run()) {
            ::kill(static_cast<pid_t>(std::stoll(process)), SIGKILL);
        }
        fs::remove_all(root_);
    }

    fs::path home() const { return root_ / "home"; }
    fs::path temp() const { return root_ / "tmp"; }
    fs::path work() const { return root_ / "work"; }
    fs::path runtime() const { return root_ / "runtime"; }
    pid_t pid() const { return pid_; }

    // Starts the program and returns once its window shows. `extra` variables
    // are added to its environment, or replace the test's own (PATH, say).
    void start(const std::vector<std::string>& extra = {}) {
        int pipe_ends[2];
        ASSERT_EQ(::pipe(pipe_ends), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
        posix_spawn_file_actions_addclose(&actions, pipe_ends[1]);

        std::vector<std::string> variables = extra;
        const auto replaced = [&extra](const std::string& text) {
            const std::string name = text.substr(0, text.find('=') + 1);
            return name == "HOME=" || name == "TMPDIR=" || name == "XDG_RUNTIME_DIR=" ||
                   std::any_of(extra.begin(), extra.end(), [&name](const std::string& variable) {
                       return variable.rfind(name, 0) == 0;
                   });
        };
        for (char** variable = environ; *variable != nullptr; ++variable) {
            if (!replaced(*variable)) {
                variables.emplace_back(*variable);
            }
        }
        variables.push_back("HOME=" + home().string());
        variables.push_back("TMPDIR=" + temp().string());
        variables.push_back("XDG_RUNTIME_DIR=" + runtime().string());
        // Unless `extra` names an LMS: a page that loads at once and never signs
        // in, so that the run stays in its wait.
        for (const char* lms : {"TIDEWREN_TEST_LMS=data:text/html,<p>LMS</p>",
                                "TIDEWREN_TEST_IDP=https://idp.invalid"}) {
            if (!replaced(lms)) {
                variables.emplace_back(lms);
            }
        }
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
        if (output_ >= 0) {
            ::close(output_);
        }
        output_ = pipe_ends[0];
        printed_.clear();
        ASSERT_EQ(spawned, 0);

        // A sanitizer's build on a busy machine may take ten seconds and more.
        const bool shown = test::wait_until(60s, [&] {
            window_ = run_command("xdotool search --onlyvisible --pid " + std::to_string(pid_) +
                                  " 2>/dev/null | head -n 1");
            return !window_.empty();
        });
        ASSERT_TRUE(shown) << "the program showed no window; it " << (running() ? "runs" : "ended")
                           << " and printed: " << printed_now();
        window_.erase(window_.find_last_not_of('\n') + 1);
    }

    // Presses Submit.
    void submit() const {
        // The Submit button: card at (135, 99), button at (55, 180) in the card.
        std::system(("xdotool mousemove --window " + window_ + " 300 294 click 1").c_str());
    }

    // Presses Submit and returns once the run waits for sign-in.
    void submit_and_wait_for_sign_in() {
        submit();
        ASSERT_NO_FATAL_FAILURE(wait_for_output("starting wait\n"));
        ASSERT_FALSE(processes_of_run().empty());
    }

    void start_and_wait_for_sign_in() {
        ASSERT_NO_FATAL_FAILURE(start());
        ASSERT_NO_FATAL_FAILURE(submit_and_wait_for_sign_in());
    }

    // Returns once the program has printed `text` since the last time this
    // returned, on standard output or standard error.
    void wait_for_output(const std::string& text) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        std::size_t at = std::string::npos;
        while ((at = printed_.find(text)) == std::string::npos) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline)
                << "no \"" << text << "\"; the program printed: " << printed_;
            pollfd ready{output_, POLLIN, 0};
            if (::poll(&ready, 1, 500) > 0) {
                char buffer[256];
                const ssize_t got = ::read(output_, buffer, sizeof buffer);
                ASSERT_GT(got, 0) << "the program ended; it printed: " << printed_;
                printed_.append(buffer, static_cast<std::size_t>(got));
            }
        }
        printed_.erase(0, at + text.size());
    }

    // What the program has printed by now that no wait has consumed.
    std::string printed_now() {
        pollfd ready{output_, POLLIN, 0};
        char buffer[256];
        ssize_t got = 0;
        while (::poll(&ready, 1, 0) > 0 && (got = ::read(output_, buffer, sizeof buffer)) > 0) {
            printed_.append(buffer, static_cast<std::size_t>(got));
        }
        return printed_;
    }

    // Everything the program printed from the last wait on until its end.
    std::string rest_of_output() {
        char buffer[256];
        for (ssize_t got; (got = ::read(output_, buffer, sizeof buffer)) > 0;) {
            printed_.append(buffer, static_cast<std::size_t>(got));
        }
        return printed_;
    }

    // Sends the signal and returns the program's end status.
    int end_with(int signal_number) {
        ::kill(pid_, signal_number);
        return wait_for_end();
    }

    // Closes the program's window as its close button does.
    void close_window() const {
        ASSERT_EQ(std::system((std::string(TIDEWREN_CLOSE_TOOL) + " " + window_).c_str()), 0);
    }

    // Returns the program's end status once it has ended.
    int wait_for_end() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        window_.clear();
        return status;
    }

    // The program's end status once it has ended, if it does within `limit`.
    std::optional<int> wait_for_end_within(std::chrono::seconds limit) {
        int status = 0;
        if (!test::wait_until(limit, [&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; })) {
            return std::nullopt;
        }
        pid_ = -1;
        window_.clear();
        return status;
    }

    // The program's visible windows on the display.
    std::vector<std::string> windows() const {
        std::istringstream found(run_command("xdotool search --onlyvisible --pid " +
                                             std::to_string(pid_) + " 2>/dev/null"));
        std::vector<std::string> ids;
        for (std::string id; std::getline(found, id);) {
            ids.push_back(id);
        }
        return ids;
    }

    // The program's watcher, which carries a name of its own; 0 when there is none.
    long long guard() const {
        for (const long long child : test::children_of(pid_)) {
            if (test::read_file("/proc/" + std::to_string(child) + "/comm") == "tidewren-guard\n") {
                return child;
            }
        }
        return 0;
    }

    // Whether the program still runs (and is no zombie).
    bool running() const {
        int status = 0;
        return pid_ > 0 && ::waitpid(pid_, &status, WNOHANG) == 0;
    }

    // Waits a few seconds at most for the run's processes and files to go.
    void expect_everything_gone(pid_t except = 0) const {
        std::vector<std::string> left = test::processes_with_home(home().string(), except);
        std::vector<std::string> files = temporary_files();
        for (int i = 0; i < 80 && !(left.empty() && files.empty()); ++i) {
            std::this_thread::sleep_for(100ms);
            left = test::processes_with_home(home().string(), except);
            files = temporary_files();
        }
        EXPECT_THAT(left, testing::IsEmpty());
        EXPECT_THAT(files, testing::IsEmpty());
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
    std::string printed_;  // what the program printed that no wait has consumed
    std::string window_;
};

// Where every case here starts: a run of the program at the sign-in page, on a display.
template <typename Base>
class AtSignIn : public Base {
  protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display; scripts/test.sh makes one";
        }
        ASSERT_NO_FATAL_FAILURE(run.start_and_wait_for_sign_in());
    }

    ProgramRun run;
};

class EndedBySignal : public AtSignIn<testing::TestWithParam<int>> {};

TEST_P(EndedBySignal, LeavesNoProcessAndNoTemporaryFile) {
    const int signal_number = GetParam();

    const auto signalled = std::chrono::steady_clock::now();
    const int status = run.end_with(signal_number);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number)
        << "end status " << status;

    // A few seconds: Chrome is asked to end first, then made to.
    run.expect_everything_gone();
    std::cout << "everything gone "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - signalled).count()
              << " s after the signal\n";
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal, testing::Values(SIGTERM, SIGINT, SIGHUP, SIGKILL),
                         [](const testing::TestParamInfo<int>& param_info) {
                             return std::string(sigabbrev_np(param_info.param));
                         });

// The window closed mid-run, as its close button closes it: the run stops, the
// program ends well, and nothing of the run is left, no file written either.
class ClosedMidRun : public AtSignIn<testing::Test> {};

// Closes the run's window and checks that the program ended well: its status,
// and the line it prints at a normal end, which one that ended at once
// (std::_Exit) never prints.
void close_and_expect_a_good_end(ProgramRun& run) {
    const auto closed = std::chrono::steady_clock::now();
    ASSERT_NO_FATAL_FAILURE(run.close_window());
    const int status = run.wait_for_end();
    std::cout << "the program ended "
              << std::chrono::duration<double>(std::chrono::steady_clock::now() - closed).count()
              << " s after its window was closed\n";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "end status " << status;
    EXPECT_THAT(run.rest_of_output(), HasSubstr("tidewren: ended normally"));
}

TEST_F(ClosedMidRun, TheProgramEndsWellAndLeavesNothing) {
    ASSERT_NO_FATAL_FAILURE(close_and_expect_a_good_end(run));
    run.expect_everything_gone();
    EXPECT_FALSE(fs::exists(run.work() / "assignments.csv"));
}

// The window closed while the run gets Chrome ready, at each step where a
// student's machine may make it wait: the run stops there, the program ends
// well, and nothing the run started or wrote is left, the driver's cache
// included. Chrome here is a stand-in, of a version whose driver is neither
// Debian's nor in the cache, so that the driver is downloaded, from a local
// stand-in for Chrome for Testing.
struct StartStep : test::NamedCase {
    // What Chrome's --version does: answer, or hang.
    bool chrome_answers;
    // The driver the stand-in serves: one that hangs when asked its version,
    // or one it sends a byte at a time.
    bool driver_hangs;
    // A driver of Chrome's version on PATH that never says it is ready.
    bool hanging_driver_on_path;
    // Where the step is under way: a child of a hanging program runs, else the
    // stand-in was asked for the driver's zip.
    bool child_runs;
};

const std::string chrome_version = "150.0.7000.1";  // no real driver's
const std::string zip_path = "/cft/dl/chromedriver-linux64.zip";

const StartStep chromes_version{"ChromesVersion", false, false, false, true};
const StartStep driver_download{"DriverDownload", true, false, false, false};
const StartStep downloaded_drivers_check{"DownloadedDriversCheck", true, true, false, true};
const StartStep drivers_start{"DriversStart", true, false, true, true};

// A run of the program with a stand-in Chrome and driver, taken to a step of
// getting Chrome ready.
class StartingRun {
  protected:
    void prepare() {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display; scripts/test.sh makes one";
        }
        const std::string make_ca = std::string(TIDEWREN_SOURCE_DIR) + "/scripts/make-test-ca.sh " +
                                    tls().string() + " >/dev/null";
        ASSERT_EQ(std::system(make_ca.c_str()), 0) << make_ca;
    }

    fs::path tls() const { return run.home().parent_path() / "tls"; }
    fs::path cache() const { return run.home().parent_path() / "cache"; }

    // Starts the program, presses Submit and returns once the run is at `step`.
    void reach(const StartStep& step) {
        const fs::path root = run.home().parent_path();
        const fs::path child_file = root / "child";
        const std::string hangs = "sleep 600 &\necho $! > " + child_file.string() + "\nwait\n";
        const auto write_program = [](const fs::path& file, const std::string& text) {
            std::ofstream(file) << text;
            fs::permissions(file, fs::perms::owner_all);
        };
        // The stand-in Chrome and driver first on PATH, no other chromedriver on it.
        fs::create_directories(root / "bin");
        fake::link_path_without_chromedriver((root / "path").string());
        write_program(root / "bin/google-chrome",
                      step.chrome_answers
                          ? "#!/bin/sh\necho 'Google Chrome " + chrome_version + "'\n"
                          : "#!/bin/sh\n" + hangs);
        if (step.hanging_driver_on_path) {
            write_program(root / "bin/chromedriver",
                          "#!/bin/sh\nif [ \"$1\" = --version ]; then\n  echo 'ChromeDriver " +
                              chrome_version + " (x)'\n  exit 0\nfi\n" + hangs);
        }
        downloads_ = std::make_unique<fake::DownloadServer>((tls() / "server.pem").string(),
                                                            (tls() / "server.key").string());
        fake::DownloadServer& downloads = *downloads_;
        downloads.serve("/cft/" + std::string(chrome::latest_patch_document),
                        {200, fake::latest_patch_document(chrome_version, "linux64",
                                                          downloads.base() + zip_path)});
        if (step.driver_hangs) {
            downloads.serve(zip_path, {200, fake::zip_of({{"chromedriver-linux64/chromedriver",
                                                           "#!/bin/sh\n" + hangs}})});
        } else {
            downloads.serve(
                zip_path,
                {200, fake::zip_of({{"chromedriver-linux64/chromedriver", std::string(4096, '#')}}),
                 std::string::npos, "", 500ms});
        }

        ASSERT_NO_FATAL_FAILURE(
            run.start({"PATH=" + (root / "bin").string() + ":" + (root / "path").string(),
                       "XDG_CACHE_HOME=" + cache().string(),
                       "TIDEWREN_TEST_DOWNLOADS=" + downloads.base() + "/cft",
                       "TIDEWREN_TEST_CA=" + (tls() / "ca.pem").string()}));
        run.submit();
        const bool under_way = test::wait_until(60s, [&] {
            if (step.child_runs) {
                return !test::read_file(child_file).empty();
            }
            const auto asked = downloads.requests();
            return std::find(asked.begin(), asked.end(), zip_path) != asked.end();
        });
        ASSERT_TRUE(under_way) << "the run never got there";
    }

    // Nothing the run started or wrote is left, the driver's cache included.
    void expect_nothing_left() {
        run.expect_everything_gone();
        std::vector<std::string> kept;
        std::error_code no_cache;
        for (const auto& entry :
             fs::directory_iterator(cache() / "tidewren/chromedriver", no_cache)) {
            kept.push_back(entry.path().filename().string());
        }
        EXPECT_THAT(kept, testing::IsEmpty())
            << "a download, or the folder it was checked in, was left";
    }

    ProgramRun run;

  private:
    std::unique_ptr<fake::DownloadServer> downloads_;  // goes before the run
};

class ClosedWhileStarting : public StartingRun, public testing::TestWithParam<StartStep> {
  protected:
    void SetUp() override { prepare(); }
};

TEST_P(ClosedWhileStarting, TheProgramEndsWellAndLeavesNothing) {
    ASSERT_NO_FATAL_FAILURE(reach(GetParam()));
    ASSERT_NO_FATAL_FAILURE(close_and_expect_a_good_end(run));
    expect_nothing_left();
}

INSTANTIATE_TEST_SUITE_P(Steps, ClosedWhileStarting,
                         testing::Values(chromes_version, driver_download, downloaded_drivers_check,
                                         drivers_start),
                         [](const testing::TestParamInfo<StartStep>& param_info) {
                             return std::string(param_info.param.name);
                         });

// A signal to end the program (as `kill`, Ctrl-C in a terminal or a log-off
// sends it) at a step of getting Chrome ready: the run ends what the step
// started, as closing the window does (a hanging version probe of Chrome with
// the child it started, say), and then the program ends as the signal says.
struct SignalAtStep {
    StartStep step;
    int signal_number;
};

std::string name_of(const SignalAtStep& at) {
    return std::string(sigabbrev_np(at.signal_number)) + "At" + at.step.name;
}

void PrintTo(const SignalAtStep& at, std::ostream* out) {
    *out << name_of(at);
}

// The process group of the process `pid`; 0 when it does not run.
long long group_of(long long pid) {
    // "pid (name) state ppid pgrp ...": the name may hold spaces and parentheses.
    const std::string stat = test::read_file("/proc/" + std::to_string(pid) + "/stat");
    const auto name_end = stat.rfind(')');
    std::istringstream rest(
        stat.substr(name_end == std::string::npos ? stat.size() : name_end + 1));
    std::string state;
    long long parent = 0;
    long long group = 0;
    return rest >> state >> parent >> group ? group : 0;
}

// The live processes (zombies have ended) of the process group `group`.
std::vector<long long> processes_in_group(long long group) {
    std::vector<long long> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string pid = entry.path().filename();
        if (pid.find_first_not_of("0123456789") == std::string::npos &&
            group_of(std::stoll(pid)) == group &&
            test::read_file(entry.path() / "stat").find(") Z ") == std::string::npos) {
            found.push_back(std::stoll(pid));
        }
    }
    return found;
}

class SignalledWhileStarting : public StartingRun, public testing::TestWithParam<SignalAtStep> {
  protected:
    void SetUp() override { prepare(); }
};

TEST_P(SignalledWhileStarting, TheStepEndsWhatItStartedAndTheProgramEndsByTheSignal) {
    const SignalAtStep& at = GetParam();
    ASSERT_NO_FATAL_FAILURE(reach(at.step));
    // The group of the program that started the child, where the step has one.
    long long group = 0;
    if (at.step.child_runs) {
        group = group_of(std::stoll(test::read_file(run.home().parent_path() / "child")));
        ASSERT_GT(group, 0);
    }

    const int status = run.end_with(at.signal_number);

    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == at.signal_number)
        << "end status " << status;
    expect_nothing_left();
    if (group > 0) {
        EXPECT_THAT(processes_in_group(group), testing::IsEmpty())
            << "processes of the step's group " << group;
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalledWhileStarting,
                         testing::Values(SignalAtStep{chromes_version, SIGTERM},
                                         SignalAtStep{chromes_version, SIGINT},
                                         SignalAtStep{chromes_version, SIGHUP},
                                         SignalAtStep{driver_download, SIGTERM},
                                         SignalAtStep{downloaded_drivers_check, SIGTERM},
                                         SignalAtStep{drivers_start, SIGTERM}),
                         [](const testing::TestParamInfo<SignalAtStep>& param_info) {
                             return name_of(param_info.param);
                         });

// A run against the demo site that ends: its Chrome, driver and signed-in
// profile are gone before the completion box shows, and closing the window
// while the box is up ends the program as closing it at any other time does.
class FinishedRun : public testing::Test {
  protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "needs a display; scripts/test.sh makes one";
        }
        const fs::path root = run.home().parent_path();
        const std::string make_ca = std::string(TIDEWREN_SOURCE_DIR) + "/scripts/make-test-ca.sh " +
                                    (root / "tls").string() + " >/dev/null";
        ASSERT_EQ(std::system(make_ca.c_str()), 0) << make_ca;
        // Chrome trusts the site through the NSS database in the run's HOME.
        fs::copy(root / "tls/home/.pki", run.home() / ".pki", fs::copy_options::recursive);
        // One course, which the walk passes over at once: its row has no link.
        std::ofstream(root / "scenario.json") << R"({"auto_sign_in_ms": 500, "courses": [
            {"id": 9101, "name": "Art 101", "term": "Fall 2026", "published": false}]})";
        site = std::make_unique<site::SiteProcess>(TIDEWREN_SITE, (root / "tls").string(),
                                                   (root / "scenario.json").string());
    }

    ProgramRun run;
    std::unique_ptr<site::SiteProcess> site;
};

TEST_F(FinishedRun, TheBrowserEndsBeforeTheBoxAndClosingTheWindowThenEndsTheProgram) {
    ASSERT_NO_FATAL_FAILURE(
        run.start({"TIDEWREN_TEST_LMS=" + site->lms(), "TIDEWREN_TEST_IDP=" + site->idp()}));
    run.submit();
    std::string box;
    const bool shown = test::wait_until(120s, [&] {
        box = run_command(
            "xdotool search --onlyvisible --name '^Finished processing$' "
            "2>/dev/null | head -n 1");
        return !box.empty();
    });
    ASSERT_TRUE(shown) << "no completion box";
    EXPECT_TRUE(fs::exists(run.work() / "assignments.csv"));

    // Nothing of the browser while the box is up: only the program runs.
    run.expect_everything_gone(run.pid());

    ASSERT_NO_FATAL_FAILURE(run.close_window());
    const std::optional<int> status = run.wait_for_end_within(30s);
    ASSERT_TRUE(status.has_value()) << "the program went on after its window was closed";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "end status " << *status;
    EXPECT_THAT(run.rest_of_output(), HasSubstr("tidewren: ended normally"));
    run.expect_everything_gone();
}

// Makes the file `file` one that this process cannot remove: immutable as root,
// who may remove anything else, else in a folder without write permission. The
// return undoes it; empty when neither works here.
std::function<void()> make_unremovable(const fs::path& file) {
    std::ofstream(file) << "cookies";
    if (::geteuid() != 0) {
        const fs::path folder = file.parent_path();
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        return [folder] { fs::permissions(folder, fs::perms::owner_all); };
    }
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    if (fd < 0 || ::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        ::close(fd);
        return {};
    }
    flags |= FS_IMMUTABLE_FL;
    const bool set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    if (!set) {
        return {};
    }
    return [file] {
        const int again = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        int now = 0;
        if (again >= 0 && ::ioctl(again, FS_IOC_GETFLAGS, &now) == 0) {
            now &= ~FS_IMMUTABLE_FL;
            ::ioctl(again, FS_IOC_SETFLAGS, &now);
        }
        ::close(again);
    };
}

// What a run that died left and the next start cannot remove keeps nobody
// waiting: standard error names it, and the window shows with no box.
TEST(StartUpSweep, ALeftoverThatCannotBeRemovedIsSaidOnStandardErrorWithoutABox) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "needs a display; scripts/test.sh makes one";
    }
    ProgramRun run;
    const fs::path leftover = run.temp() / "tidewren-chrome-Dead01";
    fs::create_directories(leftover / "Default");
    std::ofstream(leftover / ".tidewren-owner") << "2147483647 1\n";  // beyond any process id
    const std::function<void()> undo = make_unremovable(leftover / "Default/Cookies");
    if (!undo) {
        GTEST_SKIP() << "no way here to make a file that cannot be removed";
    }
    struct Undo {
        std::function<void()> undo;
        ~Undo() { undo(); }
    } undone_at_the_end{undo};

    ASSERT_NO_FATAL_FAILURE(run.start());
    ASSERT_NO_FATAL_FAILURE(run.wait_for_output(
        "tidewren: An earlier Tidewren run ended without cleaning up, and Tidewren could not "
        "remove what it left: " +
        leftover.string() + " ("));

    // The one window is the program's own, of its fixed size.
    const std::vector<std::string> windows = run.windows();
    ASSERT_EQ(windows.size(), 1u) << "a box beside the window";
    ASSERT_THAT(run_command("xdotool getwindowgeometry " + windows[0]), HasSubstr("600x440"))
        << "a box before the window";
    ASSERT_NO_FATAL_FAILURE(close_and_expect_a_good_end(run));
}

// The watcher was killed: the run goes on, fails as runs fail, says so, and the
// next run gets a watcher of its own.
class GuardKilled : public AtSignIn<testing::Test> {};

TEST_F(GuardKilled, TheRunGoesOnAndReportsAndTheNextRunHasANewGuard) {
    const long long guard = run.guard();
    ASSERT_GT(guard, 0) << "no child process named tidewren-guard";
    ASSERT_EQ(::kill(static_cast<pid_t>(guard), SIGKILL), 0);

    // The run's driver dies: the run stops, and its end writes to the dead guard.
    long long driver = 0;
    for (const long long child : test::children_of(run.pid())) {
        if (test::read_file("/proc/" + std::to_string(child) + "/cmdline").find("chromedriver") !=
            std::string::npos) {
            driver = child;
        }
    }
    ASSERT_GT(driver, 0) << "no chromedriver under the program";
    ASSERT_EQ(::kill(static_cast<pid_t>(driver), SIGKILL), 0);
    ASSERT_NO_FATAL_FAILURE(run.wait_for_output("the collection stopped"));
    EXPECT_TRUE(run.running()) << "the program ended";

    // The error box answered, the next Submit runs under a new guard.
    std::string box = run_command(
        "xdotool search --sync --onlyvisible --name '^Collection stopped$' | head -n 1");
    box.erase(box.find_last_not_of('\n') + 1);
    run_command("xdotool windowfocus --sync " + box + " key Return");
    ASSERT_NO_FATAL_FAILURE(run.submit_and_wait_for_sign_in());
    const long long next_guard = run.guard();
    EXPECT_GT(next_guard, 0);
    EXPECT_NE(next_guard, guard);

    const int status = run.end_with(SIGTERM);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "end status " << status;
    run.expect_everything_gone();
}

// What "killall -9 <program>" does: every process of the program's name gets
// SIGKILL at once (only this run's, here).
void kill_by_name(const ProgramRun& run) {
    const std::string name = test::read_file("/proc/" + std::to_string(run.pid()) + "/comm");
    ASSERT_FALSE(name.empty());
    for (const std::string& process : test::processes_with_home(run.home().string())) {
        const long long pid = std::stoll(process);
        if (test::read_file("/proc/" + std::to_string(pid) + "/comm") == name) {
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        }
    }
}

class KilledByName : public AtSignIn<testing::Test> {};

TEST_F(KilledByName, TheGuardSurvivesAndCleansUp) {
    ASSERT_NO_FATAL_FAILURE(kill_by_name(run));
    const int status = run.wait_for_end();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "end status " << status;
    run.expect_everything_gone();
}

// The program and its guard killed together leave Chrome and its profile; the
// next start of the program removes them, and says nothing.
class KilledWithItsGuard : public AtSignIn<testing::Test> {};

TEST_F(KilledWithItsGuard, TheNextStartSweepsWhatTheRunLeft) {
    const long long guard = run.guard();
    ASSERT_GT(guard, 0) << "no child process named tidewren-guard";
    ::kill(static_cast<pid_t>(guard), SIGKILL);
    run.end_with(SIGKILL);
    // The driver dies with the program; its Chrome and the folder stay.
    std::this_thread::sleep_for(1s);
    ASSERT_FALSE(run.processes_of_run().empty()) << "nothing was left to sweep";
    ASSERT_FALSE(run.temporary_files().empty()) << "nothing was left to sweep";

    ASSERT_NO_FATAL_FAILURE(run.start());
    run.expect_everything_gone(run.pid());

    const int status = run.end_with(SIGTERM);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "end status " << status;
    run.expect_everything_gone();
}

}  // namespace
}  // namespace tidewren
