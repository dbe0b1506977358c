// The course manager on headless Chromium through the real WebDriver client,
// against a few plain-http pages shaped like the LMS and its sign-in flow.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "chrome_browser.h"
#include "coursetest.h"
#include "days_left.h"
#include "support/captured_stdout.h"
#include "support/printers.h"
#include "support/rows_both_ways.h"

namespace tidewren {
namespace {

using test::CapturedStdout;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Drives the course manager in a real headless Chromium against a small local web server, and
// checks the rows it gathers, the courses it names as missed and the page it ends on. `Site`
// serves the page constants; a page asked for without the session cookie redirects to the sign-in
// page, whose script posts back, receives the cookie and lands on the course list. The fixture's
// `open` joins `Courses`, Chrome and a `Site`. Tests call `start_program`, which signs in, before
// they gather assignments or visit pages themselves. Paths handed to `Site` as silent are held
// open to test the time limits.
const std::string sign_in_path = "/idp/profile/SAML2/Redirect/SSO?execution=e1s1";

// The global navigation: its Courses button opens a tray with "All Courses"
// instead of leaving the page, as the LMS's script does.
const std::string navigation = R"(
<header>
  <a id="global_nav_courses_link" role="button" href="/courses">Courses</a>
</header>
<script>
  document.getElementById('global_nav_courses_link').addEventListener('click', (event) => {
    event.preventDefault();
    const tray = document.createElement('div');
    tray.id = 'nav-tray-portal';
    tray.innerHTML = '<h2>Courses</h2><a href="/courses">All Courses</a>';
    document.body.appendChild(tray);
  });
</script>)";

// `title` and `body` go in as they are, so they must already be HTML. The page constants call this
// function while they are being initialised, and objects in one source file are initialised from
// top to bottom, so `navigation` has to stay above them.
std::string page(const std::string& title, const std::string& body,
                 const std::string& language = "en") {
    return "<!doctype html><html lang=\"" + language + "\"><head><title>" + title +
           "</title></head><body>" + navigation + body + "</body></html>";
}

// Every page of the LMS says the student's time zone; the course list too.
const std::string course_list = page("Courses", R"(
<script>ENV = {LOCALE: "en", TIMEZONE: "Pacific/Kiritimati", CONTEXT_TIMEZONE: "UTC"};</script>
<table class="course-list-table">
  <tr class="course-list-table-row">
    <td><a href="/courses/1" title="Biology 101"><span class="name">Biology 101</span></a></td>
    <td>Fall 2026</td>
  </tr>
  <tr class="course-list-table-row">
    <td><a href="/courses/2" title="Chemistry 110"><span class="name">Chemistry 110</span></a></td>
    <td>Spring 2026</td>
  </tr>
  <tr class="course-list-table-row">
    <td><a href="/courses/3" title="Biologie"><span class="name">Biologie</span></a></td>
    <td>Wintersemester 2026/27</td>
  </tr>
</table>)");

// The second tab carries the class `assignments`. The German course page has the same class with
// the text "Aufgaben", and Chemistry's page has no such tab, so the three courses cover a tab in
// English, one in another language and none at all.
const std::string biology = page("Biology 101", R"(
<nav><ul id="section-tabs">
  <li class="section"><a href="/courses/1">Home</a></li>
  <li class="section"><a href="/courses/1/assignments" class="assignments">Assignments</a></li>
</ul></nav>)");

// Each part of an assignment's details on a line of its own.
const std::string biology_assignments = page("Assignments", R"(
<div class="assignment-list"><ul class="ig-list">
  <li><div class="ig-info">
    <a class="ig-title" href="/courses/1/assignments/55">  Essay 1  </a>
    <div class="ig-details">
      <div class="ig-details__item">10 pts</div>
      <div class="ig-details__item assignment-date-due"><strong>Due</strong> <span>Jan 10 at 11:59pm</span></div>
    </div>
  </div></li>
  <li><div class="ig-info">
    <a class="ig-title">Reading</a>
    <div class="ig-details">
      <div class="ig-details__item assignment-date-due"><strong>Due</strong> <span>Feb 2 at 9am</span></div>
      <div class="ig-details__item">5 pts</div>
    </div>
  </div></li>
</ul></div>)");

// Chemistry's page has lost its Assignments tab.
const std::string chemistry = page("Chemistry 110", R"(
<nav><ul id="section-tabs"><li class="section"><a href="/courses/2">Home</a></li></ul></nav>)");

// A course in German, shown in a time zone fourteen hours ahead of UTC: the
// LMS's record of each due instant is in UTC, the page shows the local day.
const std::string biologie = page("Biologie", R"(
<nav><ul id="section-tabs">
  <li class="section"><a href="/courses/3" class="home">Startseite</a></li>
  <li class="section"><a href="/courses/3/assignments" class="assignments">Aufgaben</a></li>
</ul></nav>)",
                                  "de");

