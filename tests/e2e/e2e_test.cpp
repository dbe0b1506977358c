// The whole program against the demo site: the real window, the real WebDriver
// client, a real Chromium on the test display, and the real pauses.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app.h"
#include "chrome_browser.h"
#include "chrome_version.h"
#include "coursetest.h"
#include "csv_rows.h"
#include "days_left.h"
#include "driver_download.h"
#include "driver_lookup.h"
#include "fakes/driver_downloads.h"
#include "kept_profile.h"
#include "open_chrome.h"
#include "site_model.h"
#include "site_process.h"
#include "support/environment.h"
#include "support/forwarding_browser.h"
#include "support/processes.h"
#include "support/read_file.h"
#include "support/rows_both_ways.h"
#include "support/student.h"
#include "support/wait.h"
#include "text.h"
#include "words.h"

namespace tidewren {
namespace {

namespace fs = std::filesystem;
namespace chr = std::chrono;
using ::testing::HasSubstr;

std::string scenario_path(const std::string& name) {
    return std::string(TIDEWREN_SOURCE_DIR) + "/tests/site/scenarios/" + name;
}

using test::read_file;

std::string make_temp_dir(const std::string& base, const char* name) {
    std::string pattern = base + "/" + name + ".XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder in " + base);
    }
    return pattern;
}

// The real browser, with a hook that sees every address the sign-in wait reads.
// How often a run looked up the rows of an Assignments page.
std::atomic<int> assignment_reads{0};

class WatchedBrowser : public test::ForwardingBrowser {
  public:
    using Hook = std::function<void(WatchedBrowser&, int call)>;
    WatchedBrowser(std::unique_ptr<Browser> inner, Hook before_address)
        : ForwardingBrowser(std::move(inner)), before_address_(std::move(before_address)) {}

    long long chrome_pid() const {
        const auto* launched = dynamic_cast<const chrome::ChromeBrowser*>(&inner());
        return launched != nullptr ? launched->chrome_pid() : 0;
    }
    std::vector<std::string> addresses;  // every address current_url returned

    std::string current_url() override {
        if (before_address_) {
            before_address_(*this, static_cast<int>(addresses.size()));
        }
        addresses.push_back(ForwardingBrowser::current_url());
        return addresses.back();
    }
    std::vector<Element> find_elements(By by, const std::string& value) override {
        if (value == lms::assignments) {
            ++assignment_reads;
        }
        return ForwardingBrowser::find_elements(by, value);
    }
    using ForwardingBrowser::find_elements;
    ScriptValue run_script(const std::string& script) override {
        if (script.starts_with("// rows")) {
            ++assignment_reads;
        }
        return ForwardingBrowser::run_script(script);
    }

  private:
    Hook before_address_;
};

using test::run_command;

// Closes the browser's window as a user would: Ctrl+Shift+W, typed into it.
void close_browser_window(long long chrome_pid) {
    const std::string search = "xdotool search --onlyvisible --pid " + std::to_string(chrome_pid);
    const std::string windows = run_command(search + " 2>/dev/null");
    ASSERT_FALSE(windows.empty()) << "no window of Chrome (pid " << chrome_pid
                                  << ") on the display";
    const std::string window = windows.substr(0, windows.find('\n'));
    std::system(
        ("xdotool windowfocus --sync " + window + " key --clearmodifiers ctrl+shift+w").c_str());
    for (int i = 0; i < 100 && !run_command(search + " 2>/dev/null").empty(); ++i) {
        std::this_thread::sleep_for(chr::milliseconds(100));
    }
    ASSERT_TRUE(run_command(search + " 2>/dev/null").empty()) << "Chrome's window did not close";
}

using test::day;
using test::ExpectedRow;
using test::parse_csv;
using test::processes_with_home;
using test::record_of;
using test::wait_until;

using test::Calendar;

// The file holds exactly these rows, after its header; by default as an English
// site on the machine's own time zone writes them.
void expect_rows(const std::string& csv, const std::vector<ExpectedRow>& expected,
                 const std::string& lms, std::optional<Calendar> calendar = std::nullopt) {
    if (!calendar) {
        const auto today = site::local_today();
        calendar = Calendar{site::Language::en, today, today};
    }
    const auto records = parse_csv(csv);
    ASSERT_EQ(records.size(), expected.size() + 1) << csv;
    EXPECT_EQ(records[0], test::csv_header);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(records[i + 1], record_of(expected[i], lms, *calendar)) << "row " << i + 1;
    }
}

// The Due Date cell of the assignment named `name`.
std::string due_text_of(const std::string& csv, const std::string& name) {
    for (const auto& record : parse_csv(csv)) {
        if (!record.empty() && record[0] == name && record.size() > 1) {
            return record[1];
        }
    }
    return "(no row " + name + ")";
}

// Today in an IANA time zone, from the system's zone data through date(1): not
// the site's reckoning, nor the program's.
chr::year_month_day today_in(const std::string& zone) {
    const std::string text = run_command("TZ=" + zone + " date +%F");
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
    if (std::sscanf(text.c_str(), "%d-%u-%u", &year, &month, &day) != 3) {
        throw std::runtime_error("date(1) did not tell today in " + zone + ": " + text);
    }
    return chr::year(year) / chr::month(month) / chr::day(day);
}

// How many rows of the run's assignments.csv its assignments.ics does not
// hold: those without a due date, and those with one but no instant.
std::pair<std::size_t, std::size_t> rows_in_csv_only() {
    const auto records = parse_csv(read_file("assignments.csv"));
    std::size_t undated = 0;
    for (std::size_t k = 1; k < records.size(); ++k) {
        undated += records[k].at(1).empty() ? 1 : 0;
    }
    const std::string calendar = read_file("assignments.ics");
    std::size_t events = 0;
    for (std::size_t at = 0; (at = calendar.find("\r\nBEGIN:VEVENT\r\n", at)) != std::string::npos;
         ++at) {
        ++events;
    }
    return {undated, records.size() - 1 - events - undated};
}

// The completion box's first lines: the sentence students know, then the
// folder the file is in, the working folder, and the rows the calendar lacks.
std::string finished() {
    const auto [undated, dated] = rows_in_csv_only();
    return "Data collection finished. Please view 'assignments.csv'.\nIt is in this folder: " +
           fs::current_path().string() +
           (undated == 0 ? std::string()
                         : "\nAssignments without a due time, in assignments.csv only and not in "
                           "assignments.ics: " +
                               std::to_string(undated)) +
           (dated == 0 ? std::string()
                       : "\nAssignments with a due date but no due time from the LMS, in "
                         "assignments.csv only and not in assignments.ics: " +
                             std::to_string(dated));
}

using text::split_lines;

