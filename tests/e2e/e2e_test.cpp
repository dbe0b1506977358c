// The whole program against the demo site: the real window, the real WebDriver
// client, a real Chromium on the test display, and the real pauses.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "coursetest.h"
#include "csv_rows.h"
#include "fakes/driver_downloads.h"
#include "fakes/forwarding_browser.h"
#include "main.h"
#include "site_model.h"
#include "site_process.h"
#include "support/environment.h"
#include "support/processes.h"
#include "webdriver/chrome_browser.h"
#include "webdriver/chrome_version.h"
#include "webdriver/driver_download.h"
#include "webdriver/driver_lookup.h"

namespace tidewren {
namespace {

namespace fs = std::filesystem;
namespace chr = std::chrono;
using ::testing::HasSubstr;

std::string scenario_path(const std::string& name) {
    return std::string(TIDEWREN_SOURCE_DIR) + "/tests/site/scenarios/" + name;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string make_temp_dir(const std::string& base, const char* name) {
    std::string pattern = base + "/" + name + ".XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder in " + base);
    }
    return pattern;
}

// The real browser, with a hook that sees every address the sign-in wait reads.
class WatchedBrowser : public fake::ForwardingBrowser {
  public:
    using Hook = std::function<void(WatchedBrowser&, int call)>;
    WatchedBrowser(std::unique_ptr<Browser> inner, Hook before_address)
        : ForwardingBrowser(std::move(inner)), before_address_(std::move(before_address)) {}

    long long chrome_pid() const {
        const auto* chrome = dynamic_cast<const webdriver::ChromeBrowser*>(&inner());
        return chrome != nullptr ? chrome->chrome_pid() : 0;
    }
    std::vector<std::string> addresses;  // every address current_url returned

    std::string current_url() override {
        if (before_address_) {
            before_address_(*this, static_cast<int>(addresses.size()));
        }
        addresses.push_back(ForwardingBrowser::current_url());
        return addresses.back();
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

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Polls `done` until it holds or `limit` has passed; says whether it held.
template <typename Done>
bool wait_until(chr::seconds limit, Done&& done) {
    const auto end = chr::steady_clock::now() + limit;
    while (!done()) {
        if (chr::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(chr::milliseconds(100));
    }
    return true;
}

struct BoxSeen {
    std::string name;  // "end_message_box", "error_box", ...
    std::string text;
};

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

        work_ = base_ + "/work";
        fs::create_directory(work_);
        fs::copy(std::string(TIDEWREN_SOURCE_DIR) + "/assets", work_ + "/assets",
                 fs::copy_options::recursive);
        fs::current_path(work_);
        build_window();
        main_window()->show();
    }

    static void TearDownTestSuite() {
        if (application_ == nullptr) {
            return;
        }
        lms_2026_.reset();
        // The window and its pictures go before the application that made them.
        close_window();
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
    }

    void TearDown() override {
        if (application_ == nullptr) {
            return;
        }
        set_course_manager_factory(nullptr);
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

    // Sessions of the real browser against `site`; `hook` sees the sign-in wait.
    void use_site(site::SiteProcess& site, WatchedBrowser::Hook hook = {}) {
        set_course_manager_factory([this, &site, hook](const std::string& quarter) {
            auto browser = std::make_unique<WatchedBrowser>(webdriver::open_chrome(), hook);
            browsers_.push_back(browser.get());
            return std::make_unique<Courses>(quarter, std::move(browser), sleep_seconds,
                                             Origins{site.lms(), site.idp()});
        });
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

    QLineEdit* entry() { return main_window()->findChild<QLineEdit*>("entry_quarter"); }

    // Types the term, presses Submit and answers whatever box the run shows.
    // Returns the run's standard output.
    std::string submit(const std::string& term) {
        entry()->setText(QString::fromStdString(term));
        boxes_.clear();
        browsers_.clear();
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (box != nullptr && box->isVisible()) {
                    boxes_.push_back({box->objectName().toStdString(), box->text().toStdString()});
                    box->button(QMessageBox::Ok)->click();
                }
            }
        });
        answer.start(100);
        std::ostringstream output;
        std::streambuf* saved = std::cout.rdbuf(output.rdbuf());
        main_window()->findChild<QPushButton*>("submit_button")->click();
        std::cout.rdbuf(saved);
        answer.stop();
        return output.str();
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
    static inline std::string work_;
    static inline std::unique_ptr<site::SiteProcess> lms_2026_;

    std::vector<BoxSeen> boxes_;
    std::vector<WatchedBrowser*> browsers_;  // valid only during a run
};

// The older drawing: the teacher's groups, the points possible on the
// second-to-last line.
TEST_F(EndToEnd, OlderDrawingSubmitWritesEveryAssignmentOfTheTermsCourses) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-happy.json"));
    use_site(site);