// The item ids end in 71 and 72, the ids under which the JSON record lists the same assignments.
// The first date has no year and the second has one. The second also repeats its text in a nested
// block, yet the test expects the date only once. `TIMEZONE` and `CONTEXT_TIMEZONE` differ on
// purpose: read in UTC, the first assignment would be due on Mar 1 instead of Mar 2.
const std::string biologie_assignments = page("Aufgaben", R"(
<script>ENV = {LOCALE: "de", TIMEZONE: "Pacific/Kiritimati", CONTEXT_TIMEZONE: "UTC"};</script>
<div class="assignment-list"><ul class="ig-list">
  <li class="assignment" id="assignment_71"><div class="ig-info">
    <a class="ig-title" href="/courses/3/assignments/71">Aufsatz</a>
    <div class="ig-details">
      <div class="ig-details__item assignment-date-due"><strong>Fällig</strong> <span>am 2 Mär um 0:30</span></div>
      <div class="ig-details__item">-/10 Pkte.</div>
      <div class="ig-details__item">Keine Abgabe</div>
    </div>
  </div></li>
  <li class="assignment" id="assignment_72"><div class="ig-info">
    <a class="ig-title" href="/courses/3/assignments/72">Quiz</a>
    <div class="ig-details">
      <div class="ig-details__item assignment-date-due"><strong>Fällig</strong> <span>am 10 Jan, 2027 um 13:00</span>
        <div>am 10 Jan, 2027 um 13:00</div></div>
    </div>
  </div></li>
</ul></div>)",
                                              "de");