class EndToEnd : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (std::getenv("DISPLAY") == nullptr) {
            return;
        }
        static int argc = 1;
        static char name[] = "tidewren_e2e";
        static char* argv[] = {name, nullptr};
        application_ = new QApplication(argc, argv);

        original_cwd_ = fs::current_path();
        base_ = make_temp_dir(fs::temp_directory_path(), "tidewren-e2e");
        tls_ = base_ + "/tls";
        const std::string make_ca =
            std::string(TIDEWREN_SOURCE_DIR) + "/scripts/make-test-ca.sh " + tls_ + " >/dev/null";
        ASSERT_EQ(std::system(make_ca.c_str()), 0) << make_ca;
        // Chrome trusts the throwaway CA through the NSS database under this HOME,
        // and every temporary file of the driver and the browser lands in our own folder.
        home_ = tls_ + "/home";
        ::setenv("HOME", home_.c_str(), 1);
        browser_tmp_ = base_ + "/tmp";
        fs::create_directory(browser_tmp_);
        ::setenv("TMPDIR", browser_tmp_.c_str(), 1);
        // A profile kept for the student goes into the application data here.
        data_home_ = base_ + "/data";
        ::setenv("XDG_DATA_HOME", data_home_.c_str(), 1);

        work_ = base_ + "/work";
        fs::create_directory(work_);
        fs::copy(std::string(TIDEWREN_SOURCE_DIR) + "/assets", work_ + "/assets",
                 fs::copy_options::recursive);
        fs::current_path(work_);
        // One program for every case: each gives it its course managers, and may
        // listen to its status line, through these.
        Surroundings surroundings = test::forwarding_to(course_manager_factory_, status_listener_);
        surroundings.settings_file = base_ + "/settings.ini";
        program_ = std::make_unique<Program>(std::move(surroundings));
        main_window()->show();
    }

    static void TearDownTestSuite() {
        if (application_ == nullptr) {
            return;
        }
        lms_2026_.reset();
        // The window and its pictures go before the application that made them.
        program_.reset();
        delete application_;
        application_ = nullptr;
        fs::current_path(original_cwd_);
        std::error_code ignored;
        fs::remove_all(base_, ignored);
    }

    void SetUp() override {
        if (application_ == nullptr) {
            GTEST_SKIP() << "needs a display: run under scripts/test.sh, which provides one";
        }
        fs::remove(work_ + "/assignments.csv");
        fs::remove(work_ + "/assignments.ics");
    }

    void TearDown() override {
        if (application_ == nullptr) {
            return;
        }
        course_manager_factory_ = nullptr;
        status_listener_ = nullptr;
        // Nothing of any browser may outlive its run.
        const pid_t shared = lms_2026_ ? lms_2026_->pid() : 0;
        std::vector<std::string> left = processes_with_home(home_, shared);
        for (int i = 0; i < 50 && !left.empty(); ++i) {
            std::this_thread::sleep_for(chr::milliseconds(100));
            left = processes_with_home(home_, shared);
        }
        EXPECT_THAT(left, ::testing::IsEmpty()) << "ChromeDriver or Chrome left running";
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(browser_tmp_)) {
            files.push_back(entry.path().filename());
        }
        EXPECT_THAT(files, ::testing::IsEmpty())
            << "temporary files of the browser left in " << browser_tmp_;
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(browser_tmp_)) {
            fs::remove_all(entry.path(), ignored);
        }
    }

    // Sessions of the real browser against `site`, on the profile kept for it when
    // the window says to stay signed in; `hook` sees the sign-in wait.
    void use_site(site::SiteProcess& site, WatchedBrowser::Hook hook = {}) {
        course_manager_factory_ = [this, &site, hook](const std::string& quarter, RunContext run) {
            auto browser = std::make_unique<WatchedBrowser>(
                chrome::open_chrome(std::move(run.stop),
                                    {site.lms(), run.stay_signed_in, std::move(run.tell)}),
                hook);
            browsers_.push_back(browser.get());
            const bool kept = run.stay_signed_in;
            auto courses =
                std::make_unique<Courses>(quarter, std::move(browser), std::move(run.pause),
                                          Origins{site.lms(), site.idp()}, std::move(run.progress));
            courses->may_be_signed_in = kept;
            return courses;
        };
    }

    // The LMS as it draws its pages for a student in 2026, one term per case:
    // started once and shared by the cases that run in this process.
    static site::SiteProcess& lms_2026() {
        if (!lms_2026_) {
            lms_2026_ = std::make_unique<site::SiteProcess>(TIDEWREN_SITE, tls_,
                                                            scenario_path("e2e-2026.json"));
        }
        return *lms_2026_;
    }

    static QWidget* main_window() { return program_->main_window(); }
    static bool run_in_progress() { return program_->run_in_progress(); }
    QLineEdit* entry() { return main_window()->findChild<QLineEdit*>("entry_quarter"); }

    // Types the term, presses Submit and answers whatever box the run shows.
    // Returns the run's standard output; its boxes and standard error are kept.
    std::string submit(const std::string& term) {
        browsers_.clear();
        test::Submitted run = test::submit_term(*program_, term, std::chrono::minutes(5));
        EXPECT_TRUE(run.ended) << "the run did not end within 5 minutes";
        boxes_ = std::move(run.boxes);
        error_output_ = std::move(run.error_output);
        return std::move(run.output);
    }

    // The run ended well: the completion box alone, with nothing to name, and a
    // line of standard output per course visited.
    void expect_plain_finish(const std::string& output, std::size_t visits) {
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].name, "end_message_box") << boxes_[0].text;
        EXPECT_EQ(boxes_[0].text, finished());
        EXPECT_EQ(lines_of(output).size(), 2 + visits) << output;
        // Every page was read in one go.
        EXPECT_THAT(error_output_, Not(HasSubstr("could not be read in one go")));
    }

    static std::vector<std::string> lines_of(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            lines.push_back(line);
        }
        return lines;
    }

    static inline QApplication* application_ = nullptr;
    static inline fs::path original_cwd_;
    static inline std::string base_;
    static inline std::string tls_;
    static inline std::string home_;
    static inline std::string browser_tmp_;
    static inline std::string data_home_;
    static inline std::string work_;
    static inline std::unique_ptr<site::SiteProcess> lms_2026_;
    static inline std::unique_ptr<Program> program_;
    static inline CourseManagerFactory course_manager_factory_;
    static inline StatusListener status_listener_;

    std::vector<test::SeenBox> boxes_;
    std::string error_output_;
    std::vector<WatchedBrowser*> browsers_;  // valid only during a run
};

// The older drawing: the teacher's groups, every one of them, the points
// possible on the second-to-last line.
TEST_F(EndToEnd, OlderDrawingSubmitWritesEveryAssignmentOfTheTermsCourses) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-happy.json"));
    use_site(site);

    const std::string output = submit("Fall 2026");

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].name, "end_message_box");
    EXPECT_EQ(boxes_[0].text, finished());
    EXPECT_EQ(entry()->text(), "");

    const auto out = lines_of(output);
    ASSERT_EQ(out.size(), 4u) << output;
    EXPECT_EQ(out[0], "Fall 2026");
    EXPECT_EQ(out[1], "starting wait");
    EXPECT_FALSE(out[2].empty());
    EXPECT_FALSE(out[3].empty());

    const auto today = site::local_today();
    const auto year = today.year();
    const std::string cafe = "Café – résumé, \"Writing\" 2";
    const std::vector<ExpectedRow> expected = {
        {"Essay 1: \"Why, and how\"", day(today, 0, 23, 59), "10 Points Possible", cafe,
         "/courses/5101/assignments/11001"},
        {"Résumé draft", day(today, -3, 23, 0), "5 Points Possible", cafe,
         "/courses/5101/assignments/11002", "Graded"},
        {"Portfolio", site::When{(year + chr::years(1)) / chr::January / 10, 23 * 60 + 59},
         "50 Points Possible", "Zoology 200", "/courses/5102/assignments/21001", "Excused"},
        {"Peer review", day(today, 1, 0, 0), "None", "Zoology 200",
         "/courses/5102/assignments/21002"},
        {"Field trip", day(today, 5, 23, 59), "1 Points Possible", "Zoology 200",
         "/courses/5102/assignments/22001"},
    };

    const auto records = parse_csv(read_file(work_ + "/assignments.csv"));
    ASSERT_EQ(records.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(records[i + 1], record_of(expected[i], site.lms(), today)) << "row " << i + 1;
    }
    // The page's own texts, so that a fault in the site's date writer shows here too.
    EXPECT_THAT(records[3][1],
                HasSubstr(", " + std::to_string(static_cast<int>(year) + 1) + " at 11:59pm"));
    EXPECT_THAT(records[4][1], ::testing::EndsWith(" at 12am"));
    EXPECT_EQ(records[1][2], "0");
}

TEST_F(EndToEnd, BrowserClosedDuringSignInEndsTheRunAndTheNextSubmitWorks) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-sign-in-later.json"));
    bool closed = false;
    use_site(site, [&closed](WatchedBrowser& browser, int call) {
        if (call == 0 && !closed) {
            closed = true;
            close_browser_window(browser.chrome_pid());
        }
    });

    submit("Fall 2026");

    ASSERT_TRUE(closed);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].name, "error_box");
    // Said as closed, never as a Chrome that stopped answering.
    EXPECT_THAT(boxes_[0].text, HasSubstr("the browser window was closed"));
    EXPECT_THAT(boxes_[0].text, ::testing::Not(HasSubstr("stopped answering")));
    EXPECT_EQ(entry()->text(), "Fall 2026");
    EXPECT_FALSE(fs::exists(work_ + "/assignments.csv"));
    EXPECT_FALSE(site.served("lms POST /login/saml 302"));

    // The window answers again, and a second run goes through.
    ASSERT_TRUE(main_window()->isEnabled());
    submit("Fall 2026");
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].name, "end_message_box");
    const auto records = parse_csv(read_file(work_ + "/assignments.csv"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1][0], "Scales");
}

using test::ScopedEnvironment;

// A machine whose PATH has no chromedriver: the run downloads the one that fits
// the installed Chromium from a stand-in for Chrome for Testing, keeps it in the
// user's cache, and completes.
TEST_F(EndToEnd, SubmitWithoutChromeDriverDownloadsTheMatchingOneAndCompletes) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-happy.json"));
    const auto installed =
        chrome::browser_version_in(chrome::version_outputs({"chromium"}, chr::seconds(20)).front());
    ASSERT_TRUE(installed);
    const std::string debian_driver = fs::canonical("/usr/bin/chromedriver");
    const std::string latest = "/cft/" + std::string(chrome::latest_patch_document);
    const std::string zip = "/cft/chromedriver-linux64.zip";
    fake::DownloadServer downloads(tls_ + "/server.pem", tls_ + "/server.key");
    downloads.serve(latest, {200, fake::latest_patch_document(installed->text(), "linux64",
                                                              downloads.base() + zip)});
    downloads.serve(zip, {200, fake::zip_of({{"chromedriver-linux64/chromedriver",
                                              test::read_file(debian_driver)}})});
    fake::trust_for_this_process(tls_ + "/ca.pem");

    ScopedEnvironment environment;
    fake::link_path_without_chromedriver(base_ + "/bin");
    environment.set("PATH", base_ + "/bin");
    environment.set("XDG_CACHE_HOME", base_ + "/cache");
    course_manager_factory_ = [this, &site, &downloads](const std::string& quarter,
                                                        RunContext run) {
        // What the program does, with only the usual places and the address changed.
        chrome::ChromeOptions options;
        options.search = {std::vector<std::string>{}, downloads.base() + "/cft"};
        options.stop = std::move(run.stop);
        auto browser = std::make_unique<WatchedBrowser>(
            std::make_unique<chrome::ChromeBrowser>(std::move(options)), WatchedBrowser::Hook{});
        browsers_.push_back(browser.get());
        return std::make_unique<Courses>(quarter, std::move(browser), std::move(run.pause),
                                         Origins{site.lms(), site.idp()}, std::move(run.progress));
    };

    const std::string output = submit("Fall 2026");

    ASSERT_EQ(boxes_.size(), 1u) << (boxes_.empty() ? "" : boxes_[0].text);
    EXPECT_EQ(boxes_[0].name, "end_message_box");
    EXPECT_THAT(downloads.requests(), ::testing::ElementsAre(latest, zip));
    EXPECT_TRUE(
        fs::exists(base_ + "/cache/tidewren/chromedriver/" + installed->text() + "/chromedriver"));
    const auto out = lines_of(output);
    ASSERT_EQ(out.size(), 4u) << output;
    EXPECT_EQ(out[0], "Fall 2026");
    EXPECT_EQ(out[1], "starting wait");
    EXPECT_EQ(parse_csv(read_file(work_ + "/assignments.csv")).size(), 6u);
}