    const std::string output = submit("Fall 2026");

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].name, "end_message_box");
    EXPECT_EQ(boxes_[0].text, "Data collection finished. Please view 'assignments.csv'.");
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
         "/courses/5101/assignments/11002"},
        {"Portfolio", site::When{(year + chr::years(1)) / chr::January / 10, 23 * 60 + 59},
         "50 Points Possible", "Zoology 200", "/courses/5102/assignments/21001"},
        {"Peer review", day(today, 1, 0, 0), "None", "Zoology 200",
         "/courses/5102/assignments/21002"},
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

TEST_F(EndToEnd, CourseWithoutAssignmentsLinkEndsTheRunAndKeepsTheOldFile) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-no-assignments-link.json"));
    use_site(site);
    const std::string old_file = "Assignment Name,Due Date\r\nold,row\r\n";
    std::ofstream(work_ + "/assignments.csv", std::ios::binary) << old_file;

    submit("Fall 2026");

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].name, "error_box");
    EXPECT_THAT(boxes_[0].text, HasSubstr("Art 101"));
    EXPECT_THAT(boxes_[0].text, HasSubstr("\"Assignments\" link"));
    EXPECT_EQ(entry()->text(), "Fall 2026");
    EXPECT_EQ(read_file(work_ + "/assignments.csv"), old_file);
}

TEST_F(EndToEnd, AssignmentWithSeveralDueDatesEndsTheRunNamingIt) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-multiple-dates.json"));
    use_site(site);

    submit("Fall 2026");

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].name, "error_box");
    EXPECT_THAT(boxes_[0].text, HasSubstr("Midterm"));
    EXPECT_THAT(boxes_[0].text, HasSubstr("History 110"));
    EXPECT_THAT(boxes_[0].text, HasSubstr("due date"));
    EXPECT_EQ(entry()->text(), "Fall 2026");
    EXPECT_FALSE(fs::exists(work_ + "/assignments.csv"));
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
    const auto chrome = webdriver::browser_version_in(
        webdriver::version_outputs({"chromium"}, chr::seconds(20)).front());
    ASSERT_TRUE(chrome);
    const std::string debian_driver = fs::canonical("/usr/bin/chromedriver");
    const std::string latest = "/cft/" + std::string(webdriver::latest_patch_document);
    const std::string zip = "/cft/chromedriver-linux64.zip";
    fake::DownloadServer downloads(tls_ + "/server.pem", tls_ + "/server.key");
    downloads.serve(latest, {200, fake::latest_patch_document(chrome->text(), "linux64",
                                                              downloads.base() + zip)});
    downloads.serve(zip, {200, fake::zip_of({{"chromedriver-linux64/chromedriver",
                                              fake::read_file(debian_driver)}})});
    fake::trust_for_this_process(tls_ + "/ca.pem");

    ScopedEnvironment environment;
    fake::link_path_without_chromedriver(base_ + "/bin");
    environment.set("PATH", base_ + "/bin");
    environment.set("XDG_CACHE_HOME", base_ + "/cache");
    set_course_manager_factory([this, &site, &downloads](const std::string& quarter) {
        // What the program does, with only the usual places and the address changed.
        const std::string driver = webdriver::find_or_obtain_chromedriver(
            {}, {std::vector<std::string>{}, downloads.base() + "/cft"});
        auto browser = std::make_unique<WatchedBrowser>(
            std::make_unique<webdriver::ChromeBrowser>(webdriver::ChromeOptions{{}, driver, {}}),
            WatchedBrowser::Hook{});
        browsers_.push_back(browser.get());
        return std::make_unique<Courses>(quarter, std::move(browser), sleep_seconds,
                                         Origins{site.lms(), site.idp()});
    });

    const std::string output = submit("Fall 2026");

    ASSERT_EQ(boxes_.size(), 1u) << (boxes_.empty() ? "" : boxes_[0].text);
    EXPECT_EQ(boxes_[0].name, "end_message_box");
    EXPECT_THAT(downloads.requests(), ::testing::ElementsAre(latest, zip));
    EXPECT_TRUE(
        fs::exists(base_ + "/cache/tidewren/chromedriver/" + chrome->text() + "/chromedriver"));
    const auto out = lines_of(output);
    ASSERT_EQ(out.size(), 4u) << output;
    EXPECT_EQ(out[0], "Fall 2026");
    EXPECT_EQ(out[1], "starting wait");
    EXPECT_EQ(parse_csv(read_file(work_ + "/assignments.csv")).size(), 5u);
}