// Assignments pages as the LMS writes them (its markup and its style rules for
// what only screen readers read), every kind of row, for reading both ways.
// `screen_reader` is the rule that hides screen-reader text: the LMS's clip to
// one pixel, or the older way of moving it off screen.
std::string lms_markup(const std::string& screen_reader) {
    // The test looks rows up by their place in the document, counting hidden and nested ones: 0 to
    // 3 are the upcoming items 55 to 58, 4 to 6 are 59 to 61, 7 is the discussion with its
    // checkpoints at 8 and 9, and 10 is the bibliography with its peer review at 11. A row added
    // in between shifts every later index and the parent indexes the test expects.
    return page("Assignments", R"(
<style>
  .screenreader-only { )" + screen_reader +
                                   R"( }
  .hidden { display: none; }
  .ig-list { list-style: none; }
  .ig-row__layout { display: flex; }
  .ig-details { display: flex; flex-wrap: wrap; align-items: baseline; }
  .ig-details__item { margin-right: 12px; }
  .vdd_tooltip_content { position: absolute; }
</style>
<div id="ag-list" class="item-group-container">
<div class="assignment_group" id="assignment_group_upcoming">
 <div class="ig-header"><h2 class="element_toggler">Upcoming Assignments</h2></div>
 <div id="assignment_group_upcoming_assignments" class="assignment-list"><ul class="ig-list">
  <li class="assignment" id="assignment_55"><div class="ig-row"><div class="ig-row__layout">
   <div class="ig-type-icon"><i class="icon-assignment" aria-hidden="true"></i><span class="screenreader-only">Assignment</span></div>
   <div class="ig-info">
    <a href="/courses/42/assignments/55" class="ig-title">
            Essay 1
          </a>
    <div class="ig-details">
     <div class="ig-details__item assignment-date-due">
      <strong>Due</strong> <span data-tooltip aria-hidden="true"> Jan 10 at 11:59pm </span> <span class="screenreader-only">Jan 10 at 11:59pm</span>
     </div>
     <div class="ig-details__item js-score">
      <span class="non-screenreader" aria-hidden="true"><span class="score-display" title="No Submission">-/10 pts</span></span>
      <span class="screenreader-only">No submission for this assignment. 10 points possible.</span>
     </div>
    </div>
   </div>
  </div></div></li>
  <li class="assignment" id="assignment_56"><div class="ig-row"><div class="ig-row__layout">
   <div class="ig-info">
    <a href="/courses/42/assignments/56" class="ig-title"> Project&nbsp;proposal </a>
    <div class="ig-details">
     <div class="ig-details__item assignment-date-available"><strong>Available until</strong> <span data-tooltip aria-hidden="true">Jan 12 at 11:59pm</span><span class="screenreader-only">Available until</span><span class="screenreader-only">Jan 12 at 11:59pm</span></div>
     <div class="ig-details__item assignment-date-due"><strong>Due</strong> <span data-tooltip aria-hidden="true"> Jan 11 at 9am </span> <span class="screenreader-only">Jan 11 at 9am</span></div>
     <div class="ig-details__item js-score"><span class="non-screenreader" aria-hidden="true"><span class="score-display" title="Not Yet Graded">-/10 pts</span>&nbsp;&nbsp;|&nbsp;&nbsp;Not Yet Graded</span><span class="screenreader-only">Submitted, not yet graded. 10 points possible.</span></div>
    </div>
   </div>
  </div></div></li>
  <li class="assignment" id="assignment_57"><div class="ig-row"><div class="ig-row__layout">
   <div class="ig-info">
    <a href="/courses/42/assignments/57" class="ig-title">Concert</a>
    <div class="ig-details">
     <div class="ig-details__item assignment-date-due"><strong>Due</strong> <a class="vdd_tooltip_link" href="#" data-tooltip-selector=".vdd_tooltip_content">Multiple Dates</a>
      <div class="vdd_tooltip_content" style="display: none"><div class="clearfix"><span class="vdd_tooltip_date">Jan 10</span> <span class="vdd_tooltip_section">Section 1</span></div><div class="clearfix"><span class="vdd_tooltip_date">Jan 12</span> <span class="vdd_tooltip_section">Section 2</span></div></div>
     </div>
     <span class="ig-details__item js-score" style="display: none"><span class="score-display">-/0 pts</span></span>
    </div>
   </div>
  </div></div></li>
  <li class="assignment hidden" id="assignment_58"><div class="ig-row"><div class="ig-row__layout">
   <div class="ig-info"><a href="/courses/42/assignments/58" class="ig-title">Filtered out</a>
    <div class="ig-details"><div class="ig-details__item js-score">10 pts</div></div></div>
  </div></div></li>
 </ul></div>
</div>
<div class="assignment_group" id="assignment_group_undated">
 <div class="ig-header"><h2 class="element_toggler">Undated Assignments</h2></div>
 <div id="assignment_group_undated_assignments" class="assignment-list"><ul class="ig-list">
  <li class="assignment" id="assignment_59"><div class="ig-row"><div class="ig-row__layout">
   <div class="ig-info">
    <a href="/courses/42/discussion_topics/9" class="ig-title">Introductions</a>
    <div class="ig-details">
     <div class="ig-details__item assignment-date-available"><strong>Not available until</strong> <span data-tooltip aria-hidden="true">Feb 1, 2027 at 8am</span><span class="screenreader-only">Not available until</span><span class="screenreader-only">Feb 1, 2027 at 8am</span></div>
    </div>
   </div>
  </div></div></li>
  <li class="assignment" id="assignment_60"><div class="ig-row"><div class="ig-row__layout">
   <div class="ig-info">
    <span class="ig-title">Locked reading</span>
    <div class="ig-details">
     <div class="ig-details__item assignment-date-available"><strong>Closed</strong></div>
     <div class="ig-details__item js-score"><span class="non-screenreader" aria-hidden="true"><span class="score-display" title="Excused">Excused</span></span><span class="screenreader-only">This assignment is excused.</span></div>
    </div>
   </div>
  </div></div></li>
  <li class="assignment" id="assignment_61"><div class="ig-row"><div class="ig-row__layout">
   <div class="ig-info">
    <a class="ig-title">Field notes</a>
    <div class="ig-details">
     <div class="ig-details__item assignment-date-due"><span class="due-label">Due</span> <time datetime="2027-01-10T07:59:00Z" aria-hidden="true">Jan 10, 2027 at 11:59pm</time><span class="screenreader-only">Due Jan 10, 2027 at 11:59pm</span></div>
     <div class="ig-details__item js-score"><span class="non-screenreader" aria-hidden="true"><span class="score-display" title="Score"><strong>9</strong>/10 pts</span></span><span class="screenreader-only">Score: 9 out of 10 points.</span></div>
    </div>
   </div>
  </div></div></li>
  <!-- The nested rows' items in a list of their own: written as text, an item
       directly in a block of another item would end that item (the LMS builds
       them in script). -->
  <li class="assignment"><div class="ig-row" id="assignment_62"><div class="ig-row__layout">
   <div class="ig-info">
    <a href="/courses/42/assignments/62" class="ig-title">Week 3 Discussion</a>
    <div class="ig-details"></div>
   </div>
  </div></div>
  <div id="assignment_student_checkpoints_62"><ul class="ig-list">
   <li class="context_module_item student-view cannot-duplicate indent_1"><div class="ig-row"><div class="ig-row__layout">
    <span class="type_icon display_icons"><i class="icon-arrow-nest"></i></span>
    <div class="ig-info">
     <span class="item_name ig-title title">Reply To Topic</span>
     <div class="ig-details"><div class="ig-details__item">Jan 12</div></div>
    </div>
   </div></div></li>
   <li class="context_module_item student-view cannot-duplicate indent_1"><div class="ig-row"><div class="ig-row__layout">
    <span class="type_icon display_icons"><i class="icon-arrow-nest"></i></span>
    <div class="ig-info">
     <span class="item_name ig-title title">Required Replies (2)</span>
     <div class="ig-details"><div class="ig-details__item">No Due Date</div></div>
    </div>
   </div></div></li>
  </ul></div></li>
  <li class="assignment"><div class="ig-row" id="assignment_63"><div class="ig-row__layout">
   <div class="ig-info">
    <a href="/courses/42/assignments/63" class="ig-title">Annotated Bibliography</a>
    <div class="ig-details">
     <div class="ig-details__item assignment-date-due"><strong>Due</strong> <span data-tooltip aria-hidden="true">Jan 14 at 11:59pm</span> <span class="screenreader-only">Jan 14 at 11:59pm</span></div>
    </div>
   </div>
  </div></div>
  <div id="assignment_student_peer_review_63"><ul class="ig-list">
   <li class="context_module_item student-view cannot-duplicate indent_1"><div class="ig-row"><div class="ig-row__layout">
    <div class="ig-info">
     <div class="module-item-title"><span class="item_name"><a class="ig-title title item_link" href="/courses/42/assignments/63?reviewee_id=7" aria-label="Required Peer Review 1 for Annotated Bibliography">Required Peer Review 1</a></span></div>
     <div class="ig-details"><div class="ig-details__item">Jordan Rivera</div></div>
    </div>
   </div></div></li>
  </ul></div></li>
 </ul></div>
</div>
</div>)");
}