// An identity provider whose first page submits itself at once: the login form
// comes at step 2, and no poll sees step 1. Any page of the sign-in service counts.
TEST_F(EndToEnd, SelfSubmittingFirstSignInPageStillEndsTheWaitAndTheRunCompletes) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-loading-page.json"));
    use_site(site);

    const std::string output = submit("Fall 2026");

    EXPECT_TRUE(site.served("idp GET /idp/profile/SAML2/Redirect/SSO?execution=e1s1 200"));
    EXPECT_TRUE(site.served("idp GET /idp/profile/SAML2/Redirect/SSO?execution=e1s2 200"));
    expect_plain_finish(output, 1u);
    const auto today = site::local_today();
    expect_rows(read_file(work_ + "/assignments.csv"),
                {{"Problem set 1", day(today, 2, 23, 59), "-/10 pts", "Statistics 300",
                  "/courses/9101/assignments/91001"}},
                site.lms());
}

// The newer side navigation has no Courses button of the old kind, which the
// walk does not need: it opens each course's Assignments page by its address.
TEST_F(EndToEnd, SideNavigationSubmitOpensEachCoursesAssignmentsPageByItsAddress) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-side-navigation.json"));
    use_site(site);

    const std::string output = submit("Fall 2026");

    expect_plain_finish(output, 2u);
    const auto today = site::local_today();
    expect_rows(read_file(work_ + "/assignments.csv"),
                {{"Rock log", day(today, 3, 10, 0), "-/10 pts", "Geology 101",
                  "/courses/9201/assignments/92001"},
                 {"River survey", day(today, -1, 10, 0), "-/10 pts", "Hydrology 210",
                  "/courses/9202/assignments/93001", "Missing"},
                 {"Rain gauge", day(today, 4, 10, 0), "-/5 pts", "Hydrology 210",
                  "/courses/9202/assignments/93002"}},
                site.lms());
    // Signed in on the list, and never back to it; one page load a course.
    const auto log = site.lines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "lms GET /courses 200"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "lms GET /courses/9201 200"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "lms GET /courses/9201/assignments 200"), 1);
}

// While the run waits for a sign-in that does not come, the window paints and
// says so; closing it ends the run there: no box, the old file kept, nothing of
// the browser left (the fixture checks that last).
TEST_F(EndToEnd, DuringSignInTheWindowIsDrawnWithItsStatusAndClosingItEndsTheRun) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-no-sign-in.json"));
    use_site(site);
    std::string status;
    status_listener_ = [&status](const std::string& text) { status = text; };
    const std::string old_file = "old,file\r\n";
    std::ofstream(work_ + "/assignments.csv", std::ios::binary) << old_file;
    test::BoxAnswerer answerer;
    entry()->setText("Fall 2026");

    main_window()->findChild<QPushButton*>("submit_button")->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return site.served("idp GET /idp/profile/SAML2/Redirect/SSO?execution=e1s1 200"); },
        60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.rfind("Sign in to ", 0) == 0; }, 10000));

    // Chrome's window lies over ours now: raise ours and look at the screen.
    std::system(("xdotool windowraise " + std::to_string(main_window()->winId())).c_str());
    QTest::qWait(1500);
    const std::string shot = base_ + "/during-sign-in.png";
    ASSERT_EQ(std::system(("import -window root " + shot).c_str()), 0);
    if (const char* keep = std::getenv("TIDEWREN_SHOT")) {
        fs::copy_file(shot, keep, fs::copy_options::overwrite_existing);
    }
    const QImage screen =
        QImage(QString::fromStdString(shot)).convertToFormat(QImage::Format_RGB32);
    const QPoint window = main_window()->mapToGlobal(QPoint(0, 0));
    auto pixel = [&](int x, int y) { return screen.pixel(window + QPoint(x, y)) & 0xFFFFFFu; };
    EXPECT_EQ(pixel(150, 115), 0xFFFFFFu) << "the card";
    EXPECT_EQ(pixel(450, 325), 0xFFFFFFu) << "the card";
    EXPECT_EQ(pixel(196, 294), 0xF2A2A2u) << "the Submit button, dimmed while the run goes on";
    // The status line, under the button: dark letters on the white card.
    auto* line = main_window()->findChild<QLabel*>("status");
    ASSERT_NE(line, nullptr);
    const QRect where(line->mapTo(main_window(), QPoint(0, 0)), line->size());
    int letters = 0;
    for (int y = where.top(); y <= where.bottom(); ++y) {
        for (int x = where.left(); x <= where.right(); ++x) {
            letters += QColor(pixel(x, y)).lightness() < 160 ? 1 : 0;
        }
    }
    EXPECT_GT(letters, 50) << "no status line in the screenshot " << shot;
    EXPECT_EQ(line->toolTip().toStdString(), status);

    main_window()->close();

    EXPECT_FALSE(run_in_progress());
    EXPECT_TRUE(answerer.seen.empty()) << answerer.seen.front().text;
    EXPECT_EQ(read_file(work_ + "/assignments.csv"), old_file);
    EXPECT_FALSE(site.served("lms POST /login/saml 302"));
    status_listener_ = nullptr;
    main_window()->show();  // for the cases after this one
}

// ---- The LMS as it draws its pages for a student in 2026 -----------------------

// What WebDriver's visible text makes of each kind of assignment row: the
// title, then each detail item on lines of its own, screen-reader copies
// included; the score display comes before its screen-reader sentence.
TEST_F(EndToEnd, VisibleTextOfEachKindOfAssignmentSplitsAsOnTheLms) {
    site::SiteProcess& site = lms_2026();
    const auto today = site::local_today();
    const auto date = [&](int offset, int hour, int minute) {
        return site::lms_date_text(day(today, offset, hour, minute), today.year());
    };
    auto browser = chrome::open_chrome();
    browser->navigate(site.lms() + "/courses/");
    ASSERT_TRUE(wait_until(chr::seconds(30),
                           [&] { return browser->current_url() == site.lms() + "/courses"; }))
        << "the demo sign-in did not complete; the browser is at " << browser->current_url();
    browser->navigate(site.lms() + "/courses/6201/assignments");
    ASSERT_TRUE(wait_until(chr::seconds(30), [&] {
        return !browser->find_elements(By::class_name, "score-display").empty();
    })) << "the grades were never drawn";

    struct Kind {
        const char* what;
        int id;
        std::vector<std::string> lines;
    };
    const std::string due = date(2, 23, 59);
    const std::vector<Kind> kinds = {
        {"not submitted",
         62001,
         {"Essay 1", "Due " + due, due, "-/10 pts",
          "No submission for this assignment. 10 points possible."}},
        {"graded",
         62002,
         {"Lab report", "Due " + date(3, 23, 0), date(3, 23, 0), "9/10 pts",
          "Score: 9 out of 10 points."}},
        {"excused",
         62003,
         {"Reflection", "Due " + date(4, 17, 30), date(4, 17, 30), "Excused",
          "This assignment is excused."}},
        {"submitted, not yet graded",
         62004,
         {"Project proposal", "Due " + date(5, 12, 0), date(5, 12, 0),
          "-/10 pts  |  Not Yet Graded", "Submitted, not yet graded. 10 points possible."}},
        {"worth no points (hidden score item)",
         62005,
         {"Practice quiz", "Due " + date(6, 9, 5), date(6, 9, 5)}},
        {"ungraded discussion (no score item)",
         62006,
         {"Introductions", "Due " + date(7, 23, 59), date(7, 23, 59)}},
        {"with an availability item",
         62007,
         {"Peer review", "Available until " + date(3, 23, 0), "Available until", date(3, 23, 0),
          "Due " + date(1, 0, 0), date(1, 0, 0), "-/10 pts",
          "No submission for this assignment. 10 points possible."}},
    };
    for (const Kind& kind : kinds) {
        const Element info = browser->find_element(
            By::css_selector, "#assignment_" + std::to_string(kind.id) + " .ig-info");
        EXPECT_EQ(split_lines(browser->text(info)), kind.lines) << kind.what;
    }
}