// Known limit: an identity provider whose first page submits itself is never
// seen at step 1, so the wait does not end even once the user is signed in.
TEST_F(EndToEnd, SelfSubmittingFirstSignInPageKeepsTheWaitPolling) {
    site::SiteProcess site(TIDEWREN_SITE, tls_, scenario_path("e2e-loading-page.json"));
    const std::string signed_in = site.lms() + "/courses";
    int polls_signed_in = 0;
    use_site(site, [&](WatchedBrowser& browser, int) {
        if (!browser.addresses.empty() && browser.addresses.back() == signed_in &&
            ++polls_signed_in == 3) {
            close_browser_window(browser.chrome_pid());
        }
    });

    submit("Fall 2026");

    EXPECT_EQ(polls_signed_in, 3);
    EXPECT_TRUE(site.served("idp GET /idp/profile/SAML2/Redirect/SSO?execution=e1s1 200"));
    EXPECT_TRUE(site.served("idp GET /idp/profile/SAML2/Redirect/SSO?execution=e1s2 200"));
    EXPECT_TRUE(site.served("lms GET /courses 200"));
    for (const auto& line : site.lines()) {
        EXPECT_THAT(line, ::testing::Not(HasSubstr("/courses/9101"))) << "the course walk started";
    }
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].name, "error_box");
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
    auto browser = webdriver::open_chrome();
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

// A term's courses as a student sees them by date: the first list of each is
// read whole, whatever it is, and nothing after it. Biology's first list is
// its upcoming assignments, of every kind; Chemistry's is the overdue ones.
TEST_F(EndToEnd, SubmitReadsTheFirstDateListOfEachCourse) {
    site::SiteProcess& site = lms_2026();
    use_site(site);

    const std::string output = submit("Fall 2026");

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].name, "end_message_box") << boxes_[0].text;
    EXPECT_EQ(lines_of(output).size(), 4u) << output;

    const auto today = site::local_today();
    const auto year = today.year();
    const std::string biology = "Biology 101";
    const std::string chemistry = "Chemistry 110";
    const std::vector<ExpectedRow> expected = {
        {"Peer review", day(today, 1, 0, 0), "-/10 pts", biology,
         "/courses/6201/assignments/62007"},
        {"Essay 1", day(today, 2, 23, 59), "-/10 pts", biology, "/courses/6201/assignments/62001"},
        {"Lab report", day(today, 3, 23, 0), "9/10 pts", biology,
         "/courses/6201/assignments/62002"},
        {"Reflection", day(today, 4, 17, 30), "Excused", biology,
         "/courses/6201/assignments/62003"},
        {"Project proposal", day(today, 5, 12, 0), "-/10 pts  |  Not Yet Graded", biology,
         "/courses/6201/assignments/62004"},
        {"Practice quiz", day(today, 6, 9, 5), "None", biology, "/courses/6201/assignments/62005"},
        {"Introductions", day(today, 7, 23, 59), "None", biology,
         "/courses/6201/assignments/62006"},
        {"Portfolio", site::When{(year + chr::years(1)) / chr::January / 10, 23 * 60 + 59},
         "-/50 pts", biology, "/courses/6201/assignments/62008"},
        {"Problem set 3", day(today, -2, 23, 0), "-/10 pts", chemistry,
         "/courses/6202/assignments/63002"},
        {"Problem set 4", day(today, -1, 8, 0), "-/10 pts", chemistry,
         "/courses/6202/assignments/63001"},
    };
    const auto records = parse_csv(read_file(work_ + "/assignments.csv"));
    ASSERT_EQ(records.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(records[i + 1], record_of(expected[i], site.lms(), today)) << "row " << i + 1;
    }
    // The page's own date texts: midnight, on the hour, another year.
    EXPECT_THAT(records[1][1], ::testing::EndsWith(" at 12am"));
    EXPECT_THAT(records[3][1], ::testing::EndsWith(" at 11pm"));
    EXPECT_THAT(records[8][1],
                HasSubstr(", " + std::to_string(static_cast<int>(year) + 1) + " at 11:59pm"));
}