// The box stays where it is, one pixel in size, and WebDriver still counts its text as displayed,
// so the screen-reader wording appears in a row's text.
const std::string clipped =
    "border: 0; clip: rect(0 0 0 0); height: 1px; margin: -1px; overflow: hidden; padding: 0; "
    "position: absolute; width: 1px; transform: translatez(0);";
// The box lies far to the left of the page, where WebDriver does not count it as displayed, so the
// same wording is missing from a row's text.
const std::string off_screen =
    "position: absolute; left: -10000px; top: auto; width: 1px; height: 1px; overflow: hidden;";

// The LMS's interface for that course, two pages long, guarded as the LMS
// guards its JSON: "2026-03-01T10:30:00Z" is Mar 2 in the student's zone.
const std::string biologie_groups_1 =
    R"(while(1);[{"id": 1, "name": "Aufgaben", "assignments": [)"
    R"({"id": 71, "name": "Aufsatz", "due_at": "2026-03-01T10:30:00Z"}]}])";
// This page comes without the `while(1);` guard that the first one has, so the reader has to
// accept both forms. Quiz is listed only here, so its date is found only if the link to the second
// page is followed.
const std::string biologie_groups_2 =
    R"([{"id": 2, "name": "Tests", "assignments": [)"
    R"({"id": 72, "name": "Quiz", "due_at": "2027-01-09T23:00:00Z"}]}])";

// The sign-in page stays a moment, as a person would take to sign in, then
// posts back to the LMS, which sets its session and lands on /courses.
const std::string sign_in = R"(<!doctype html><html><head><title>Sign in</title></head><body>
<form id="login" method="post" action="/login/saml"><input name="SAMLResponse" value="ok"></form>
<script>setTimeout(() => document.getElementById('login').submit(), 1500);</script>
</body></html>)";