// The rows read in one go answer what WebDriver's reads of each part give, on
// every drawing of the demo site: 2026 and older, by date and (grades not in
// yet) by group, screen-reader text clipped and off screen, every language,
// and every kind of row (scores, no score, availability, several dates,
// undated, another year's date, a title without an address).
TEST_F(EndToEnd, RowsReadInOneGoAreWhatWebDriversReadsGiveOnEveryDrawing) {
    const nlohmann::json drawings =
        nlohmann::json::parse(read_file(scenario_path("rows-drawings.json")));
    auto browser = chrome::open_chrome();
    for (const std::string drawing : {"2026", "older"}) {
        for (const std::string language : {"en", "de", "es"}) {
            // Where screen-reader text goes does not depend on the language.
            const std::vector<std::string> screen_readers =
                language == "en" ? std::vector<std::string>{"clipped", "off_screen"}
                                 : std::vector<std::string>{"clipped"};
            for (const std::string& screen_reader : screen_readers) {
                const std::string what = drawing + ", " + language + ", " + screen_reader;
                nlohmann::json scenario = drawings;
                scenario["drawing"] = drawing;
                scenario["language"] = language;
                scenario["screen_reader"] = screen_reader;
                const std::string path =
                    base_ + "/rows-" + drawing + "-" + language + "-" + screen_reader + ".json";
                std::ofstream(path) << scenario.dump();
                site::SiteProcess site(TIDEWREN_SITE, tls_, path);
                browser->navigate(site.lms() + "/courses/");
                ASSERT_TRUE(
                    wait_until(chr::seconds(30),
                               [&] { return browser->current_url() == site.lms() + "/courses"; }))
                    << what << ": the demo sign-in did not complete";

                // Each page as the walk reads it: by date once the grades are
                // in; by group while they are not (older: always by group).
                struct Page {
                    int course;
                    bool by_date;
                    std::size_t rows;
                };
                const bool older = drawing == "older";
                // The third: rows nested in an assignment's, which say so.
                for (const Page& page :
                     {Page{7101, !older, 15}, Page{7102, false, 5}, Page{7103, !older, 8}}) {
                    const std::string where = what + ", course " + std::to_string(page.course);
                    browser->navigate(site.lms() + "/courses/" + std::to_string(page.course) +
                                      "/assignments");
                    ASSERT_TRUE(wait_until(
                        chr::seconds(30),
                        [&] {
                            const lms::PageState state = lms::read_page_state(*browser);
                            return state.complete && !state.loading && state.rows == page.rows &&
                                   state.by_date == page.by_date &&
                                   (page.by_date || page.course == 7102 || state.unsettled == 0);
                        }))
                        << where << ": the page was not drawn as expected";
                    const auto rows = test::expect_rows_read_alike(*browser, where);
                    EXPECT_EQ(rows.size(), page.rows) << where;
                    if (page.course == 7103) {
                        const auto nested = std::count_if(
                            rows.begin(), rows.end(),
                            [](const lms::RowParts& row) { return row.nested.has_value(); });
                        EXPECT_EQ(nested, 5) << where;
                    }
                }
            }
        }
    }
}

// A term's courses as a student sees them by date: every list of each, in the
// page's order. Biology has upcoming, undated and past assignments, of every
// kind; Chemistry has overdue, upcoming and past ones.
TEST_F(EndToEnd, SubmitReadsEveryDateListOfEachCourse) {
    site::SiteProcess& site = lms_2026();
    use_site(site);
    assignment_reads = 0;

    const std::string output = submit("Fall 2026");

    expect_plain_finish(output, 2u);
    // Each page read once, after the LMS rebuilt it by date with the grades.
    EXPECT_EQ(assignment_reads, 2);

    const auto today = site::local_today();
    const auto year = today.year();
    const std::string biology = "Biology 101";
    const std::string chemistry = "Chemistry 110";
    const std::vector<ExpectedRow> expected = {
        {"Peer review", day(today, 1, 0, 0), "-/10 pts", biology,
         "/courses/6201/assignments/62007"},
        {"Essay 1", day(today, 2, 23, 59), "-/10 pts", biology, "/courses/6201/assignments/62001"},
        {"Lab report", day(today, 3, 23, 0), "9/10 pts", biology, "/courses/6201/assignments/62002",
         "Graded"},
        {"Reflection", day(today, 4, 17, 30), "Excused", biology, "/courses/6201/assignments/62003",
         "Excused"},
        {"Project proposal", day(today, 5, 12, 0), "-/10 pts  |  Not Yet Graded", biology,
         "/courses/6201/assignments/62004", "Submitted"},
        {"Practice quiz", day(today, 6, 9, 5), "None", biology, "/courses/6201/assignments/62005"},
        {"Introductions", day(today, 7, 23, 59), "None", biology,
         "/courses/6201/assignments/62006"},
        {"Portfolio", site::When{(year + chr::years(1)) / chr::January / 10, 23 * 60 + 59},
         "-/50 pts", biology, "/courses/6201/assignments/62008"},
        {"Field notes", std::nullopt, "-/10 pts", biology, "/courses/6201/assignments/62009"},
        {"Quiz 0", day(today, -10, 23, 59), "8/10 pts", biology, "/courses/6201/assignments/62010",
         "Graded"},
        {"Problem set 3", day(today, -2, 23, 0), "-/10 pts", chemistry,
         "/courses/6202/assignments/63002", "Missing"},
        {"Problem set 4", day(today, -1, 8, 0), "-/10 pts", chemistry,
         "/courses/6202/assignments/63001", "Missing"},
        {"Problem set 5", day(today, 5, 23, 59), "-/10 pts", chemistry,
         "/courses/6202/assignments/63003"},
        {"Problem set 2", day(today, -9, 23, 59), "10/10 pts", chemistry,
         "/courses/6202/assignments/63004", "Graded"},
    };
    const std::string csv = read_file(work_ + "/assignments.csv");
    expect_rows(csv, expected, site.lms());
    // The page's own date texts: midnight, on the hour, another year.
    const auto records = parse_csv(csv);
    ASSERT_EQ(records.size(), expected.size() + 1);
    EXPECT_THAT(records[1][1], ::testing::EndsWith(" at 12am"));
    EXPECT_THAT(records[3][1], ::testing::EndsWith(" at 11pm"));
    EXPECT_THAT(records[8][1],
                HasSubstr(", " + std::to_string(static_cast<int>(year) + 1) + " at 11:59pm"));
}

// A slow LMS: each course's grades come 8 seconds after its Assignments page
// is drawn by the teacher's groups with the points possible. The walk waits
// for them: every row as the settled page shows it, in the page's order by date
// (the courses in the course list's, by name).
TEST_F(EndToEnd, OnASlowLmsTheRowsAreThoseOfTheSettledPage) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-slow.json"));
    use_site(site);
    assignment_reads = 0;

    const std::string output = submit("Fall 2026");

    expect_plain_finish(output, 2u);
    EXPECT_EQ(assignment_reads, 2);
    const auto today = site::local_today();
    const std::string geology = "Geology 101";
    const std::string astronomy = "Astronomy 110";
    expect_rows(read_file(work_ + "/assignments.csv"),
                {{"Parallax", day(today, 2, 23, 59), "-/10 pts", astronomy,
                  "/courses/8102/assignments/83002"},
                 {"Orbits", day(today, 9, 23, 59), "7/10 pts", astronomy,
                  "/courses/8102/assignments/83001", "Graded"},
                 {"Field map", day(today, -2, 23, 59), "-/10 pts", geology,
                  "/courses/8101/assignments/81002", "Missing"},
                 {"Plate tectonics", day(today, 1, 12, 0), "-/10 pts  |  Not Yet Graded", geology,
                  "/courses/8101/assignments/82001", "Submitted"},
                 {"Reflection", day(today, 3, 9, 0), "Excused", geology,
                  "/courses/8101/assignments/82002", "Excused"},
                 {"Rock samples", day(today, 6, 23, 59), "18/20 pts", geology,
                  "/courses/8101/assignments/81001", "Graded"}},
                site.lms());
}

// One event of assignments.ics as a real iCalendar parser reads it.
struct ReadEvent {
    std::string uid;
    std::string start;  // in UTC, "2026-12-13T06:59:59Z"; "floating" without a zone
    std::string url;
    std::string summary;
    std::string trigger;
    bool has_end = false;
};

// The calendar's name and its events, read by Debian's python3-icalendar.
std::pair<std::string, std::vector<ReadEvent>> read_calendar(const std::string& path) {
    const std::string script =
        "import sys\n"
        "from datetime import timezone\n"
        "from icalendar import Calendar\n"
        "calendar = Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
        "print(calendar['X-WR-CALNAME'])\n"
        "for event in calendar.walk('VEVENT'):\n"
        "    start = event.decoded('DTSTART')\n"
        "    start = 'floating' if start.tzinfo is None else "
        "start.astimezone(timezone.utc).strftime('%Y-%m-%dT%H:%M:%SZ')\n"
        "    alarm = event.walk('VALARM')[0]\n"
        "    print('\\t'.join([str(event['UID']), start, str(event['URL']), "
        "str(event['SUMMARY']),\n"
        "                     alarm['TRIGGER'].to_ical().decode(), str('DTEND' in event)]))\n";
    const fs::path script_file = fs::path(path).parent_path().parent_path() / "read_calendar.py";
    std::ofstream(script_file) << script;
    const std::vector<std::string> lines = split_lines(
        test::run_command("/usr/bin/python3 " + script_file.string() + " '" + path + "' 2>&1"));
    std::pair<std::string, std::vector<ReadEvent>> read;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k == 0) {
            read.first = lines[k];
            continue;
        }
        if (lines[k].empty()) {
            continue;  // the end of the output
        }
        std::vector<std::string> fields;
        std::istringstream in(lines[k]);
        for (std::string field; std::getline(in, field, '\t');) {
            fields.push_back(field);
        }
        if (fields.size() != 6) {
            ADD_FAILURE() << "the parser said: " << lines[k];
            continue;
        }
        read.second.push_back(
            {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5] == "True"});
    }
    return read;
}

