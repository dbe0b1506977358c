// The Windows build's programs under Wine, driven from Linux: a student's whole
// run of the Windows zip against the demo site (the Windows build's
// windows_e2e), and the driver download in twenty fresh processes and stopped
// mid-transfer (windows_driver_download). The Windows build gives its zip and
// programs in TIDEWREN_WINDOWS_ZIP, TIDEWREN_WINDOWS_STANDIN and
// TIDEWREN_WINDOWS_DOWNLOAD_TOOL; this side is built on Linux because the demo
// site and the download stand-in need OpenSSL, which the Windows side lacks.
//
// Each test has a Wine prefix of its own, like a student's fresh computer, with
// Chrome's version in the registry where Chrome keeps it (the Linux Chromium's,
// which the Windows program then reads) and no crash dialog, so that a crash
// ends its process with a status instead of waiting for a click.
//
// The run's program is the zip's own, as scripts/windows-build.sh packs it for
// the demo site's fixed addresses (the demo preset's, cmake/DemoSite.cmake), on
// which the test starts the site. Its chromedriver.exe is
// tests/windows/chromedriver_standin.cpp, whose opening comment says how it hands
// the session to Debian's ChromeDriver.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chrome_version.h"
#include "csv_rows.h"
#include "driver_download.h"
#include "fakes/driver_downloads.h"
#include "site_model.h"
#include "site_process.h"
#include "support/portable.h"
#include "support/processes.h"
#include "support/read_file.h"
#include "support/wait.h"

namespace tidewren {
namespace {

namespace fs = std::filesystem;
namespace chr = std::chrono;

// Each look runs xdotool or reads /proc: Wine is left the cores between looks.
template <typename Done>
bool wait_until(chr::seconds limit, Done&& done) {
    return test::wait_until(limit, std::forward<Done>(done), chr::milliseconds(250));
}
using test::run_command;
using ::testing::IsEmpty;

std::string from_environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

using test::read_file;

// A Linux path as Wine's programs name it: drive Z: is the whole Linux file system.
std::string windows_path(const fs::path& path) {
    std::string text = "Z:" + path.string();
    std::replace(text.begin(), text.end(), '/', '\\');
    return text;
}

// A process with an environment and a working folder of its own, its standard
// output and error each in a file. Killed if still running when it goes.
class Process {
  public:
    Process(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const fs::path& folder, const fs::path& output, const fs::path& errors) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& variable : environment) {
            envp.push_back(const_cast<char*>(variable.c_str()));
        }
        envp.push_back(nullptr);
        const int failed =
            ::posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) {
            pid_ = 0;
            throw std::runtime_error("cannot start " + arguments.front());
        }
    }
    ~Process() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Its exit status (128 + the signal for one ended by a signal); nullopt if it
    // is still running after `limit`.
    std::optional<int> wait(chr::seconds limit) {
        const auto end = chr::steady_clock::now() + limit;
        while (pid_ > 0) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            if (chr::steady_clock::now() > end) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(chr::milliseconds(100));
        }
        return std::nullopt;
    }

  private:
    pid_t pid_ = 0;
};

// The visible X windows whose title matches `name` (a regular expression).
std::vector<std::string> windows_named(const std::string& name) {
    std::istringstream found(
        run_command("xdotool search --onlyvisible --name '" + name + "' 2>/dev/null"));
    std::vector<std::string> windows;
    for (std::string window; std::getline(found, window);) {
        windows.push_back(window);
    }
    return windows;
}

struct Geometry {
    int width = 0;
    int height = 0;
};

Geometry geometry_of(const std::string& window) {
    Geometry geometry;
    const std::string text = run_command("xdotool getwindowgeometry " + window);
    const auto at = text.find("Geometry: ");
    if (at != std::string::npos) {
        std::sscanf(text.c_str() + at, "Geometry: %dx%d", &geometry.width, &geometry.height);
    }
    return geometry;
}