// The LMS and its identity provider on one loopback port. A page in `silent`
// is taken and never answered, as by an LMS that hangs.
class Site {
  public:
    // All routes are registered before the server starts to listen, so no request can arrive while
    // the routes are still being set up.
    explicit Site(std::set<std::string> silent = {}) {
        // Courses 42 and 43 are missing from the course list, so the walk does not come to them; a
        // test opens them by address. They show the same rows and differ only in how screen-reader
        // text is hidden.
        const std::map<std::string, std::string> lms_pages = {
            {"/courses", course_list},
            {"/courses/", course_list},
            {"/courses/1", biology},
            {"/courses/1/assignments", biology_assignments},
            {"/courses/2", chemistry},
            {"/courses/3", biologie},
            {"/courses/3/assignments", biologie_assignments},
            {"/courses/42/assignments", lms_markup(clipped)},
            {"/courses/43/assignments", lms_markup(off_screen)}};
        for (const auto& [path, body] : lms_pages) {
            const bool answers = silent.count(path) == 0;
            // The handler keeps its own copy of the body, because the map it comes from is gone
            // once the constructor returns.
            server_.Get(path, [this, body = body, answers](const httplib::Request& request,
                                                           httplib::Response& response) {
                // The session is checked before silence, so a silent page still sends a browser
                // that has not signed in to the sign-in page. Only a signed-in request is left
                // hanging.
                if (request.get_header_value("Cookie").find("lms_session=1") == std::string::npos) {
                    response.set_redirect("/idp/profile/SAML2/Redirect/SSO?execution=e1s1");
                    return;
                }
                if (!answers) {
                    std::unique_lock lock(mutex_);
                    // Holds the request open without an answer. The wait gives up the mutex while
                    // it sleeps, so the destructor can take it to set `ended_`. The 120 seconds
                    // lie well above the 10 and 60 second limits the tests expect, so the course
                    // manager gives up first.
                    ending_.wait_for(lock, std::chrono::seconds(120), [this] { return ended_; });
                    return;
                }
                response.set_content(body, "text/html; charset=utf-8");
            });
        }
        // Chemistry shows students no Assignments page: the LMS answers its
        // address with the course's home page.
        server_.Get("/courses/2/assignments",
                    [](const httplib::Request&, httplib::Response& response) {
                        response.set_redirect("/courses/2");
                    });
        // The record is not among the pages above, so it needs a silent check of its own.
        const bool record_answers = silent.count("/api/v1/courses/3/assignment_groups") == 0;
        server_.Get(
            "/api/v1/courses/3/assignment_groups",
            [this, record_answers](const httplib::Request& request, httplib::Response& response) {
                if (!record_answers) {
                    std::unique_lock lock(mutex_);
                    ending_.wait_for(lock, std::chrono::seconds(120), [this] { return ended_; });
                    return;
                }
                // The second page is sent without a `Link` header, which tells the client that no
                // page follows.
                if (request.get_param_value("page") == "2") {
                    response.set_content(biologie_groups_2, "application/json");
                    return;
                }
                // The addresses are absolute and built when the request arrives, because the port
                // is not yet known when this handler is registered. The header also names a
                // "current" relation first, so a reader has to choose by `rel` and cannot simply
                // take the first address.
                response.set_header("Link", "<" + origin() +
                                                "/api/v1/courses/3/assignment_groups?page=1>; "
                                                "rel=\"current\",<" +
                                                origin() +
                                                "/api/v1/courses/3/assignment_groups?page=2>; "
                                                "rel=\"next\"");
                response.set_content(biologie_groups_1, "application/json");
            });
        server_.Get("/idp/profile/SAML2/Redirect/SSO",
                    [](const httplib::Request&, httplib::Response& response) {
                        response.set_content(sign_in, "text/html; charset=utf-8");
                    });
        server_.Post("/login/saml", [](const httplib::Request&, httplib::Response& response) {
            // This is the cookie the page handlers look for. With `Path=/` it is sent for each
            // address of the site and not only for those under /login.
            response.set_header("Set-Cookie", "lms_session=1; Path=/");
            // Status 303 makes the browser follow its POST with a GET, the only method for which
            // /courses has a handler.
            response.set_redirect("/courses", 303);
        });
        // Binding on this thread sets `port_` before the constructor returns, so `origin()` is
        // right from the first call. The system picks a free port, so several runs can go on side
        // by side.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // Order matters here. Held requests are released first, because the server waits for its
    // running handlers as it shuts down, and joining before that could take up to the full 120
    // seconds.
    ~Site() {
        {
            // Setting the flag under the lock keeps a handler from missing the wake-up between
            // testing the flag and going to sleep.
            const std::lock_guard lock(mutex_);
            ended_ = true;
        }
        ending_.notify_all();
        server_.stop();
        thread_.join();
    }
    // The handlers and the server thread hold `this`, so a site must stay at the address where it
    // was made.
    Site(const Site&) = delete;
    Site& operator=(const Site&) = delete;

    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable ending_;
    // Guarded by `mutex_`; it goes from false to true once, in the destructor.
    bool ended_ = false;
};

// GoogleTest builds a new fixture for each test, so each one starts with its own site and a pause
// count of zero. `Courses` holds a pause function that refers to the fixture, so it must not
// outlive the test.
class CoursesInChromium : public testing::Test {
  protected:
    // The program's pauses as they are. A wait that goes on far longer than
    // the site needs fails instead of hanging.
    // On `site`, when given, else on the fixture's.
    std::unique_ptr<Courses> open(const std::string& term, const Site* site = nullptr) {
        auto pause = [this](std::chrono::milliseconds time) {
            // Counts pauses and not time, over everything one test does. The exception ends the
            // test as a failure.
            if (++pauses_ > 2000) {
                throw std::runtime_error("the course manager paused 2000 times; it is stuck");
            }
            // The sleep is real because the browser and the sign-in page's 1.5 second timer run on
            // real time; a pause that returned at once would use up the 2000 within moments.
            std::this_thread::sleep_for(time);
        };
        chrome::ChromeOptions options{{"--headless=new"}};
        const std::string origin = (site != nullptr ? *site : site_).origin();
        // Both origins are the same address because one server plays the LMS and the identity
        // provider.
        return std::make_unique<Courses>(
            term, std::make_unique<chrome::ChromeBrowser>(std::move(options)), pause,
            Origins{origin, origin});
    }