// Every Status the LMS records, each where the site's record says so; and every
// dated row an event of assignments.ics, read back by a real parser at the
// LMS's own instant with the row's link, the same assignment with the same UID
// from run to run.
TEST_F(EndToEnd, EachStatusIsWrittenAsTheLmsRecordsItAndTheCalendarHoldsEachDueInstant) {
    const std::string scenario = scenario_path("e2e-status.json");
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario);
    use_site(site);

    submit("Fall 2026");

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text,
              "Data collection finished. Please view 'assignments.csv'.\nIt is in this folder: " +
                  fs::current_path().string() +
                  "\nAssignments without a due time, in assignments.csv only and not in "
                  "assignments.ics: 1");
    const auto today = site::local_today();
    const site::Scenario lms = site::load_scenario(scenario, today);
    const std::map<std::string, std::string> statuses = {
        {"Essay 1", ""},
        {"Lab report", "Graded"},
        {"Reflection", "Excused"},
        {"Proposal", "Submitted"},
        {"Draft", "Late"},
        {"Peer review", "Late"},
        {"Problem set", "Missing"},
        {"Journal", ""},
        {"Field notes", ""},
        {"Quiz 1", ""},
        {"Résumé, draft; notes — première partie de l’analyse comparée", ""}};
    std::map<std::string, std::vector<std::string>> records;
    for (const auto& record : parse_csv(read_file(work_ + "/assignments.csv"))) {
        records[record.front()] = record;
    }
    EXPECT_EQ(records["Assignments"], test::csv_header);

    const auto [name, events] = read_calendar(work_ + "/assignments.ics");
    EXPECT_EQ(name, "Fall 2026 assignments");
    std::map<std::string, ReadEvent> by_link;
    for (const ReadEvent& event : events) {
        by_link[event.url] = event;
    }
    std::size_t dated = 0;
    for (const site::Course& course : lms.courses) {
        for (const site::Assignment& a : course.groups.front().assignments) {
            SCOPED_TRACE(a.name);
            const std::string link =
                site.lms() + "/courses/" + std::to_string(course.id) +
                (a.kind == site::Assignment::Kind::quiz ? "/quizzes/" : "/assignments/") +
                std::to_string(a.id);
            ASSERT_EQ(records.count(a.name), 1u);
            EXPECT_EQ(records[a.name].size(), 7u);
            EXPECT_EQ(records[a.name].back(), statuses.at(a.name));
            if (a.due.empty()) {
                EXPECT_EQ(by_link.count(records[a.name][5]), 0u) << "an undated event";
                continue;
            }
            ++dated;
            ASSERT_EQ(by_link.count(records[a.name][5]), 1u) << records[a.name][5];
            const ReadEvent& event = by_link[records[a.name][5]];
            EXPECT_EQ(event.start, site::utc_timestamp(a.due.front()));
            EXPECT_EQ(event.summary, a.name + " (" + course.name + ")");
            EXPECT_EQ(event.trigger, "-P1D");
            EXPECT_FALSE(event.has_end);
            if (a.kind != site::Assignment::Kind::quiz) {
                EXPECT_EQ(event.url, link);
            }
        }
    }
    EXPECT_EQ(events.size(), dated);

    // The same assignments again: the same UIDs, each its own.
    submit("Fall 2026");
    const auto again = read_calendar(work_ + "/assignments.ics").second;
    ASSERT_EQ(again.size(), events.size());
    std::set<std::string> uids;
    for (std::size_t k = 0; k < events.size(); ++k) {
        EXPECT_EQ(again[k].uid, events[k].uid);
        uids.insert(events[k].uid);
    }
    EXPECT_EQ(uids.size(), events.size());
}

// A graded discussion in checkpoints is its checkpoints, each with its own
// Days Left and its own calendar event at the record's instant (the student's
// override where the checkpoint has no date of its own), and each peer review
// a student must do is a row named with its assignment, linking to the review;
// no row is named by a nested title alone, and the course is read whole.
TEST_F(EndToEnd, CheckpointsAndPeerReviewsAreRowsOfTheirOwnNamedWithTheirAssignment) {
    const std::string scenario = scenario_path("e2e-checkpoints.json");
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario);
    use_site(site);

    submit("Fall 2026");

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].name, "end_message_box") << boxes_[0].text;
    EXPECT_THAT(boxes_[0].text, Not(HasSubstr("Biology 110"))) << "the course was named";
    std::map<std::string, std::vector<std::string>> rows;
    std::vector<std::string> names;
    for (const auto& record : parse_csv(read_file(work_ + "/assignments.csv"))) {
        if (record.front() != "Assignments") {
            rows[record.front()] = record;
            names.push_back(record.front());
        }
    }
    const std::string course = site.lms() + "/courses/7501/assignments/";
    const site::Scenario lms = site::load_scenario(scenario, site::local_today());
    const auto& assignments = lms.courses.front().groups.front().assignments;
    const auto when = [&](int id, std::size_t checkpoint) {
        for (const site::Assignment& a : assignments) {
            if (a.id == id) {
                return *a.checkpoints.at(checkpoint).students_due();
            }
        }
        throw std::runtime_error("no assignment " + std::to_string(id));
    };
    const auto days = [](const site::When& w) {
        return std::to_string(days_until(w.date, site::local_today()));
    };

    // Name, Due Date, Days Left, Points, Course, Link, Status.
    EXPECT_EQ(
        rows["Week 3 Discussion: Reply To Topic"],
        (std::vector<std::string>{
            "Week 3 Discussion: Reply To Topic", site::lms_short_date_text(when(75002, 0).date),
            days(when(75002, 0)), "-/5 pts", "Biology 110: Cells", course + "75002", "Submitted"}));
    EXPECT_EQ(rows["Week 3 Discussion: Required Replies (2)"][2], days(when(75002, 1)));
    EXPECT_EQ(rows["Week 5 Discussion: Reply To Topic"][1], "");  // "No Due Date"
    EXPECT_EQ(rows["Week 5 Discussion: Reply To Topic"][2], "");
    EXPECT_EQ(rows["Week 5 Discussion: Required Replies (2)"][2], days(when(75003, 1)));
    EXPECT_EQ(rows["Annotated Bibliography: Required Peer Review 1 (Jordan Rivera)"][5],
              course + "75004?reviewee_id=1002");
    EXPECT_EQ(rows["Annotated Bibliography: Required Peer Review 2 (Anonymous Student)"][5],
              course + "75004?anonymous_asset_id=1003");
    EXPECT_EQ(rows.count("Annotated Bibliography: Required Peer Review 3 (Not Available)"), 1u);
    EXPECT_EQ(rows["Lab Report Review Peer Reviews (2)"][3], "3 pts");
    EXPECT_EQ(rows["Lab Report Review Peer Reviews (2)"][5], course + "75005/peer_reviews");
    // The topic's checkpoint comes before the replies', and the discussion
    // itself is not a row; nor is any nested title alone.
    const auto at = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    EXPECT_EQ(at("Week 3 Discussion: Reply To Topic") + 1,
              at("Week 3 Discussion: Required Replies (2)"));
    for (const char* bare : {"Week 3 Discussion", "Week 5 Discussion", "Reply To Topic",
                             "Required Replies (2)", "Required Peer Review 1"}) {
        EXPECT_EQ(rows.count(bare), 0u) << bare;
    }
    EXPECT_EQ(rows.size(), 12u);

    // An event of its own for each dated checkpoint, at the record's instant.
    const auto [name, events] = read_calendar(work_ + "/assignments.ics");
    std::map<std::string, std::string> starts;  // by summary
    std::set<std::string> uids;
    for (const ReadEvent& event : events) {
        starts[event.summary] = event.start;
        uids.insert(event.uid);
    }
    EXPECT_EQ(uids.size(), events.size());
    EXPECT_EQ(starts["Week 3 Discussion: Reply To Topic (Biology 110: Cells)"],
              site::utc_timestamp(when(75002, 0)));
    EXPECT_EQ(starts["Week 3 Discussion: Required Replies (2) (Biology 110: Cells)"],
              site::utc_timestamp(when(75002, 1)));
    EXPECT_EQ(starts["Week 5 Discussion: Required Replies (2) (Biology 110: Cells)"],
              site::utc_timestamp(when(75003, 1)));
    EXPECT_EQ(starts.count("Week 5 Discussion: Reply To Topic (Biology 110: Cells)"), 0u);
}