class UnderWine : public ::testing::Test {
  protected:
    void SetUp() override {
        if (from_environment("TIDEWREN_WINDOWS_STANDIN").empty()) {
            GTEST_SKIP() << "run by the Windows build's tests (scripts/windows-build.sh), which "
                            "give the Windows programs";
        }
        base_ = test::make_temporary_folder("tidewren-wine-");
        tls_ = base_ / "tls";
        const std::string make_ca = std::string(TIDEWREN_SOURCE_DIR) + "/scripts/make-test-ca.sh " +
                                    tls_.string() + " >/dev/null";
        ASSERT_EQ(std::system(make_ca.c_str()), 0) << make_ca;
        // Chromium trusts the demo site's CA through the NSS database under this HOME,
        // which Wine hands on to the Linux programs it starts.
        home_ = tls_ / "home";

        const auto chromium = chrome::browser_version_in(
            chrome::version_outputs({"chromium"}, chr::seconds(20)).front());
        ASSERT_TRUE(chromium) << "Debian's chromium is needed";
        chrome_ = *chromium;

        ASSERT_EQ(wine({"wineboot", "--init"}), 0) << "Wine could not make its prefix";
        ASSERT_EQ(wine({"reg", "add", R"(HKCU\Software\Google\Chrome\BLBeacon)", "/v", "version",
                        "/d", chrome_.text(), "/f"}),
                  0);
        ASSERT_EQ(wine({"reg", "add", R"(HKCU\Software\Wine\WineDbg)", "/v", "ShowCrashDialog",
                        "/t", "REG_DWORD", "/d", "0", "/f"}),
                  0);
    }

    void TearDown() override {
        if (base_.empty()) {
            return;
        }
        wine_tool("wineserver", {"-k"});
        std::error_code ignored;
        fs::remove_all(base_, ignored);
    }

    // The environment of every Wine process of the test: the prefix, no Wine
    // debug output, no offer to install Wine's .NET or browser, and the Windows
    // program on Qt's real Windows platform as a student starts it.
    std::vector<std::string> environment(const std::map<std::string, std::string>& extra = {}) {
        std::map<std::string, std::string> variables;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            const std::string text = *variable;
            const auto equals = text.find('=');
            variables[text.substr(0, equals)] = text.substr(equals + 1);
        }
        variables.erase("WINEQT_QPA_PLATFORM");
        variables.erase("QT_QPA_PLATFORM");
        variables["WINEPREFIX"] = (base_ / "wine").string();
        variables["WINEDEBUG"] = "-all";
        variables["WINEDLLOVERRIDES"] = "mscoree,mshtml=";
        variables["HOME"] = home_.string();
        variables["LC_ALL"] = "C.UTF-8";  // file names in UTF-8 between Wine and Linux
        for (const auto& [name, value] : extra) {
            variables[name] = value;
        }
        std::vector<std::string> out;
        for (const auto& [name, value] : variables) {
            out.push_back(name + "=" + value);
        }
        return out;
    }

    // Runs a Wine command to its end and gives its status.
    int wine(const std::vector<std::string>& arguments) { return wine_tool("wine", arguments); }

    int wine_tool(const std::string& tool, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), tool);
        Process process(arguments, environment(), base_, base_ / "wine.out", base_ / "wine.err");
        return process.wait(chr::seconds(300)).value_or(-1);
    }

    // Processes of the test that still run: not Wine's own, which the prefix's
    // server ends at the end of the test.
    std::vector<std::string> processes_left() const {
        std::vector<std::string> left;
        for (const std::string& process : test::processes_with_home(home_.string())) {
            const std::string command = process.substr(process.find(": ") + 2);
            if (command.rfind("C:\\windows\\", 0) != 0 &&
                command.find("wineserver") == std::string::npos) {
                left.push_back(process);
            }
        }
        return left;
    }

    // Temporary folders of a session (the program's) or of the stand-in, left in
    // the prefix.
    std::vector<std::string> temporary_files_left() const {
        std::vector<std::string> left;
        std::error_code error;
        for (auto entry =
                 fs::recursive_directory_iterator(base_ / "wine" / "drive_c" / "users", error);
             entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            const std::string name = entry->path().filename().string();
            const std::string path = entry->path().string();
            const bool inside = !left.empty() && path.rfind(left.front(), 0) == 0;
            if (inside || name.rfind("tidewren-chrome-", 0) == 0 ||
                name.rfind("chromedriver-standin-", 0) == 0) {
                left.push_back(path);  // and what is in it, to say why
            }
        }
        return left;
    }

    fs::path base_;
    fs::path tls_;
    fs::path home_;
    chrome::Version chrome_;
};