    Site site_;
    int pauses_ = 0;
};

TEST_F(CoursesInChromium, SignsInWalksTheTermAndReadsItsAssignments) {
    // Capturing starts before the course manager is made, so that its first line of output is
    // caught too.
    CapturedStdout out;
    auto courses = open("Fall 2026");

    courses->start_program();
    EXPECT_EQ(courses->ticker, 1);
    const std::vector<AssignmentRow> rows = courses->get_all_assignments();

    const std::vector<std::string> lines = out.lines();
    // An assertion that ends the test, because the lines below are read by index.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Fall 2026");
    EXPECT_EQ(lines[1], "starting wait");
    // Only the presence of a third line is fixed, not its wording.
    EXPECT_THAT(lines[2], Not(testing::IsEmpty()));
    // The title loses the blanks around it, the date comes without its "Due" label, and the
    // relative link is completed with the site's origin. Reading's title has no `href`, so its row
    // has no link. The day counts are computed when the test runs, so the expectation does not go
    // stale as the dates come nearer or pass.
    EXPECT_THAT(
        rows, ElementsAre(AssignmentRow{"Essay 1", "Jan 10 at 11:59pm",
                                        get_days_left("Jan 10 at 11:59pm"), "10 pts", "Biology 101",
                                        site_.origin() + "/courses/1/assignments/55"},
                          AssignmentRow{"Reading", "Feb 2 at 9am", get_days_left("Feb 2 at 9am"),
                                        "None", "Biology 101", std::nullopt}));
}

TEST_F(CoursesInChromium, ACoursePageWithoutAssignmentsIsPassedOverAndNamed) {
    CapturedStdout out;
    auto courses = open("Spring 2026");

    courses->start_program();
    const std::vector<AssignmentRow> rows = courses->get_all_assignments();

    EXPECT_THAT(rows, testing::IsEmpty());
    // A course without an Assignments tab raises no error; it adds no rows and is listed with the
    // reason.
    EXPECT_THAT(
        in_english(courses->missed_courses()),
        ElementsAre(MissedCourse{"Chemistry 110", "its Assignments page is hidden or empty"}));
    // The browser is still at the course's own page. The course's assignments address would lead
    // here as well, since the site redirects it to that page.
    EXPECT_EQ(courses->driver->current_url(), site_.origin() + "/courses/2");
}

TEST_F(CoursesInChromium, AGermanCourseTakesItsDaysLeftFromTheLmsRecordInTheStudentsZone) {
    CapturedStdout out;
    auto courses = open("Wintersemester 2026/27");

    courses->start_program();
    const std::vector<AssignmentRow> rows = courses->get_all_assignments();

    using std::chrono::January;
    using std::chrono::March;
    using std::chrono::year;
    // Quiz is recorded at 23:00 UTC on Jan 9, and fourteen hours later it is 13:00 on Jan 10, as
    // the page says. Aufsatz shows no year, and the 2026 comes from the record. Each row keeps the
    // instant in UTC as the LMS sent it, next to the local wording. Quiz shows no points, which is
    // written as "None".
    EXPECT_THAT(
        rows,
        ElementsAre(
            AssignmentRow{"Aufsatz", "am 2 Mär um 0:30", days_until(year{2026} / March / 2),
                          "-/10 Pkte.", "Biologie", site_.origin() + "/courses/3/assignments/71",
                          "", "2026-03-01T10:30:00Z"},
            AssignmentRow{"Quiz", "am 10 Jan, 2027 um 13:00", days_until(year{2027} / January / 10),
                          "None", "Biologie", site_.origin() + "/courses/3/assignments/72", "",
                          "2027-01-09T23:00:00Z"}));
    // The page says German dates and the record supplies the instants, so nothing is left to
    // report for this course.
    EXPECT_THAT(in_english(courses->missed_courses()), testing::IsEmpty());
}

// An LMS whose interface takes longer than the record may: the course's dates
// are unknown once the record's limit has passed, the course says why, and its
// rows are kept.
TEST_F(CoursesInChromium, ARecordThatTakesTooLongLeavesTheDatesUnknownAndSaysSo) {
    CapturedStdout out;
    // Only the record is silent; the pages themselves still answer, so the rows can be read. The
    // site is declared before `courses` and therefore destroyed after it, so Chrome is closed
    // before its server stops.
    const Site slow({"/api/v1/courses/3/assignment_groups"});
    auto courses = open("Wintersemester 2026/27", &slow);

    courses->start_program();
    const std::vector<AssignmentRow> rows = courses->get_all_assignments();

    // Both rows have to be there before the first one is looked at.
    ASSERT_EQ(rows.size(), 2u);
    // With the record missing, the day count stays empty and is not worked out from the German
    // text, which is kept as the page shows it.
    EXPECT_EQ(rows[0].days_left, std::nullopt);
    EXPECT_EQ(rows[0].due_date, "am 2 Mär um 0:30");
    // A course can be listed here and still have its rows in the result. The message counts the
    // rows left without days, in this case both.
    EXPECT_THAT(in_english(courses->missed_courses()),
                ElementsAre(MissedCourse{"Biologie",
                                         "its due dates could not be read (the LMS did not send "
                                         "its list of due dates within 10 s), so Days Left is "
                                         "empty for 2 of its assignments"}));
}

// An LMS that takes a page and never answers, as the student clicks through
// it: the click is given up at the walk's own limit for that page, not at
// Chrome's five minutes, the course is named with what did not come, and the
// walk goes back to the course list and on.
TEST_F(CoursesInChromium, APageThatNeverAnswersAfterAClickCostsItsCourseAtTheWalksLimit) {
    CapturedStdout out;
    // The course page itself answers, and only the page behind its Assignments tab hangs, so the
    // time limit is met in the middle of a click.
    const Site hanging({"/courses/1/assignments"});
    auto courses = open("Fall 2026", &hanging);

    courses->start_program();
    const std::vector<AssignmentRow> rows = courses->get_all_assignments();

    // Biology is the only course of this term on the list, so losing it leaves no rows at all.
    EXPECT_THAT(rows, testing::IsEmpty());
    EXPECT_THAT(in_english(courses->missed_courses()),
                ElementsAre(MissedCourse{"Biology 101",
                                         "its Assignments page did not finish loading within 60 "
                                         "s, so it was not read"}));
    // Being back at the course list shows that the browser can still be used after the click was
    // given up. A course later in the list could then be read as usual.
    EXPECT_EQ(courses->driver->current_url(), hanging.origin() + "/courses");
}

// The rows script answers, for every kind of row the LMS draws, what WebDriver's
// own reads of each part give: clipped screen-reader text read, text moved off
// screen not, each detail item a line, non-breaking spaces as spaces, hidden
// rows empty, links resolved, rows without a link or a due item.
TEST_F(CoursesInChromium, RowsReadInOneGoAreWhatWebDriversReadsOfEachPartGive) {
    CapturedStdout out;
    auto courses = open("Fall 2026");
    // Called here for the sign-in: without the session cookie the pages below would redirect to
    // the sign-in form.
    courses->start_program();
    Browser& browser = *courses->driver;

    // Opened by address, since course 42 is not on the course list.
    browser.navigate(site_.origin() + "/courses/42/assignments");
    // Reads the page's rows by the script and part by part through WebDriver, expects both to
    // agree, and returns the rows for the checks below. The label tells the two pages apart in a
    // failure.
    const auto clipped_rows = test::expect_rows_read_alike(browser, "clipped");
    // The count includes the hidden row and the three nested ones. It has to hold before the rows
    // are read by index.
    ASSERT_EQ(clipped_rows.size(), 12u);
    // The date appears twice because the page writes it once for the eye and once for screen
    // readers, and the clipped copy counts as displayed. `aria-hidden` does not remove text from
    // what WebDriver reads.
    EXPECT_EQ(clipped_rows[0].text,
              "Essay 1\nDue Jan 10 at 11:59pm\nJan 10 at 11:59pm\n-/10 pts\nNo submission for "
              "this assignment. 10 points possible.");
    EXPECT_EQ(clipped_rows[0].link_href, site_.origin() + "/courses/42/assignments/55");
    EXPECT_EQ(clipped_rows[0].due, "Jan 10 at 11:59pm");
    // The page has two non-breaking spaces on each side of the bar; they come out as two plain
    // spaces each and are not merged into one.
    EXPECT_THAT(clipped_rows[1].text, HasSubstr("\n-/10 pts  |  Not Yet Graded\n"));
    EXPECT_EQ(clipped_rows[1].link_href, site_.origin() + "/courses/42/assignments/56");
    EXPECT_EQ(clipped_rows[2].due, "");  // the Multiple Dates link has no span
    // The row is hidden by `display: none`, so it has no visible text, but it keeps its place in
    // the list and the indexes after it stay right.
    EXPECT_EQ(clipped_rows[3].text, "");
    // The title is a plain span here, so there is no link element at all.
    EXPECT_EQ(clipped_rows[5].link_href, std::nullopt);
    // The title is a link element without an `href`, which gives an empty string and not an absent
    // value. The walk turns this into a row without a link, as the first test expects for Reading.
    EXPECT_EQ(clipped_rows[6].link_href, "");
    // Rows nested in an assignment's: a discussion's checkpoints, a peer review.
    EXPECT_EQ(clipped_rows[7].text, "Week 3 Discussion");
    EXPECT_EQ(clipped_rows[8].text, "Reply To Topic\nJan 12");
    // The number is the index of the row this one is nested in, and the text is the id of the
    // block around it. Row 7 is the discussion whose checkpoints these are.
    EXPECT_EQ(clipped_rows[8].nested, (lms::Nesting{7, "assignment_student_checkpoints_62"}));
    // The kind is read from the nesting itself. Both checkpoints share one block, so the second
    // has the same kind as the first.
    EXPECT_EQ(clipped_rows[9].nested->kind(), lms::Nesting::Kind::checkpoint);
    // The row after the checkpoints stands at the top level again, so nesting does not carry over
    // from one row to the next.
    EXPECT_EQ(clipped_rows[10].nested, std::nullopt);
    // The parent is row 10, the bibliography. The block id names a peer review this time, where
    // the discussion's named checkpoints.
    EXPECT_EQ(clipped_rows[11].nested, (lms::Nesting{10, "assignment_student_peer_review_63"}));
    EXPECT_EQ(clipped_rows[11].link_href,
              site_.origin() + "/courses/42/assignments/63?reviewee_id=7");

    // The rows and their order are the same as before; only the style rule for screen-reader text
    // differs, so a change in a row's text can come only from that rule.
    browser.navigate(site_.origin() + "/courses/43/assignments");
    const auto off_screen_rows = test::expect_rows_read_alike(browser, "off screen");
    ASSERT_EQ(off_screen_rows.size(), 12u);
    // Of the five lines this row gave on the clipped page, the two written for screen readers are
    // gone: the repeated date and the sentence about the missing submission.
    EXPECT_EQ(off_screen_rows[0].text, "Essay 1\nDue Jan 10 at 11:59pm\n-/10 pts");
}

}  // namespace
}  // namespace tidewren