// Each event's SEQUENCE by its URL, as Debian's python3-icalendar reads the file.
std::map<std::string, int> sequences_in(const std::string& path) {
    const std::string script =
        "import sys\n"
        "from icalendar import Calendar\n"
        "calendar = Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
        "for event in calendar.walk('VEVENT'):\n"
        "    print(str(event['URL']) + '\\t' + str(event.decoded('SEQUENCE')))\n";
    const fs::path script_file = fs::path(path).parent_path().parent_path() / "sequences.py";
    std::ofstream(script_file) << script;
    std::map<std::string, int> sequences;
    for (const std::string& line : split_lines(test::run_command(
             "/usr/bin/python3 " + script_file.string() + " '" + path + "' 2>&1"))) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) {
            if (!line.empty()) {
                ADD_FAILURE() << "the parser said: " << line;
            }
            continue;
        }
        sequences[line.substr(0, tab)] = std::stoi(line.substr(tab + 1));
    }
    return sequences;
}

int port_of(const std::string& origin) {
    return std::stoi(origin.substr(origin.rfind(':') + 1));
}

// Two runs in one folder, the LMS a week on between them (a date moved, a
// grade given, an assignment added and one taken off): the second calendar
// raises the SEQUENCE of exactly the events that changed, so that a calendar
// program takes them in, and the box counts what changed, which standard error
// lists one by one.
TEST_F(EndToEnd, ASecondRunAWeekLaterRaisesTheSequenceOfWhatChangedAndSaysWhat) {
    // The window's language as the program chooses it at start: English here,
    // with its plural forms.
    ASSERT_EQ(use_language({"en-US"}), "en");
    const std::string scenario = scenario_path("e2e-next-week.json");
    auto first = std::make_unique<site::SiteProcess>(TIDEWREN_SITE, tls_, scenario);
    const std::string lms = first->lms();
    use_site(*first);

    submit("Fall 2026");

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, finished()) << "nothing to compare on the first run";
    const std::map<std::string, int> before = sequences_in(work_ + "/assignments.ics");
    const std::string essay = lms + "/courses/9101/assignments/91001";
    const std::string lab = lms + "/courses/9101/assignments/91002";
    const std::string poster = lms + "/courses/9101/assignments/91004";
    const std::string field_trip = lms + "/courses/9101/assignments/91005";
    ASSERT_EQ(before.size(), 6u);
    for (const auto& [url, sequence] : before) {
        EXPECT_EQ(sequence, 0) << url;
    }

    // The same LMS, at the same address, a week on.
    const int lms_port = port_of(lms);
    const int idp_port = port_of(first->idp());
    first.reset();
    site::SiteProcess later(TIDEWREN_SITE, tls_, scenario, lms_port, idp_port, {"--next-week"});
    ASSERT_EQ(later.lms(), lms);
    use_site(later);

    submit("Fall 2026");

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, finished() +
                                  "\n\nSince the last run:\n1 new assignment\n"
                                  "1 assignment with a new due date\n"
                                  "1 assignment graded, or now missing, late or excused\n"
                                  "1 assignment no longer listed");
    const auto today = site::local_today();
    const auto due_text = [&today](int days) {
        return site::lms_date_text(day(today, days, 23, 59), today.year());
    };
    EXPECT_THAT(error_output_, HasSubstr("Changes since the last run:\n"));
    EXPECT_THAT(error_output_, HasSubstr("  new: \"Field trip form\" (Biology 101)\n"));
    EXPECT_THAT(error_output_, HasSubstr("  moved: \"Essay 1\" (Biology 101): " + due_text(2) +
                                         " -> " + due_text(4) + "\n"));
    EXPECT_THAT(error_output_,
                HasSubstr("  status: \"Lab report\" (Biology 101): Submitted -> Graded\n"));
    EXPECT_THAT(error_output_, HasSubstr("  gone: \"Poster\" (Biology 101)\n"));

    const std::map<std::string, int> after = sequences_in(work_ + "/assignments.ics");
    EXPECT_EQ(after.size(), 6u);
    for (const auto& [url, sequence] : after) {
        SCOPED_TRACE(url);
        if (url == essay || url == lab) {
            EXPECT_GT(sequence, before.at(url)) << "changed";
        } else if (url == field_trip) {
            EXPECT_EQ(sequence, 0) << "new";
        } else {
            ASSERT_EQ(before.count(url), 1u);
            EXPECT_EQ(sequence, before.at(url)) << "unchanged";
        }
    }
    EXPECT_EQ(after.count(poster), 0u);
}

// Grades that arrive some seconds after the page: the walk waits for them and
// the course lands whole with its scores.
// "Stay signed in on this computer": the first run signs in on the sign-in
// form and keeps Chrome's profile, the student's alone; the second is signed in
// by the remembered device, without the form; unticked, the next run shows the
// form again and the kept profile is gone: the student signed out.
TEST_F(EndToEnd, StayingSignedInTheNextRunNeedsNoSignInFormAndUntickingSignsOut) {
    site::SiteProcess& site = lms_2026();
    use_site(site);
    auto* stay = main_window()->findChild<QCheckBox*>("stay_signed_in");
    ASSERT_NE(stay, nullptr);
    const std::string profile = chrome::kept_profile_folder(site.lms());
    ASSERT_THAT(profile, ::testing::StartsWith(data_home_ + "/tidewren/profiles/localhost_"));
    // The sign-in form's pages, each at a step of a sign-in, that a run was shown.
    const auto sign_in_forms = [&site](std::size_t mark) {
        const auto log = site.lines();
        return std::count_if(
            log.begin() + static_cast<std::ptrdiff_t>(mark), log.end(),
            [](const std::string& line) {
                return line.starts_with("idp GET /idp/profile/SAML2/Redirect/SSO?execution=");
            });
    };
    const std::string csv = work_ + "/assignments.csv";

    stay->setChecked(true);
    std::size_t mark = site.lines().size();
    expect_plain_finish(submit("Fall 2026"), 2u);
    EXPECT_GT(sign_in_forms(mark), 0) << "the first run signs in on the form";
    ASSERT_TRUE(fs::is_directory(profile)) << "no profile kept";
    EXPECT_EQ(fs::status(profile).permissions() & fs::perms::all, fs::perms::owner_all);

    fs::remove(csv);
    mark = site.lines().size();
    expect_plain_finish(submit("Fall 2026"), 2u);
    EXPECT_EQ(sign_in_forms(mark), 0) << "the second run showed the sign-in form";
    // Still signed in to the LMS (its session restored with the profile), the
    // run went straight to the walk, without the sign-in service.
    const auto log = site.lines();
    EXPECT_EQ(std::count_if(log.begin() + static_cast<std::ptrdiff_t>(mark), log.end(),
                            [](const std::string& line) { return line.starts_with("idp "); }),
              0);
    EXPECT_TRUE(fs::exists(csv));

    stay->setChecked(false);
    fs::remove(csv);
    mark = site.lines().size();
    expect_plain_finish(submit("Fall 2026"), 2u);
    EXPECT_GT(sign_in_forms(mark), 0) << "signed out, the run signs in on the form";
    EXPECT_FALSE(fs::exists(profile)) << "the kept profile was not deleted";
    EXPECT_TRUE(fs::exists(csv));
}

TEST_F(EndToEnd, GradesArrivingLateAreWaitedForAndTheCourseIsReadWhole) {
    site::SiteProcess& site = lms_2026();
    use_site(site);
    const std::size_t mark = site.lines().size();

    const std::string output = submit("Winter 2027");

    expect_plain_finish(output, 2u);

    const auto today = site::local_today();
    std::vector<ExpectedRow> expected = {{"Monologue", day(today, 3, 14, 0), "-/20 pts",
                                          "Drama 150", "/courses/6203/assignments/64001"},
                                         {"Script reading", day(today, 4, 23, 59), "None",
                                          "Drama 150", "/courses/6203/assignments/64002"}};
    for (int n = 1; n <= 40; ++n) {
        expected.push_back({"Exercise " + std::to_string(n), day(today, n, 9, 0), "-/10 pts",
                            "Statistics 300",
                            "/courses/6204/assignments/" + std::to_string(65000 + n)});
    }
    expect_rows(read_file(work_ + "/assignments.csv"), expected, site.lms());

    // The grades came while Statistics was read.
    const auto log = site.lines();
    const std::vector<std::string> run(log.begin() + static_cast<std::ptrdiff_t>(mark), log.end());
    const auto statistics =
        std::find(run.begin(), run.end(), "lms GET /courses/6204/assignments 200");
    ASSERT_NE(statistics, run.end());
    EXPECT_NE(
        std::find(statistics, run.end(), "lms GET /api/v1/courses/6204/students/submissions 200"),
        run.end());
}