void click_at(const std::string& window, int x, int y) {
    run_command("xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                std::to_string(y) + " click 1");
    std::this_thread::sleep_for(chr::milliseconds(300));
}

// Clicks the Tidewren window at (x, y) of its 600x440 client area. Without a
// window manager Wine draws the frame and title bar itself, inside the X window:
// the client area sits at the bottom, centred.
void click(const std::string& window, int x, int y) {
    const Geometry size = geometry_of(window);
    const int dx = (size.width - 600) / 2;
    click_at(window, dx + x, size.height - 440 - dx + y);
}

// The host of an origin: "https://localhost:8443" gives "localhost".
std::string host_of(std::string origin) {
    origin.erase(0, origin.find("://") + 3);
    return origin.substr(0, origin.find(':'));
}

// The number of times `part` occurs in `text`.
std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// On a German Windows: the program speaks German, from the translations in the zip.
TEST_F(UnderWine, AGermanStudentsRunWritesTheTermsRowsAndLeavesNothingRunning) {
    const std::string zip = from_environment("TIDEWREN_WINDOWS_ZIP");
    ASSERT_FALSE(zip.empty()) << "TIDEWREN_WINDOWS_ZIP names no zip";
    // The site on the addresses that the zip's program has built in.
    site::SiteProcess site(
        TIDEWREN_SITE, tls_.string(),
        std::string(TIDEWREN_SOURCE_DIR) + "/tests/site/scenarios/windows-e2e.json",
        TIDEWREN_DEMO_LMS_PORT, TIDEWREN_DEMO_IDP_PORT);
    ASSERT_EQ(site.lms(), TIDEWREN_DEMO_LMS_ORIGIN);
    ASSERT_EQ(site.idp(), TIDEWREN_DEMO_IDP_ORIGIN);
    // The zip as a student unzips it, into a folder with a space and letters
    // beyond ASCII; its one folder names the LMS it is for.
    const fs::path unzipped = base_ / "Schüler Demo 小林";
    fs::create_directories(unzipped);
    Process unzip({"unzip", "-q", zip, "-d", unzipped.string()}, environment(), base_,
                  base_ / "unzip.out", base_ / "unzip.err");
    ASSERT_EQ(unzip.wait(chr::seconds(60)), 0) << zip << ": " << read_file(base_ / "unzip.err");
    const fs::path folder = unzipped / ("tidewren-" + host_of(TIDEWREN_DEMO_LMS_ORIGIN));
    ASSERT_TRUE(fs::is_regular_file(folder / "tidewren.exe")) << folder << " holds no tidewren.exe";
    // chromedriver.exe on PATH, as a student may have put it there; nothing else
    // of ours is: the program finds its DLLs beside it.
    const fs::path drivers = base_ / "drivers";
    fs::create_directories(drivers);
    fs::copy_file(from_environment("TIDEWREN_WINDOWS_STANDIN"), drivers / "chromedriver.exe");
    const auto variables =
        environment({{"WINEPATH", windows_path(drivers)},
                     {"TIDEWREN_LINUX_CHROME_ARGUMENTS", ::geteuid() == 0 ? "--no-sandbox" : ""},
                     // Wine's Windows takes its language from the locale (scripts/install-deps.sh
                     // makes it); the program, from Windows.
                     {"LC_ALL", "de_DE.UTF-8"},
                     {"LANG", "de_DE.UTF-8"}});
    const fs::path output = base_ / "program.out", errors = base_ / "program.err";
    const auto said = [&] { return read_file(output) + read_file(errors); };

    Process program({"wine", "tidewren.exe"}, variables, folder, output, errors);

    // The window once it has its full size: Wine may map it smaller first.
    std::string window;
    ASSERT_TRUE(wait_until(chr::seconds(90),
                           [&] {
                               for (const std::string& candidate : windows_named("^Tidewren$")) {
                                   if (geometry_of(candidate).width >= 600) {
                                       window = candidate;
                                   }
                               }
                               return !window.empty();
                           }))
        << "no Tidewren window within 90 seconds:\n"
        << said();
    std::this_thread::sleep_for(chr::seconds(2));  // let it paint and take input
    // As a student: into the entry (card at (135, 99), entry at (55, 135) in it),
    // type the term, press Submit (at (55, 180) in the card). Wine spends the first
    // click on a window that is not active on making it active.
    click(window, 20, 420);
    click(window, 135 + 55 + 110, 99 + 135 + 12);
    run_command("xdotool type --delay 60 'Fall 2026'");
    click(window, 135 + 55 + 110, 99 + 180 + 15);

    // The demo site signs the student in by itself; then two courses, each with
    // the real pauses.
    std::string box;
    ASSERT_TRUE(wait_until(chr::seconds(300),
                           [&] {
                               const auto boxes =
                                   windows_named("^(Verarbeitung abgeschlossen|Sammlung "
                                                 "abgebrochen|Finished processing|Collection "
                                                 "stopped)$");
                               box = boxes.empty() ? "" : boxes.front();
                               return !box.empty();
                           }))
        << "no box at the end of the run within 5 minutes:\n"
        << said();
    ASSERT_EQ(run_command("xdotool getwindowname " + box), "Verarbeitung abgeschlossen\n")
        << said();
    // Its OK button sits in the bottom right-hand corner.
    const Geometry box_size = geometry_of(box);
    click_at(box, 10, 10);
    click_at(box, box_size.width - 50, box_size.height - 23);
    EXPECT_TRUE(wait_until(chr::seconds(20), [&] {
        return windows_named("^Verarbeitung abgeschlossen$").empty();
    })) << "the box did not close";

    const std::string csv = read_file(folder / "assignments.csv");
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u) << "no byte-order mark";
    const auto today = site::local_today();
    const auto year = today.year();
    using test::day;
    const std::string cafe = "Café – résumé, \"Writing\" 2";
    const std::string biology = "Biologie 101";
    // The courses as the course list orders them, each one's lists in the page's
    // order: Biology's overdue assignments, then its upcoming one; the café's.
    const std::vector<test::ExpectedRow> expected = {
        {"Rapport de labo", day(today, -2, 23, 0), "-/10 pts", biology,
         "/courses/7102/assignments/72001", "Missing"},
        {"Quiz 1", day(today, -1, 8, 0), "-/5 pts", biology, "/courses/7102/assignments/72002",
         "Missing"},
        {"Projet", day(today, 5, 23, 59), "-/10 pts", biology, "/courses/7102/assignments/72003"},
        {"Résumé draft", day(today, 1, 17, 0), "-/20 pts", cafe, "/courses/7101/assignments/71001"},
        {"Débat en ligne", day(today, 2, 23, 59), "None", cafe, "/courses/7101/assignments/71003"},
        {"Lettre «version 2»", day(today, 3, 9, 30), "9/10 pts", cafe,
         "/courses/7101/assignments/71002", "Graded"},
        {"Portfolio", site::When{(year + chr::years(1)) / chr::January / 10, 23 * 60 + 59},
         "-/50 pts", cafe, "/courses/7101/assignments/71004"},
    };
    const auto records = test::parse_csv(csv);
    ASSERT_EQ(records.size(), expected.size() + 1) << csv;
    EXPECT_EQ(records[0], test::csv_header);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(records[i + 1], test::record_of(expected[i], site.lms(), today))
            << "row " << i + 1;
    }
    // Every record ends in CR LF, the last one too; no cell of the scenario
    // holds a line break, so there is no other CR or LF.
    EXPECT_TRUE(csv.ends_with("\r\n")) << csv;
    EXPECT_EQ(count_of(csv, "\r\n"), records.size()) << csv;
    EXPECT_EQ(count_of(csv, "\n"), records.size()) << csv;
    EXPECT_EQ(count_of(csv, "\r"), records.size()) << csv;

    // Closed as a student closes it.
    Process close({"wine", "taskkill", "/im", "tidewren.exe"}, variables, base_,
                  base_ / "close.out", base_ / "close.err");
    close.wait(chr::seconds(60));
    const auto status = program.wait(chr::seconds(60));
    ASSERT_TRUE(status) << "the program did not end when its window was closed";
    EXPECT_EQ(*status, 0) << said();
    std::vector<std::string> left = processes_left();
    wait_until(chr::seconds(10), [&] { return (left = processes_left()).empty(); });
    EXPECT_THAT(left, IsEmpty()) << "the program, its driver or Chromium left running";
    EXPECT_THAT(temporary_files_left(), IsEmpty());
}