// Grades that arrive after the walk's pause redraw the list while it is being
// read: that visit ends as a stale element, keeping the rows read before, and
// the run goes on. Statistics is the term's last course, so the run ends well.
TEST_F(EndToEnd, GradesArrivingDuringTheReadsCutOnlyThatVisitShort) {
    site::SiteProcess& site = lms_2026();
    use_site(site);
    const std::size_t mark = site.lines().size();

    const std::string output = submit("Winter 2027");

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].name, "end_message_box") << boxes_[0].text;
    EXPECT_EQ(lines_of(output).size(), 4u) << output;

    const auto today = site::local_today();
    const auto records = parse_csv(read_file(work_ + "/assignments.csv"));
    ASSERT_GE(records.size(), 3u);
    EXPECT_EQ(records[1], record_of({"Monologue", day(today, 3, 14, 0), "-/20 pts", "Drama 150",
                                     "/courses/6203/assignments/64001"},
                                    site.lms(), today));
    EXPECT_EQ(records[2], record_of({"Script reading", day(today, 4, 23, 59), "None", "Drama 150",
                                     "/courses/6203/assignments/64002"},
                                    site.lms(), today));
    // Statistics: the rows read before the redraw, in order, each with the
    // points possible that the page showed until the grades came.
    const std::size_t read = records.size() - 3;
    EXPECT_LT(read, 40u) << "the whole list was read: the grades did not come during the reads";
    for (std::size_t k = 0; k < read; ++k) {
        const int n = static_cast<int>(k) + 1;
        EXPECT_EQ(
            records[3 + k],
            record_of({"Exercise " + std::to_string(n), day(today, n, 9, 0), "10 Points Possible",
                       "Statistics 300", "/courses/6204/assignments/" + std::to_string(65000 + n)},
                      site.lms(), today))
            << "Statistics row " << n;
    }

    // The grades did come, and the cut-short visit never went back to the course list.
    const auto log = site.lines();
    const std::vector<std::string> run(log.begin() + static_cast<std::ptrdiff_t>(mark), log.end());
    const auto statistics =
        std::find(run.begin(), run.end(), "lms GET /courses/6204/assignments 200");
    ASSERT_NE(statistics, run.end());
    EXPECT_NE(
        std::find(statistics, run.end(), "lms GET /api/v1/courses/6204/students/submissions 200"),
        run.end());
    EXPECT_EQ(std::find(statistics, run.end(), "lms GET /courses 200"), run.end());
}

// The first list of Music's page is its undated assignments, which have no
// due date to read: the run ends naming the course and the assignment.
TEST_F(EndToEnd, FirstListOfUndatedAssignmentsEndsTheRunNamingIt) {
    site::SiteProcess& site = lms_2026();
    use_site(site);

    submit("Spring 2027");

    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].name, "error_box");
    EXPECT_THAT(boxes_[0].text, HasSubstr("\"Music 120\""));
    EXPECT_THAT(boxes_[0].text, HasSubstr("\"Listening journal\" has no due date"));
    EXPECT_EQ(entry()->text(), "Spring 2027");
    EXPECT_FALSE(fs::exists(work_ + "/assignments.csv"));
}

}  // namespace
}  // namespace tidewren