// An Assignments page that starts to arrive and never finishes costs its course
// only, within the walk's own limit for that page, not the browser's five
// minutes; a course home page that never finishes costs nothing, as the walk
// never opens it; a grading period the student chose earlier is set back to
// every period, and the page's redraw a moment later (with no loading
// indicator) is waited for.
TEST_F(EndToEnd, PagesThatNeverFinishCostTheirCoursesAndEveryGradingPeriodIsRead) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-faults.json"));
    use_site(site);

    const auto started = chr::steady_clock::now();
    const std::string output = submit("Fall 2026");
    const auto took = chr::steady_clock::now() - started;

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].name, "end_message_box");
    EXPECT_EQ(boxes_[0].text,
              finished() +
                  "\n\nCell Biology 200: its Assignments page did not finish loading within 60 "
                  "s, so it was not read");
    // Not the browser's 300 seconds for either page; a bound, not a timing goal.
    EXPECT_LT(took, chr::seconds(250));
    const auto today = site::local_today();
    expect_rows(read_file(work_ + "/assignments.csv"),
                {{"Bones", day(today, 2, 23, 59), "-/10 pts", "Anatomy 101",
                  "/courses/8601/assignments/86001"},
                 {"Muscles", day(today, 5, 9, 0), "8/10 pts", "Anatomy 101",
                  "/courses/8601/assignments/86002", "Graded"},
                 {"Leaves", day(today, 3, 23, 59), "-/10 pts", "Botany 110",
                  "/courses/8602/assignments/86101"},
                 {"Sketch 1", day(today, -3, 23, 59), "-/5 pts", "Drawing 120",
                  "/courses/8604/assignments/86301", "Missing"},
                 {"Sketch 2", day(today, 2, 12, 0), "-/5 pts", "Drawing 120",
                  "/courses/8604/assignments/86302"},
                 {"Study 1", day(today, 9, 23, 59), "-/20 pts", "Drawing 120",
                  "/courses/8604/assignments/86303"}},
                site.lms());
}

// The older drawing keeps the teacher's groups (its points line is the points
// possible): a single grading period chosen there is set back to every period
// too, and every group's rows are read.
TEST_F(EndToEnd, AGradingPeriodChosenOnAPageByGroupIsSetBackToEveryPeriod) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-periods-older.json"));
    use_site(site);

    const std::string output = submit("Fall 2026");

    expect_plain_finish(output, 1u);
    const auto today = site::local_today();
    expect_rows(read_file(work_ + "/assignments.csv"),
                {{"Sketch A", day(today, 1, 23, 59), "5 Points Possible", "Drawing 220",
                  "/courses/8801/assignments/88001"},
                 {"Sketch B", day(today, 20, 23, 59), "5 Points Possible", "Drawing 220",
                  "/courses/8801/assignments/88002"},
                 {"Study A", day(today, 25, 23, 59), "20 Points Possible", "Drawing 220",
                  "/courses/8801/assignments/88101", "Graded"}},
                site.lms());
}

// The LMS stops answering after the first course: the course list the walk goes
// back to is Chrome's own error page, and the student hears that the LMS could
// not be reached, never that a course left the list.
TEST_F(EndToEnd, AnLmsThatGoesAwayDuringTheWalkIsSaidToBeUnreachable) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-lms-leaves.json"));
    use_site(site);

    submit("Fall 2026");

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].name, "error_box");
    EXPECT_THAT(boxes_[0].text, HasSubstr("could not be reached"));
    EXPECT_THAT(boxes_[0].text, ::testing::Not(HasSubstr("is not on the page")));
    EXPECT_FALSE(fs::exists(work_ + "/assignments.csv"));
}

// Spring's courses: Music's lists are upcoming (an assignment with several due
// dates), undated and past; Pottery's are all undated; Seminar's teacher hid its
// Assignments tab; Zoology is not published, so its row has no link.
TEST_F(EndToEnd, CoursesThatCannotBeReadAreNamedAndTheRestOfTheTermIsWritten) {
    site::SiteProcess& site = lms_2026();
    use_site(site);

    const std::string output = submit("Spring 2027");

    const std::string& errors = error_output_;
    const std::string seminar = "Seminar 101: its Assignments page is hidden or empty";
    const std::string zoology =
        "Zoology 300: it has no link on your course list (it is not published yet, or closed to "
        "students)";
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].name, "end_message_box");
    EXPECT_EQ(boxes_[0].text, finished() + "\n\n" + seminar + "\n" + zoology);
    EXPECT_THAT(errors, HasSubstr(seminar + "\n" + zoology + "\n"));
    EXPECT_EQ(entry()->text(), "");
    EXPECT_EQ(lines_of(output).size(), 5u) << "three visits: " << output;

    const auto today = site::local_today();
    expect_rows(
        read_file(work_ + "/assignments.csv"),
        {{"Recital", std::nullopt, "-/20 pts", "Music 120", "/courses/6205/assignments/66003"},
         {"Listening journal", std::nullopt, "-/10 pts", "Music 120",
          "/courses/6205/assignments/66001"},
         {"Scales", day(today, -5, 23, 59), "4/4 pts", "Music 120",
          "/courses/6205/assignments/66002", "Graded"},
         {"Glaze test tiles", std::nullopt, "-/5 pts", "Pottery 120",
          "/courses/6206/assignments/67001"},
         {"Sketchbook", std::nullopt, "-/10 pts  |  Not Yet Graded", "Pottery 120",
          "/courses/6206/assignments/67002", "Submitted"}},
        site.lms());
}

// A term that no course row holds, here by its capitals, must not cost the
// student the file of an earlier run.
TEST_F(EndToEnd, MistypedTermStopsBeforeAnyVisitNamingTheTermsAndKeepsTheOldFile) {
    site::SiteProcess& site = lms_2026();
    use_site(site);
    const std::string old_file =
        "\xEF\xBB\xBF"
        "Assignments,Due Date\r\nold,row\r\n";
    std::ofstream(work_ + "/assignments.csv", std::ios::binary) << old_file;
    const std::size_t mark = site.lines().size();

    const std::string output = submit("fall 2026");

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].name, "error_box");
    EXPECT_THAT(boxes_[0].text,
                HasSubstr("No course on your course list has 'fall 2026' in it. Terms shown "
                          "there: Fall 2026, Winter 2027, Spring 2027, Fall 2025, Summer 2027. "
                          "Type the term as it is written there; capitals count."));
    EXPECT_EQ(entry()->text(), "fall 2026");
    EXPECT_EQ(read_file(work_ + "/assignments.csv"), old_file);
    EXPECT_EQ(lines_of(output).size(), 2u) << output;
    const auto log = site.lines();
    for (auto line = log.begin() + static_cast<std::ptrdiff_t>(mark); line != log.end(); ++line) {
        EXPECT_THAT(*line, ::testing::Not(HasSubstr("/courses/6"))) << "a course was visited";
    }
}

// ---- Pages in the student's language ------------------------------------------

// A German student whose profile's time zone is far east of the machine's
// (UTC+14): the file keeps the pages' German due texts and scores as shown, and
// Days Left counts from the machine's today to the date the page shows, the
// date in her zone. Due times just after and just before midnight fall on
// another day in any other zone; one date is in another year. Mathematik has
// every list and kind of row, Programmierung's grades arrive while it is read.
TEST_F(EndToEnd, GermanTermIsWrittenAsShownWithDaysLeftToTheDatesInTheStudentsZone) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-de.json"));
    const Calendar calendar{site::Language::de, today_in("Pacific/Kiritimati"),
                            site::local_today()};
    use_site(site);

    const std::string output = submit("Wintersemester 2026/27");

    expect_plain_finish(output, 3u);
    const auto at = [&](int offset, int hour, int minute) {
        return day(calendar.site_today, offset, hour, minute);
    };
    const auto next_year = calendar.site_today.year() + chr::years(1);
    const std::string german = "Deutsch als Fremdsprache";
    const std::string programming = "Einführung in die Programmierung";
    const std::string maths = "Mathematik für Informatiker I";
    std::vector<ExpectedRow> expected = {
        {"Vokabeltest", at(3, 23, 59), "-/2,5 Pkte.", german, "/courses/7303/assignments/73301"},
        {"Hörverstehen", at(-2, 0, 30), "3,5/4 Pkte.", german, "/courses/7303/assignments/73302",
         "Graded"},
    };
    for (int n = 1; n <= 40; ++n) {
        expected.push_back({"Aufgabe " + std::to_string(n),
                            n % 2 == 1 ? at(n, 0, 30) : at(n, 23, 59), "-/10 Pkte.", programming,
                            "/courses/7302/assignments/" + std::to_string(73200 + n)});
    }
    const std::vector<ExpectedRow> maths_rows = {
        {"Nachtrag", at(-1, 0, 30), "-/5 Pkte.", maths, "/courses/7301/assignments/73011",
         "Missing"},
        {"Übungsblatt 1", at(1, 0, 30), "-/10 Pkte.", maths, "/courses/7301/assignments/73001"},
        {"Vorstellungsrunde", at(1, 23, 59), "None", maths, "/courses/7301/assignments/73005"},
        {"Peer-Review", at(2, 0, 30), "-/10 Pkte.", maths, "/courses/7301/assignments/73012"},
        {"Übungsblatt 2", at(2, 23, 59), "9/10 Pkte.", maths, "/courses/7301/assignments/73002",
         "Graded"},
        {"Projektskizze", at(3, 12, 15), "-/10 Pkte.  |  Noch nicht benotet", maths,
         "/courses/7301/assignments/73003", "Submitted"},
        {"Essay über Ethik", at(4, 0, 0), "Entschuldigt", maths, "/courses/7301/assignments/73004",
         "Excused"},
        {"Probeklausur", at(5, 0, 30), "None", maths, "/courses/7301/assignments/73006"},
        {"Gruppenreferat", std::nullopt, "-/20 Pkte.", maths, "/courses/7301/assignments/73008"},
        {"Ferienaufgabe", at(20, 23, 59), "-/10 Pkte.", maths, "/courses/7301/assignments/73013"},
        {"Hausarbeit", site::When{next_year / chr::March / 15, 30}, "-/20 Pkte.", maths,
         "/courses/7301/assignments/73007"},
        {"Lesetagebuch", std::nullopt, "-/10 Pkte.", maths, "/courses/7301/assignments/73009"},
        {"Übungsblatt 0", at(-3, 23, 59), "10/10 Pkte.", maths, "/courses/7301/assignments/73010",
         "Graded"},
    };
    expected.insert(expected.end(), maths_rows.begin(), maths_rows.end());
    const std::string csv = read_file(work_ + "/assignments.csv");
    expect_rows(csv, expected, site.lms(), calendar);
    // The page's own texts, so that a fault in the site's date writer shows here too.
    EXPECT_EQ(due_text_of(csv, "Hausarbeit"),
              "am 15 Mär, " + std::to_string(static_cast<int>(next_year)) + " um 0:30");
    EXPECT_THAT(due_text_of(csv, "Essay über Ethik"), ::testing::StartsWith("am "));
    EXPECT_THAT(due_text_of(csv, "Essay über Ethik"), ::testing::EndsWith(" um 0:00"));
}