// The driver's download runs Qt's network code on threads that then end; under
// MinGW's runtime a thread's end once freed what Qt still used, and the process
// crashed. Twenty fresh processes, each downloading twice.
TEST_F(UnderWine, TwentyFreshProcessesDownloadTheDriverWithoutACrash) {
    fake::DownloadServer downloads((tls_ / "server.pem").string(), (tls_ / "server.key").string());
    const std::string latest = "/cft/" + std::string(chrome::latest_patch_document);
    const std::string zip = "/cft/dl/chromedriver-win64.zip";
    downloads.serve(latest, {200, fake::latest_patch_document(chrome_.text(), "win64",
                                                              downloads.base() + zip)});
    // The stand-in answers --version as Debian's driver does, whose version is Chromium's.
    downloads.serve(
        zip, {200, fake::zip_of({{"chromedriver-win64/chromedriver.exe",
                                  read_file(from_environment("TIDEWREN_WINDOWS_STANDIN"))}})});
    const auto variables = environment();  // no chromedriver.exe on PATH

    for (int run = 1; run <= 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const fs::path output = base_ / "download.out", errors = base_ / "download.err";
        Process tool({"wine", from_environment("TIDEWREN_WINDOWS_DOWNLOAD_TOOL"),
                      downloads.base() + "/cft", windows_path(tls_ / "ca.pem")},
                     variables, base_, output, errors);
        const auto status = tool.wait(chr::seconds(120));
        ASSERT_TRUE(status) << "did not end within two minutes";
        ASSERT_EQ(*status, 0) << read_file(output) << read_file(errors);
        std::istringstream lines(read_file(output));
        int drivers = 0;
        for (std::string line; std::getline(lines, line); ++drivers) {
            line.erase(line.find_last_not_of('\r') + 1);
            EXPECT_THAT(line, ::testing::EndsWith("\\" + chrome_.text() + "\\chromedriver.exe"));
        }
        EXPECT_EQ(drivers, 2) << read_file(output);
    }
    const auto requests = downloads.requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), zip), 40);
}