// The same in Spanish, in a zone west of the machine's (UTC-6), where 23:59 is
// the next day's morning in UTC.
TEST_F(EndToEnd, SpanishTermIsWrittenAsShownWithDaysLeftToTheDatesInTheStudentsZone) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-es.json"));
    const Calendar calendar{site::Language::es, today_in("America/Mexico_City"),
                            site::local_today()};
    use_site(site);

    const std::string output = submit("Semestre 2026-2");

    expect_plain_finish(output, 1u);
    const auto at = [&](int offset, int hour, int minute) {
        return day(calendar.site_today, offset, hour, minute);
    };
    const auto next_year = calendar.site_today.year() + chr::years(1);
    const std::string calculus = "Cálculo diferencial";
    const std::string csv = read_file(work_ + "/assignments.csv");
    expect_rows(
        csv,
        {{"Tarea 1", at(1, 23, 59), "-/10 pts", calculus, "/courses/7401/assignments/74001"},
         {"Tarea 2", at(2, 0, 30), "8/10 pts", calculus, "/courses/7401/assignments/74002",
          "Graded"},
         {"Foro de presentación", at(3, 23, 59), "None", calculus,
          "/courses/7401/assignments/74004"},
         {"Exposición", std::nullopt, "-/10 pts", calculus, "/courses/7401/assignments/74006"},
         {"Ensayo final", site::When{next_year / chr::February / 10, 23 * 60 + 59},
          "-/30 pts  |  Sin calificar", calculus, "/courses/7401/assignments/74003", "Submitted"},
         {"Bitácora", std::nullopt, "-/5 pts", calculus, "/courses/7401/assignments/74007"},
         {"Examen parcial", at(-2, 23, 59), "Justificado", calculus,
          "/courses/7401/assignments/74005", "Excused"}},
        site.lms(), calendar);
    EXPECT_EQ(due_text_of(csv, "Ensayo final"),
              "10 feb " + std::to_string(static_cast<int>(next_year)) + " a las 23:59");
}

// The JSON interface fails for four of the five courses, each its own way: 401,
// 404, an HTML page instead of JSON, a dated assignment left out. Every row is
// still written, those courses' dated rows with the due text the page shows and
// no Days Left, and the box names each of those courses once.
// An English LMS whose interface asks to slow down (403 "Rate Limit
// Exceeded"): the course is named with the LMS's reason, its rows keep what
// its page shows (Days Left from its dates, no Status, no calendar event), and
// the box counts its dated rows apart from the undated ones.
TEST_F(EndToEnd, AnEnglishCourseWhoseRecordIsRefusedIsNamedWithTheLmsReason) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-rate-limit.json"));
    use_site(site);

    submit("Fall 2026");

    ASSERT_EQ(boxes_.size(), 1u);
    const std::string named =
        "Physics 120: the LMS's record of its assignments could not be read (the LMS asked "
        "Tidewren to slow down; wait a few minutes, then run Tidewren again), so its rows keep "
        "what its page shows, without a Status and without a calendar event";
    EXPECT_EQ(boxes_[0].text, finished() + "\n\n" + named);
    EXPECT_THAT(boxes_[0].text, HasSubstr("Assignments without a due time, in assignments.csv "
                                          "only and not in assignments.ics: 1"));
    EXPECT_THAT(boxes_[0].text, HasSubstr("Assignments with a due date but no due time from the "
                                          "LMS, in assignments.csv only and not in "
                                          "assignments.ics: 2"));
    EXPECT_THAT(error_output_, HasSubstr(named));
    std::map<std::string, std::vector<std::string>> rows;
    for (const auto& record : parse_csv(read_file(work_ + "/assignments.csv"))) {
        rows[record.front()] = record;
    }
    EXPECT_EQ(rows["Set 1"].back(), "Graded");
    EXPECT_EQ(rows["Lab 1"].back(), "");  // graded, but the record could not be had
    EXPECT_FALSE(rows["Lab 1"][2].empty());
    EXPECT_FALSE(rows["Lab 2"][2].empty());
    EXPECT_EQ(read_calendar(work_ + "/assignments.ics").second.size(), 1u);
}

TEST_F(EndToEnd, CoursesWhoseDueDatesCannotBeReadKeepTheirRowsAndAreNamedOnce) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-de-api-faults.json"));
    const Calendar calendar{site::Language::de, today_in("Europe/Berlin"), site::local_today()};
    use_site(site);

    const std::string output = submit("Wintersemester 2026/27");

    const std::string& errors = error_output_;
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].name, "end_message_box");
    const std::string& box = boxes_[0].text;
    ASSERT_EQ(box.rfind(finished() + "\n\n", 0), 0u) << box;
    const auto named = split_lines(box.substr(finished().size() + 2));
    EXPECT_EQ(named.size(), 5u) << box;
    for (const std::string course :
         {"Biologie I", "Chemie I", "Didaktik", "Lineare Algebra", "Physik I"}) {
        const auto lines = std::count_if(named.begin(), named.end(), [&](const std::string& line) {
            return line.rfind(course + ": ", 0) == 0;
        });
        EXPECT_EQ(lines, 1) << course << " in\n" << box;
        for (const std::string& line : named) {
            if (line.rfind(course + ": ", 0) == 0) {
                EXPECT_THAT(line, HasSubstr("its due dates could not be read"));
                EXPECT_THAT(errors, HasSubstr(line + "\n"));
            }
        }
    }
    EXPECT_THAT(box, ::testing::Not(HasSubstr("Analysis I")));
    // Asked to slow down, the student hears so, not an HTTP status.
    EXPECT_THAT(box, HasSubstr("Didaktik: its due dates could not be read (the LMS asked Tidewren "
                               "to slow down; wait a few minutes, then run Tidewren again)"));
    EXPECT_EQ(lines_of(output).size(), 8u) << "six visits: " << output;

    const auto at = [&](int offset, int hour, int minute) {
        return day(calendar.site_today, offset, hour, minute);
    };
    struct Row {
        ExpectedRow row;
        bool days_left;  // false: the course's due dates could not be read
    };
    const std::vector<Row> rows = {
        {{"Blatt 1", at(1, 0, 30), "-/10 Pkte.", "Analysis I", "/courses/7501/assignments/75001"},
         true},
        {{"Blatt 2", at(2, 23, 59), "7/10 Pkte.", "Analysis I", "/courses/7501/assignments/75002",
          "Graded"},
         true},
        {{"Skript lesen", std::nullopt, "-/5 Pkte.", "Analysis I",
          "/courses/7501/assignments/75003"},
         true},
        {{"Bericht", at(2, 0, 30), "-/10 Pkte.", "Biologie I", "/courses/7505/assignments/75401"},
         false},
        {{"Herbarium", std::nullopt, "-/10 Pkte.", "Biologie I", "/courses/7505/assignments/75402"},
         false},
        {{"Protokoll", at(4, 23, 59), "-/10 Pkte.", "Chemie I", "/courses/7504/assignments/75301"},
         false},
        {{"Fragen", at(5, 0, 30), "None", "Chemie I", "/courses/7504/assignments/75302"}, false},
        {{"Stundenentwurf", at(6, 23, 59), "-/10 Pkte.", "Didaktik",
          "/courses/7506/assignments/75501"},
         false},
        {{"Blatt A", at(1, 23, 59), "-/10 Pkte.", "Lineare Algebra",
          "/courses/7502/assignments/75101"},
         false},
        {{"Blatt B", at(3, 0, 30), "-/10 Pkte.", "Lineare Algebra",
          "/courses/7502/assignments/75102"},
         false},
        {{"Notizen", std::nullopt, "-/5 Pkte.", "Lineare Algebra",
          "/courses/7502/assignments/75103"},
         false},
        {{"Versuch 1", at(2, 12, 0), "-/10 Pkte.", "Physik I", "/courses/7503/assignments/75201"},
         false},
    };
    const auto records = parse_csv(read_file(work_ + "/assignments.csv"));
    ASSERT_EQ(records.size(), rows.size() + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto record = record_of(rows[i].row, site.lms(), calendar);
        if (!rows[i].days_left) {
            record[2].clear();
        }
        EXPECT_EQ(records[i + 1], record) << "row " << i + 1;
    }
}

}  // namespace
}  // namespace tidewren