// Closing the window mid-download, as the tool stands for it: the zip comes a
// byte at a time, and once it is under way a stop ends the download at once,
// through Schannel, leaving nothing in the cache.
TEST_F(UnderWine, AStopEndsTheDownloadAtOnceAndLeavesNothing) {
    fake::DownloadServer downloads((tls_ / "server.pem").string(), (tls_ / "server.key").string());
    const std::string latest = "/cft/" + std::string(chrome::latest_patch_document);
    const std::string zip = "/cft/dl/chromedriver-win64.zip";
    downloads.serve(latest, {200, fake::latest_patch_document(chrome_.text(), "win64",
                                                              downloads.base() + zip)});
    downloads.serve(zip, {200,
                          fake::zip_of({{"chromedriver-win64/chromedriver.exe",
                                         read_file(from_environment("TIDEWREN_WINDOWS_STANDIN"))}}),
                          std::string::npos, "", chr::milliseconds(500)});
    const fs::path stop_file = base_ / "stop-now";
    const fs::path output = base_ / "download.out", errors = base_ / "download.err";
    Process tool(
        {"wine", from_environment("TIDEWREN_WINDOWS_DOWNLOAD_TOOL"), downloads.base() + "/cft",
         windows_path(tls_ / "ca.pem"), windows_path(stop_file)},
        environment(), base_, output, errors);

    ASSERT_TRUE(wait_until(chr::seconds(120),
                           [&] {
                               const auto asked = downloads.requests();
                               return std::find(asked.begin(), asked.end(), zip) != asked.end();
                           }))
        << "the zip was never asked for: " << read_file(output) << read_file(errors);
    std::ofstream(stop_file) << "stop\n";
    const auto status = tool.wait(chr::seconds(60));
    ASSERT_TRUE(status) << "did not end within a minute of the stop";
    EXPECT_EQ(*status, 0) << read_file(output) << read_file(errors);
    EXPECT_THAT(read_file(output), ::testing::HasSubstr(" s after the stop, stopped"));
    std::cout << read_file(output);
}

}  // namespace
}  // namespace tidewren
