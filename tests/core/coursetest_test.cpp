// The course manager against a scripted browser: the sign-in wait, the course
// walk and the assignment rows, with the pauses recorded instead of slept.
// The fake's pages are ready as soon as they are shown, so a walk pauses only
// where a page is not.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "coursetest.h"
#include "days_left.h"
#include "fakes/fake_browser.h"
#include "support/captured_stdout.h"
#include "support/cases.h"
#include "support/printers.h"

namespace tidewren {
namespace {

using fake::anchor;
using fake::element;
using fake::FakeBrowser;
using fake::Node;
using test::CapturedStdout;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Drives Courses through a FakeBrowser whose pages, polled addresses and script answers are laid
// down first, then checks the rows, the courses it names as missed, the console text and the
// browser's log. The Node builders make page trees; serve() turns FakeCourse values into a course
// list, course pages and Assignments pages, and leaves the browser on the list, where
// get_all_assignments() starts. Row tests skip the walk: show_assignments() yields element handles
// for get_assignment_details(). Pauses go into the same log as clicks and loads, so their order
// can be checked. A test must script its pages and answers before it calls the manager.
const Origins origins{"https://lms.test", "https://idp.test"};
// The two addresses differ by the final slash alone, and the tests rely on it: the program opens
// the one with the slash, while after a sighting of the sign-in service the wait ends at the one
// without it.
const std::string course_list = origins.lms + "/courses/";
const std::string signed_in = origins.lms + "/courses";
const std::string sign_in_page = origins.idp + "/idp/profile/SAML2/Redirect/SSO?execution=e1s1";
// The text holds no year, so the days left depend on the day the tests run. Expected values are
// therefore computed with get_days_left(due_text) and not written as a number.
const std::string due_text = "Jan 10 at 11:59pm";
const std::string back_by_address = "navigate " + signed_in;

// An assignment element of the Assignments page. `text` is its visible text;
// the name link pads its text as the LMS does; the due part is left out when
// `due` is absent.
Node assignment(std::string text, const std::string& link_text, std::optional<std::string> href,
                std::optional<std::string> due) {
    // The names given here are what the browser's log shows for a node, so a test can count or
    // trigger on one element's reads: "text hw-" for the visible text, "text due-Essay 2@" for the
    // date of Essay 2. Both are built from the link's text, not from the first line of `text`.
    Node info = element().with_class("ig-info").named("hw-" + link_text).with_text(std::move(text));
    info.with_child(anchor("\n  " + link_text + "  ", std::move(href))
                        .with_class("ig-title")
                        .named("link-" + link_text));
    // Tests for presence, not for content: with an empty string the due item is still built and
    // its span is blank, which is how a row with several hidden dates is made. Without a value
    // there is no due item at all.
    if (due) {
        // The label sits in a strong and the date in a span, so a reader that takes the item's
        // first span gets the date without the word "Due".
        info.with_child(
            element()
                .with_class("ig-details")
                .with_child(
                    element()
                        .with_class("ig-details__item")
                        .with_class("assignment-date-due")
                        .with_child(element("strong").with_text("Due"))
                        .with_child(element("span").named("due-" + link_text).with_text(*due))));
    }
    return info;
}

// The LMS's row around an assignment element: `li.assignment`, its id the
// assignment's where the element's link names it.
Node row_of(const Node& info) {
    // Looks at the direct children only, which is enough because assignment() puts the title link
    // directly under the element. A row whose link has another form of address stays without an
    // id, and that matters to the wait for the rows the LMS's record lists.
    Node row = element("li").with_class("assignment");
    for (const Node& child : info.children) {
        const auto href = child.attributes.find("href");
        if (href == child.attributes.end()) {
            continue;
        }
        const auto slash = href->second.rfind("/assignments/");
        // 13 is the length of "/assignments/". For "/courses/1/assignments/11" the match starts at
        // 10, so the rest from 23 is "11" and the row gets the id "assignment_11". For
        // "/homework/Essay 1" nothing matches and the id stays empty.
        const std::string id = slash == std::string::npos ? "" : href->second.substr(slash + 13);
        // Digits only: an address that goes on after the number, or ends at the slash, gives the
        // row no id.
        if (!id.empty() && id.find_first_not_of("0123456789") == std::string::npos) {
            row.with_id("assignment_" + id);
        }
    }
    return row.with_child(info);
}

// An ordinary assignment called `name`, due on `due_text`.
Node homework(const std::string& name) {
    // The visible text has three lines, so the second to last is the "Due" line and the row's
    // points come out as "None". The link's address has no "/assignments/" in it, so row_of()
    // gives such a row no id.
    return assignment(name + "\nDue " + due_text + "\n10 pts", name, "/homework/" + name, due_text);
}

// An aggregate: the tests fill the first three fields by position, so their order must stay. The
// other fields have defaults and are set by name afterwards, which lets a test state just what
// differs from an ordinary course.
struct FakeCourse {
    // The first line becomes the link's text and the title cell, the second the term cell. The
    // whole text is also the row's own text, which the term is looked for in.
    std::string row_text;  // "Biology 101\nFall 2026\nStudent"
    // The link's title attribute, which the rows take their course name from. Without it the rows
    // have no course name, even though the link still shows its text.
    std::optional<std::string> title;
    std::vector<Node> assignments;
    // When false, the title cell holds the course's name but no anchor, so the manager has no
    // address to open and names the course as missed.
    bool has_link = true;
    bool has_assignments_link = true;
    // When false, later_lists is left out as well, so the page shows no list of any kind. An empty
    // `assignments` is a different case: the list is there and holds no rows.
    bool has_assignment_list = true;
    // This flag and the next shape the Assignments page alone; the course page and the course list
    // are built with both links.
    bool has_courses_nav = true;
    bool has_all_courses = true;
    // Lists after the first on the Assignments page, as the date buckets are.
    std::vector<std::vector<Node>> later_lists = {};
    // What the LMS's interface gives of the due dates (the script's answer):
    // by default, an English page whose interface lists nothing; none: the
    // script fails.
    std::optional<std::string> due_dates = R"({"language": "en", "course": "/courses/@",
                                               "assignments": []})";
    // The labels of a page in the student's language.
    std::string assignments_label = "Assignments";
    std::string all_courses_label = "All Courses";
    // More of the Assignments page: its loading indicator, its filters.
    std::vector<Node> page_extras = {};
    // What the rows script answers on the Assignments page (rows_answer); none:
    // the script fails, and the walk reads the rows element by element.
    std::optional<std::string> rows = std::nullopt;
};

// The first node under `node` (itself included) that satisfies `test`.
template <typename Test>
const Node* first_node(const Node& node, Test&& test) {
    // Depth first and in page order, so the result is what a browser's "first match" would be. The
    // pointer leads into the tree passed in and is good only while that tree lives unchanged.
    if (test(node)) {
        return &node;
    }
    for (const Node& child : node.children) {
        if (const Node* found = first_node(child, test)) {
            return found;
        }
    }
    return nullptr;
}

bool has_class(const Node& node, const std::string& name) {
    const auto classes = node.attributes.find("class");
    if (classes == node.attributes.end()) {
        return false;
    }
    // Splits the attribute at blanks and compares whole words, so "ig-details" is not found in an
    // element whose one class is "ig-details__item".
    std::istringstream words(classes->second);
    for (std::string word; words >> word;) {
        if (word == name) {
            return true;
        }
    }
    return false;
}

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n");
    // Text of blanks alone needs its own answer, because substr() with a start of npos throws.
    // Otherwise the cut runs from the first to the last non-blank: "\n  Essay 1  " becomes "Essay
    // 1".
    return first == std::string::npos
               ? std::string()
               : text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// The rows script's answer for a page of `hws`, as a browser reads each
// element: its stated text, the href of its first link named by its first line
// (resolved on the LMS), the text of its due item's span; hidden rows have
// their text only.
std::string rows_answer(const std::vector<Node>& hws, int lists = 1) {
    nlohmann::json rows = nlohmann::json::array();
    for (const Node& hw : hws) {
        nlohmann::json row = {{"text", hw.text}};
        // A row without visible text gets neither a "link" nor a "due" key, while a shown row has
        // both, if need be as null. The checks on the answer demand both keys of shown rows, as
        // the RowsAnswer cases show.
        if (hw.text.empty()) {
            rows.push_back(row);
            continue;
        }
        const std::string name = hw.text.substr(0, hw.text.find('\n'));
        // The link's text is trimmed before the comparison because assignment() pads it with a
        // line break and spaces; the name from the first line has no padding.
        const Node* link =
            first_node(hw, [&](const Node& n) { return n.tag == "a" && trim(n.text) == name; });
        // Set first so that the key is there whether or not a link is found: null says no link
        // bears the name, while an object with an empty href says the link was found but has no
        // address.
        row["link"] = nullptr;
        if (link != nullptr) {
            const auto href = link->attributes.find("href");
            row["link"] = {
                {"href", href == link->attributes.end() ? "" : origins.lms + href->second}};
        }
        // Both classes are required, so another detail item of the same row cannot be taken for
        // the due item.
        const Node* item = first_node(hw, [](const Node& n) {
            return has_class(n, "ig-details__item") && has_class(n, "assignment-date-due");
        });
        const Node* due = item == nullptr
                              ? nullptr
                              : first_node(*item, [](const Node& n) { return n.tag == "span"; });
        // Null and empty text mean different things: null is a row without a due item, empty text
        // is a due item whose date is blank, as with several dates.
        row["due"] = due == nullptr ? nlohmann::json(nullptr) : nlohmann::json(due->text);
        rows.push_back(row);
    }
    // The number of lists is the caller's word and is not worked out from the rows, so a page with
    // an empty list (1) and a page with no list (0) can both be stated with no rows.
    return nlohmann::json{{"lists", lists}, {"rows", rows}}.dump();
}

// The global navigation: the Courses button and, as if its tray were open,
// the All Courses link.
Node navigation(bool courses_nav, bool all_courses,
                const std::string& all_courses_label = "All Courses") {
    Node header = element("header");
    if (courses_nav) {
        header.with_child(
            anchor("Courses", "/courses").with_id("global_nav_courses_link").named("courses-nav"));
    }
    if (all_courses) {
        header.with_child(element()
                              .with_id("nav-tray-portal")
                              .with_child(anchor(all_courses_label, "/courses")
                                              .named("all-courses")
                                              .leads_to(signed_in)));
    }
    return header;
}

// The course navigation, its Assignments tab labelled `label`.
Node course_navigation(const std::string& course, const std::string& label) {
    // The class, the id and the address stay the same whatever the label, so a page in another
    // language differs in its words only. The node's name takes the last part of the course's
    // address: "/courses/2" gives "assignments-2".
    return element("nav").with_child(
        element("ul")
            .with_id("section-tabs")
            .with_child(element("li").with_class("section").with_child(
                anchor(label, course + "/assignments")
                    .with_class("assignments")
                    .named("assignments-" + course.substr(course.rfind('/') + 1))
                    .leads_to(origins.lms + course + "/assignments"))));
}

class CourseManagerTest : public testing::Test {
  protected:
    // The raw pointer must be taken before the browser is moved into the manager, which owns it
    // from then on. The fixture keeps the pointer to script the fake and to read its log.
    CourseManagerTest() {
        auto browser = std::make_unique<FakeBrowser>();
        browser_ = browser.get();
        courses_ = manager("Fall 2026", std::move(browser));
    }

    // The manager of a run for `term`, on the fake browser, its pauses noted.
    std::unique_ptr<Courses> manager(std::string term, std::unique_ptr<Browser> browser) {
        // Nothing sleeps: a pause is added to pauses_ in milliseconds and written into the
        // browser's log as one line, such as "pause 250". The log line shows where the pause fell
        // between loads and clicks. The callback reads browser_ when it is called, so that pointer
        // must be set before the manager first pauses.
        return std::make_unique<Courses>(
            std::move(term), std::move(browser),
            [this](std::chrono::milliseconds time) {
                pauses_.push_back(static_cast<int>(time.count()));
                browser_->note("pause " + std::to_string(time.count()));
            },
            origins);
    }

    // A run for another term on the same browser.
    void set_term(std::string term) {
        // The browser is moved out of the old manager and into the new one before the assignment
        // destroys the old one, so browser_ keeps pointing to a live object and pages already
        // served stay. Settings made on the old manager, such as may_be_signed_in, are not carried
        // over.
        courses_ = manager(std::move(term), std::move(courses_->driver));
    }

    // The course list at `list_url` and, for every course, its home page and
    // its Assignments page; the browser is left on the course list.
    // A course's part of the record's answer: its script's answer for the
    // course's page alone, with its own language; a script that fails, a
    // failure of that kind.
    static nlohmann::json course_record(const FakeCourse& course, const std::string& home) {
        // A course without an answer gets a record that states a script failure for it alone. The
        // other courses' records in the same answer are not touched, so one course can fail while
        // the next one is read normally.
        if (!course.due_dates) {
            return {{"course", home},
                    {"failure", {{"kind", "script"}, {"message", "none scripted for " + home}}}};
        }
        std::string given = *course.due_dates;
        // The placeholder "/courses/@" is 10 characters long and is replaced by the course's
        // address, for example "/courses/2". An answer without it is used as it stands.
        if (const auto at = given.find("/courses/@"); at != std::string::npos) {
            given.replace(at, 10, home);
        }
        // A FakeCourse's answer must be valid JSON, or parse() throws while the test is still
        // being set up. Answers that are meant to be malformed in their content are therefore
        // still well-formed JSON.
        nlohmann::json answer = nlohmann::json::parse(given);
        // Set even when the answer already names a course: record() writes course 1 into its text
        // and refused() names none, so without this line their answers would not belong to a
        // course served at another position.
        answer["course"] = home;
        return answer;
    }

    // Call it once the courses are complete, as the pages are built from copies of their nodes. A
    // test that needs a different page at one address adds it afterwards, as the one with Chrome's
    // error page does.
    void serve(const std::vector<FakeCourse>& courses, const std::string& list_url = signed_in) {
        nlohmann::json records = nlohmann::json::array();
        Node table = element("table").with_class("course-list-table");
        for (std::size_t k = 1; k <= courses.size(); ++k) {
            const FakeCourse& course = courses[k - 1];
            // Courses are numbered from 1 in list order, and the number runs through the address,
            // the link's name and the expected log: the second course is "/courses/2", "course-2"
            // and opening(2).
            const std::string home = "/courses/" + std::to_string(k);
            Node row = element("tr").with_class("course-list-table-row").with_text(course.row_text);
            const std::string course_title = course.row_text.substr(0, course.row_text.find('\n'));
            Node cell =
                element("td").with_class("course-list-course-title-column").with_text(course_title);
            if (course.has_link) {
                Node link = anchor(course.row_text.substr(0, course.row_text.find('\n')), home)
                                .named("course-" + std::to_string(k))
                                .leads_to(origins.lms + home);
                if (course.title) {
                    link.with_attribute("title", *course.title);
                }
                cell.with_child(std::move(link));
            }
            row.with_child(std::move(cell));
            // Cuts the second line out for the term cell: from "Biology 101\nFall 2026\nStudent"
            // it takes "Fall 2026". The terms named when no course matches are these. A text of
            // one line gives a row without a term cell.
            if (const auto line_end = course.row_text.find('\n'); line_end != std::string::npos) {
                const std::string rest = course.row_text.substr(line_end + 1);
                row.with_child(element("td")
                                   .with_class("course-list-term-column")
                                   .with_text(rest.substr(0, rest.find('\n'))));
            }
            table.with_child(std::move(row));

            // The course's tabs, with or without its Assignments tab.
            Node course_page = element("body").with_child(navigation(true, true));
            course_page.with_child(
                course.has_assignments_link
                    ? course_navigation(home, course.assignments_label)
                    : element("nav").with_child(element("ul").with_id("section-tabs")));
            records.push_back(course_record(course, home));
            browser_->add_page(origins.lms + home, course_page);

            Node list = element().with_class("assignment-list");
            for (const Node& hw : course.assignments) {
                list.with_child(row_of(hw));
            }
            Node assignments_page =
                element("body")
                    .with_child(navigation(course.has_courses_nav, course.has_all_courses,
                                           course.all_courses_label))
                    .with_child(course_navigation(home, course.assignments_label));
            for (const Node& extra : course.page_extras) {
                assignments_page.with_child(extra);
            }
            // The later lists stand inside this condition, so a page without its first list has
            // none of the others either.
            if (course.has_assignment_list) {
                assignments_page.with_child(std::move(list));
                for (const auto& later : course.later_lists) {
                    Node next = element().with_class("assignment-list");
                    for (const Node& hw : later) {
                        next.with_child(row_of(hw));
                    }
                    assignments_page.with_child(std::move(next));
                }
            }
            // Where the course does not show its Assignments page, the LMS
            // answers its address with the course's page.
            browser_->add_page(origins.lms + home + "/assignments",
                               course.has_assignments_link ? assignments_page : course_page);
            // Without an answer here the rows script fails on this page, and the rows are read
            // element by element. Tests that trigger on a single element's read depend on that.
            if (course.rows) {
                browser_->answer_rows(origins.lms + home + "/assignments", *course.rows);
            }
        }
        browser_->add_page(list_url,
                           element("body").with_child(navigation(true, true)).with_child(table));
        // Every course's record is asked for once, on the course list.
        if (std::any_of(courses.begin(), courses.end(),
                        [](const FakeCourse& c) { return c.due_dates.has_value(); })) {
            // The student's language: the first course's page's, as its answer says.
            nlohmann::json answer = {{"language", records[0].value("language", "")},
                                     {"courses", records}};
            browser_->answer_script(list_url, answer.dump());
        }
        browser_->navigate(list_url);
        // Marks the log after the load of the list, so that moves() and the command counts start
        // with the manager's own first command.
        walk_start_ = browser_->log().size();
    }

    // Handles to the assignment elements of a page holding `items`.
    std::vector<Element> show_assignments(const std::vector<Node>& items) {
        // The elements are put into the list without their li rows, since these tests hand the
        // elements themselves to get_assignment_details(). The page's address counts too: relative
        // links resolve against "/courses/7/assignments".
        Node list = element().with_class("assignment-list");
        for (const Node& hw : items) {
            list.with_child(hw);
        }
        browser_->add_page(origins.lms + "/courses/7/assignments",
                           element("body").with_child(list));
        browser_->navigate(origins.lms + "/courses/7/assignments");
        return browser_->find_elements(By::class_name, "ig-info");
    }

    std::vector<std::optional<std::string>> collected_course_names() const {
        std::vector<std::optional<std::string>> names;
        for (const auto& row : courses_->assignment_list) {
            names.push_back(row.course_name);
        }
        return names;
    }

    // The steps of the walk that move the browser: clicks by their node, pauses
    // and loads of an address.
    // The walk's move to the Assignments page of the `k`-th course (from 1).
    static std::string opening(std::size_t k) {
        return "navigate " + origins.lms + "/courses/" + std::to_string(k) + "/assignments";
    }

    // Call serve() first, or the steps of the setup are counted as well. Lookups, reads and
    // scripts are left out, so a test can state the route without fixing how a page is read.
    std::vector<std::string> moves() const {
        std::vector<std::string> steps;
        for (std::size_t k = walk_start_; k < browser_->log().size(); ++k) {
            const std::string& line = browser_->log()[k];
            if (line.starts_with("click ") || line.starts_with("pause ") ||
                line.starts_with("navigate ")) {
                // A node is logged as its name, an "@" and its handle; cutting there leaves "click
                // all-periods", which does not depend on handles. Pauses and loads of the LMS's
                // addresses hold no "@", so find() gives npos and the line stays whole.
                steps.push_back(line.substr(0, line.find('@')));
            }
        }
        return steps;
    }

    std::vector<std::string> collected_assignment_names() const {
        std::vector<std::string> names;
        for (const auto& row : courses_->assignment_list) {
            names.push_back(row.assignment_name);
        }
        return names;
    }

    // How often the walk loaded the course list by its address.
    std::size_t loads_of_the_course_list() const {
        const auto steps = moves();
        return static_cast<std::size_t>(std::count(steps.begin(), steps.end(), back_by_address));
    }

    // Set by serve(). In tests that do not call it this is 0, which means the whole log.
    std::size_t walk_start_ = 0;  // the first log line of the walk
    CapturedStdout out_;          // also keeps the per-course lines out of the test report
    // Standard error carries the notes about pages that could not be read in one go, which must
    // not reach the student's list of missed courses. The tests read both places.
    CapturedStdout err_{std::cerr};
    // Does not own the browser; the manager does, through its driver.
    FakeBrowser* browser_ = nullptr;
    std::vector<int> pauses_;
    // Declared last so that it is destroyed first: the manager's pause callback uses browser_ and
    // pauses_, which must outlive it.
    std::unique_ptr<Courses> courses_;
};

// ---------------------------------------------------------------- the wait

// On a profile kept from an earlier run, the LMS may still sign the student
// in: its course list, shown at once, ends the wait.
TEST_F(CourseManagerTest, StillSignedInOnAKeptProfileTheCourseListEndsTheWaitAtOnce) {
    // This flag is what lets a course list end the wait without a sighting of the sign-in service;
    // without it the same kind of address just keeps the polling going, as the first SignInWait
    // case shows.
    courses_->may_be_signed_in = true;
    // Two addresses are scripted though one poll is expected, so a wait that went on would show up
    // as a second "current_url" and a pause, and not as a closed window.
    browser_->script_urls({course_list, course_list});

    courses_->wait_for_login();

    EXPECT_EQ(browser_->log_lines("current_url").size(), 1u);
    EXPECT_THAT(pauses_, testing::IsEmpty());
}

struct WaitCase : test::NamedCase {
    std::vector<std::string> urls;  // one per poll
    bool ends;                      // else the polls run out and the window counts as closed
    // The expected count of sightings: 1 once the sign-in service has been seen, however many
    // polls saw it, and 0 when it was not seen.
    int ticker;
};

class SignInWait : public CourseManagerTest, public testing::WithParamInterface<WaitCase> {};

// Both outcomes are told apart by the pauses. A wait that ends at the third of three addresses has
// paused twice, after the first and the second. One that ends at none of them has paused three
// times, and the fourth poll finds the script used up and throws BrowserGoneError.
TEST_P(SignInWait, EndsOnlyAtTheSignedInAddressAfterASighting) {
    const WaitCase& c = GetParam();
    browser_->script_urls(c.urls);

    if (c.ends) {
        courses_->wait_for_login();
        // The poll that ends the wait is the last thing done: no pause after it.
        EXPECT_EQ(browser_->log().back(), "current_url");
        EXPECT_EQ(browser_->log_lines("current_url").size(), c.urls.size());
        EXPECT_EQ(pauses_, std::vector<int>(c.urls.size() - 1, 250));
    } else {
        EXPECT_THROW(courses_->wait_for_login(), BrowserGoneError);
        EXPECT_EQ(pauses_, std::vector<int>(c.urls.size(), 250));
    }
    // Checked for both outcomes, since a wait that fails may still have seen the sign-in service
    // before the window counted as closed.
    EXPECT_EQ(courses_->ticker, c.ticker);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, SignInWait,
    testing::Values(
        WaitCase{"signed in before any sighting keeps polling",
                 {signed_in, signed_in, signed_in},
                 false,
                 0},
        WaitCase{"sighting then signed in returns at that poll",
                 {course_list, sign_in_page, signed_in},
                 true,
                 1},
        WaitCase{"signed in first, then a sighting, then signed in",
                 {signed_in, sign_in_page,
                  origins.idp + "/idp/profile/SAML2/Redirect/SSO?execution=e1s2", signed_in},
                 true,
                 1},
        WaitCase{"repeated sightings count once",
                 {sign_in_page, sign_in_page, sign_in_page, signed_in},
                 true,
                 1},
        WaitCase{"a later step of the sign-in service is a sighting",
                 {origins.idp + "/idp/profile/SAML2/Redirect/SSO?execution=e1s2", signed_in},
                 true,
                 1},
        WaitCase{"another page of the sign-in service is a sighting",
                 {origins.idp + "/idp/profile/SAML2/Redirect/SSO?SAMLRequest=abc&RelayState=x",
                  signed_in},
                 true,
                 1},
        WaitCase{"the sign-in service's origin written with its default port is a sighting",
                 {"https://IDP.test:443/login", signed_in},
                 true,
                 1},
        WaitCase{
            "a look-alike host is no sighting",
            {"https://idp.test.evil.net/idp/profile/SAML2/Redirect/SSO?execution=e1s1", signed_in},
            false,
            0},
        WaitCase{
            "the sign-in host as a user name is no sighting",
            {"https://idp.test@evil.net/idp/profile/SAML2/Redirect/SSO?execution=e1s1", signed_in},
            false,
            0},
        WaitCase{"another port of the sign-in host is no sighting",
                 {"https://idp.test:8443/idp/profile/SAML2/Redirect/SSO?execution=e1s1", signed_in},
                 false,
                 0},
        WaitCase{"plain http on the sign-in host is no sighting",
                 {"http://idp.test/idp/profile/SAML2/Redirect/SSO?execution=e1s1", signed_in},
                 false,
                 0},
        WaitCase{"a page of the LMS is no sighting", {origins.lms + "/login", signed_in}, false, 0},
        WaitCase{"the course list with its trailing slash does not end the wait",
                 {sign_in_page, course_list, course_list},
                 false,
                 1},
        WaitCase{"the signed-in address with a query does not end the wait",
                 {sign_in_page, signed_in + "?login_success=1"},
                 false,
                 1}));

class StartProgram : public CourseManagerTest, public testing::WithParamInterface<std::string> {};

// The empty term still gets its own line, so the output then starts with a line break. The first
// log entry must be the load of the course list, which shows that no address is polled before it.
TEST_P(StartProgram, WritesTheTermThenStartingWaitAndOpensTheCourseList) {
    set_term(GetParam());
    browser_->script_urls({sign_in_page, signed_in});

    courses_->start_program();

    EXPECT_EQ(out_.text(), GetParam() + "\nstarting wait\n");
    EXPECT_EQ(browser_->log().front(), "navigate " + course_list);
}

INSTANTIATE_TEST_SUITE_P(Terms, StartProgram, testing::Values("Fall 2026", ""));

TEST_F(CourseManagerTest, StartProgramFailsBeforeStartingWaitWhenTheCourseListCannotOpen) {
    browser_->script_urls({});
    // With no address scripted, this first poll closes the fake's window, so the load inside
    // start_program() is what fails next. Without this call the list could still be opened.
    EXPECT_THROW(browser_->current_url(), BrowserGoneError);  // the window is now closed

    try {
        courses_->start_program();
        FAIL() << "start_program returned";
    } catch (const BrowserGoneError& e) {
        EXPECT_THAT(e.what(), HasSubstr("opening the course list " + course_list));
    }
    // The term is written before the load is tried and "starting wait" after it, so a failed load
    // leaves the first line alone.
    EXPECT_EQ(out_.text(), "Fall 2026\n");
}

TEST_F(CourseManagerTest, ClosingTheWindowDuringTheWaitEndsItWithAPlainMessage) {
    // One sighting and then nothing: the second poll finds the window closed, and the manager puts
    // what it was doing in front of the browser's own message.
    browser_->script_urls({sign_in_page});
    try {
        courses_->wait_for_login();
        FAIL() << "wait_for_login returned";
    } catch (const BrowserGoneError& e) {
        EXPECT_THAT(e.what(), StartsWith("waiting for you to sign in in the browser window: "));
    }
}

TEST(CoursesLifetime, DestroyingTheManagerDeletesTheBrowserSession) {
    // Declared outside the inner block and before the browser, because the fake writes to it from
    // its destructor and it has to be alive at that moment. The check inside the block shows that
    // the move into the manager did not itself destroy the browser.
    bool deleted = false;
    auto browser = std::make_unique<FakeBrowser>();
    browser->report_destruction_to(&deleted);
    {
        Courses courses(
            "Fall 2026", std::move(browser), [](std::chrono::milliseconds) {}, origins);
        EXPECT_FALSE(deleted);
    }
    EXPECT_TRUE(deleted);
}

// ---------------------------------------------------------------- the walk

TEST_F(CourseManagerTest, AWholeRunWritesTheTermStartingWaitAndOneHandlePerCourse) {
    serve({{"Biology 101\nFall 2026", "Biology 101", {homework("Essay 1")}},
           {"Chemistry 110\nFall 2026", "Chemistry 110", {homework("Lab 1"), homework("Lab 2")}}});
    // These addresses feed the sign-in wait only. One sighting and one signed-in poll make a
    // single pause between them, which is the 250 expected below.
    browser_->script_urls({sign_in_page, signed_in});

    courses_->start_program();
    const auto rows = courses_->get_all_assignments();

    EXPECT_THAT(out_.lines(), ElementsAre("Fall 2026", "starting wait", StartsWith("course-1@"),
                                          StartsWith("course-2@")));
    // The returned rows and the manager's own list must agree, because other tests look at
    // assignment_list alone.
    EXPECT_EQ(rows, courses_->assignment_list);
    EXPECT_THAT(collected_assignment_names(), ElementsAre("Essay 1", "Lab 1", "Lab 2"));
    EXPECT_THAT(collected_course_names(),
                ElementsAre("Biology 101", "Chemistry 110", "Chemistry 110"));
    EXPECT_EQ(pauses_, (std::vector<int>{250}));  // between the two sign-in polls only
    EXPECT_THAT(in_english(courses_->missed_courses()), testing::IsEmpty());
}

TEST_F(CourseManagerTest, AVisitOpensTheCoursesAssignmentsPageByItsAddressAndNothingElse) {
    serve({{"Biology 101\nFall 2026", "Biology 101", {homework("Essay 1")}},
           {"Chemistry 110\nFall 2026", "Chemistry 110", {homework("Lab 1")}}});
    courses_->get_all_assignments();

    // One page load a course: no home page, no way back to the list between.
    EXPECT_THAT(moves(), ElementsAre(opening(1), opening(2)));
    // Each Assignments page looked at once opened and once settled; the
    // record of both courses asked for once, on the course list.
    EXPECT_EQ(browser_->log_lines("run_script page_state").size(), 4u);
    const std::vector<std::string>& log = browser_->log();
    // std::count compares whole lines, so the named scripts, logged as "run_script page_state" and
    // "run_script rows", are not counted here. What remains is the one request for the record.
    EXPECT_EQ(std::count(log.begin(), log.end(), "run_script"), 1);
}

TEST_F(CourseManagerTest, EveryListOfTheAssignmentsPageIsReadInPageOrder) {
    FakeCourse biology{"Biology 101\nFall 2026", "Biology 101", {homework("Overdue 1")}};
    // The third of the later lists is empty, so reading must go on past a list without rows to
    // reach "Past 1". "Field notes" has no due item, and its second to last line, "-/10 pts",
    // gives the points.
    biology.later_lists = {{homework("Upcoming 1"), homework("Upcoming 2")},
                           {assignment("Field notes\n-/10 pts\nNo submission for this assignment.",
                                       "Field notes", "/hw/notes", std::nullopt)},
                           {},
                           {homework("Past 1")}};
    serve({biology, {"Chemistry 110\nFall 2026", "Chemistry 110", {homework("Lab 1")}}});

    courses_->get_all_assignments();

    EXPECT_THAT(collected_assignment_names(), ElementsAre("Overdue 1", "Upcoming 1", "Upcoming 2",
                                                          "Field notes", "Past 1", "Lab 1"));
    const AssignmentRow& undated = courses_->assignment_list[3];
    EXPECT_EQ(undated.due_date, "");
    EXPECT_EQ(undated.days_left, std::nullopt);
    EXPECT_EQ(undated.points, "-/10 pts");
    EXPECT_EQ(out_.lines().size(), 2u);
}

// Pairs the way the rows are read with the number of browser commands the whole walk may cost, so
// that an added lookup or read fails the test even where the rows stay right.
struct CostCase : test::NamedCase {
    bool rows_in_one_go;
    std::size_t commands;
};

class VisitCost : public CourseManagerTest, public testing::WithParamInterface<CostCase> {};

TEST_P(VisitCost, IsTheVisitsCommandsAndNoMore) {
    const std::vector<Node> hws = {homework("Essay 1"), homework("Essay 2")};
    FakeCourse biology{"Biology 101\nFall 2026", "Biology 101", hws};
    if (GetParam().rows_in_one_go) {
        biology.rows = rows_answer(hws);
    }
    serve({biology});

    courses_->get_all_assignments();

    // Each pause writes one line into the log without being a command, so their number is taken
    // off along with the setup before walk_start_.
    EXPECT_EQ(browser_->log().size() - walk_start_ - pauses_.size(), GetParam().commands);
    EXPECT_EQ(courses_->assignment_list.size(), 2u);
}

// The course list read once (its rows, the row's text for the term, its link,
// the link's title and address), every course's due dates at once, then the
// course's Assignments page opened by its address and looked at twice (opened,
// settled), and its rows in one go; nothing more: no course home page, no way back.
constexpr std::size_t visit_commands = 5 + 1 + 1 + 2 + 1;

// With one course of two assignments the first case comes to 5 + 1 + 1 + 2 + 1 = 10 commands. In
// the second the failed rows script is still paid for within those 10; the lookup adds 1 and the
// two assignments 5 each, which makes 21.
INSTANTIATE_TEST_SUITE_P(Reads, VisitCost,
                         testing::Values(CostCase{"the rows in one command", true, visit_commands},
                                         // The script that failed, a lookup of every assignment,
                                         // five commands per assignment.
                                         CostCase{"the rows element by element", false,
                                                  visit_commands + 1 + 2 * 5}));

struct TermCase {
    std::string term;
    std::vector<std::string> visited;  // course titles, in list order
};

void PrintTo(const TermCase& c, std::ostream* out) {
    *out << '"' << c.term << '"';
}

class TermMatch : public CourseManagerTest, public testing::WithParamInterface<TermCase> {
  protected:
    void SetUp() override {
        // The four rows are chosen around "Fall 2026": one has it as its term, one has another
        // term, one has it in its title only, and one has it with a small "f". The match is on the
        // row's whole text and respects capitals, so the first and the third are visited.
        serve({{"Biology 101\nFall 2026\nStudent", "Biology 101", {homework("B")}},
               {"Chemistry 110\nSpring 2026\nStudent", "Chemistry 110", {homework("C")}},
               {"Fall 2026 Seminar\nSpring 2026\nStudent", "Fall 2026 Seminar", {homework("S")}},
               {"History 5\nfall 2026\nStudent", "History 5", {homework("H")}}});
    }
};

TEST_P(TermMatch, VisitsTheRowsWhoseTextContainsTheTerm) {
    set_term(GetParam().term);

    courses_->get_all_assignments();

    std::vector<std::optional<std::string>> expected(GetParam().visited.begin(),
                                                     GetParam().visited.end());
    EXPECT_EQ(collected_course_names(), expected);
    // The walk prints one line for each course it visits and none for the rows it passes over.
    EXPECT_EQ(out_.lines().size(), expected.size());
    EXPECT_THAT(pauses_, testing::IsEmpty());
}

// The empty term is contained in any text, so it selects all four rows. "Spring 2026" finds the
// seminar by its term cell, the same course that "Fall 2026" finds by its title.
INSTANTIATE_TEST_SUITE_P(
    Terms, TermMatch,
    testing::Values(TermCase{"Fall 2026", {"Biology 101", "Fall 2026 Seminar"}},
                    TermCase{"",
                             {"Biology 101", "Chemistry 110", "Fall 2026 Seminar", "History 5"}},
                    TermCase{"Spring 2026", {"Chemistry 110", "Fall 2026 Seminar"}}));

// Takes over the four rows from TermMatch; `visited` stays empty in its cases, because the run
// must end before a course is opened.
class TermNotOnTheList : public TermMatch {};

// A mistyped term must not cost the student the file of an earlier run.
TEST_P(TermNotOnTheList, EndsTheRunNamingTheTermsTheListShows) {
    set_term(GetParam().term);

    try {
        courses_->get_all_assignments();
        FAIL() << "the walk went on";
    } catch (const NoCourseOfTermError& e) {
        // The terms come in list order and without repeats: two rows show "Spring 2026" and the
        // message names it once. "fall 2026" is listed apart from "Fall 2026" because capitals
        // count.
        EXPECT_EQ(std::string(e.what()),
                  "No course on your course list has '" + GetParam().term +
                      "' in it. Terms shown there: Fall 2026, Spring 2026, fall 2026. Type the "
                      "term as it is written there; capitals count.");
    }
    EXPECT_TRUE(browser_->log_lines("click").empty());
    // The slash at the end of the prefix keeps the setup's own load of "/courses" out of the
    // count, so this speaks of course pages alone.
    EXPECT_TRUE(browser_->log_lines("navigate " + origins.lms + "/courses/").empty());
    EXPECT_EQ(out_.text(), "");
}

// "Fall  2026" has two spaces, and the term is compared as typed, with no blanks joined or cut.
INSTANTIATE_TEST_SUITE_P(Terms, TermNotOnTheList,
                         testing::Values(TermCase{"Winter 2027", {}}, TermCase{"Fall  2026", {}},
                                         TermCase{"FALL 2026", {}}));

TEST_F(CourseManagerTest, AnEmptyCourseListEndsTheRunEvenForTheEmptyTerm) {
    serve({});
    set_term("");

    // The error is examined and thrown again, so that the outer check covers its type and the
    // inner one its text. An empty term would match any row there is, so this message speaks of an
    // empty list and not of a term that was not found.
    EXPECT_THROW(
        {
            try {
                courses_->get_all_assignments();
            } catch (const NoCourseOfTermError& e) {
                EXPECT_THAT(e.what(), StartsWith("Your course list shows no course"));
                throw;
            }
        },
        NoCourseOfTermError);
}

TEST_F(CourseManagerTest, RowsThatAppearAfterTheCountAreNotVisited) {
    // The walk reads a list that shows one course, and never the list that
    // shows two.
    serve({{"Biology 101\nFall 2026", "Biology 101", {homework("Essay 1")}},
           {"Chemistry 110\nFall 2026", "Chemistry 110", {homework("Lab 1")}}});
    browser_->add_page(origins.lms + "/courses?loading",
                       element("body").with_child(element("table").with_child(
                           element("tr")
                               .with_class("course-list-table-row")
                               .with_text("Biology 101\nFall 2026")
                               .with_child(anchor("Biology 101", "/courses/1")
                                               .with_attribute("title", "Biology 101")
                                               .leads_to(origins.lms + "/courses/1")))));
    // Moves the browser off the full list that serve() left open. The walk starts from the page
    // being shown and does not load the list again, so the one row here is all it can see.
    browser_->navigate(origins.lms + "/courses?loading");

    courses_->get_all_assignments();

    EXPECT_THAT(collected_course_names(), ElementsAre("Biology 101"));
}

// Names the missed courses along with the visited ones, so a row that is passed over silently
// fails just as a row that is wrongly visited does.
struct LinklessCase : test::NamedCase {
    std::size_t linkless;  // index of the row without a link
    std::vector<std::string> visited;
    std::vector<MissedCourse> missed;
};

class LinklessRow : public CourseManagerTest, public testing::WithParamInterface<LinklessCase> {};

// A course the student may not open yet is listed without a link.
TEST_P(LinklessRow, IsPassedOverAndNamedWhileTheOtherRowsKeepTheirVisits) {
    std::vector<FakeCourse> courses = {
        {"Biology 101\nFall 2026", "Biology 101", {homework("B")}},
        {"Chemistry 110\nSpring 2026", "Chemistry 110", {homework("C")}},
        {"Physics 7\nFall 2026", "Physics 7", {homework("P")}}};
    // The middle course belongs to another term. Without a link it is still not named, because the
    // term is matched first and rows outside it are of no concern to this run.
    courses[GetParam().linkless].has_link = false;
    serve(courses);

    courses_->get_all_assignments();

    std::vector<std::optional<std::string>> visited(GetParam().visited.begin(),
                                                    GetParam().visited.end());
    EXPECT_EQ(collected_course_names(), visited);
    EXPECT_EQ(out_.lines().size(), visited.size())
        << "a line per visit, none for the row passed over";
    EXPECT_EQ(in_english(courses_->missed_courses()), GetParam().missed);
}

const std::string no_link_reason =
    "it has no link on your course list (it is not published yet, or closed to students)";

INSTANTIATE_TEST_SUITE_P(
    Positions, LinklessRow,
    testing::Values(
        LinklessCase{"first matching row", 0, {"Physics 7"}, {{"Biology 101", no_link_reason}}},
        LinklessCase{"last matching row", 2, {"Biology 101"}, {{"Physics 7", no_link_reason}}},
        LinklessCase{"a row of another term", 1, {"Biology 101", "Physics 7"}, {}}));

const std::string kept_changing = "its page kept changing while it was read; run Tidewren again";

// The LMS draws the lists again, as new nodes, when the student's grades arrive.
TEST_F(CourseManagerTest, ARedrawDuringTheReadsReadsThePageAgainInPlaceOfItsFirstRows) {
    serve({{"Biology 101\nFall 2026",
            "Biology 101",
            {homework("Essay 1"), homework("Essay 2"), homework("Essay 3")}},
           {"Chemistry 110\nFall 2026", "Chemistry 110", {homework("Lab 1")}}});
    // Fires once, after the date of the second assignment is read, so the handles for the third go
    // stale. The rows script has no answer here, which is why single elements are read at all and
    // the trigger is reached. The rows already made must be dropped before the second reading, or
    // Essay 1 and Essay 2 would appear twice.
    browser_->replace_page_after("text due-Essay 2@");

    courses_->get_all_assignments();

    EXPECT_THAT(collected_assignment_names(),
                ElementsAre("Essay 1", "Essay 2", "Essay 3", "Lab 1"));
    EXPECT_EQ(pauses_, (std::vector<int>{1000}));  // between the two readings
    EXPECT_EQ(out_.lines().size(), 2u);
    EXPECT_THAT(in_english(courses_->missed_courses()), testing::IsEmpty());
}

TEST_F(CourseManagerTest, APageRedrawnAtEveryReadingKeepsTheLastReadingAndIsNamed) {
    serve({{"Biology 101\nFall 2026",
            "Biology 101",
            {homework("Essay 1"), homework("Essay 2"), homework("Essay 3")}},
           {"Chemistry 110\nFall 2026", "Chemistry 110", {homework("Lab 1")}}});
    // One trigger for each of the three readings. As the third fails too, its two finished rows
    // are kept, Essay 3 is missing, and the course is named so that the student knows the list is
    // not whole.
    for (int reading = 1; reading <= 3; ++reading) {
        browser_->replace_page_after("text due-Essay 2@");  // each fires once, in turn
    }

    courses_->get_all_assignments();

    EXPECT_THAT(collected_assignment_names(), ElementsAre("Essay 1", "Essay 2", "Lab 1"));
    EXPECT_THAT(in_english(courses_->missed_courses()),
                ElementsAre(MissedCourse{"Biology 101", kept_changing}));
    // Three readings with a second between them, then the next course.
    EXPECT_THAT(moves(), ElementsAre(opening(1), "pause 1000", "pause 1000", opening(2)));
    EXPECT_EQ(out_.lines().size(), 2u);
}

TEST_F(CourseManagerTest, AStaleElementWhileReadingTheCourseListEndsTheRun) {
    serve({{"Biology 101\nFall 2026", "Biology 101", {homework("Essay 1")}},
           {"Chemistry 110\nFall 2026", "Chemistry 110", {homework("Lab 1")}}});
    // The list is read once, before any visit; its rows go stale at once.
    browser_->replace_page_after("find_elements class name course-list-table-row");

    // Before the first visit there are no rows to keep and no course to name, so the stale element
    // is passed on to the caller and no page is opened.
    EXPECT_THROW(courses_->get_all_assignments(), StaleElementError);
    EXPECT_THAT(moves(), testing::IsEmpty());
}

// ------------------------------------------------ waiting for the page

// The date `days` from today as the LMS's interface gives it, "2026-12-19".
std::string iso_day(int days) {
    // The days are added on the day count and the date is taken from the sum, so months and years
    // roll over by themselves and a negative number gives a past date.
    const std::chrono::year_month_day date{std::chrono::sys_days{local_today()} +
                                           std::chrono::days{days}};
    // The text takes 10 characters and its closing null, so 16 leaves room.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// What the LMS's record says of one assignment, as the page's script answers
// it: due `days` from today (its instant, and the day in the student's zone).
std::string dated(int id, int days) {
    // The instant and the day both come from iso_day(days), so a row matched to this record is
    // expected to have exactly `days` as its days left: dated(11, 3) gives 3, dated(12, -2) gives
    // -2.
    return R"({"id": )" + std::to_string(id) + R"(, "due_at": ")" + iso_day(days) +
           R"(T22:59:59Z", "day": ")" + iso_day(days) + R"("})";
}
std::string undated(int id) {
    return R"({"id": )" + std::to_string(id) + R"(, "due_at": null, "day": null})";
}
// The script's answer for course 1 of a page in `language`.
std::string record(const std::string& language, const std::vector<std::string>& assignments) {
    // Joins the records with commas and puts none before the first, so an empty list still gives
    // valid JSON.
    std::string list;
    for (const std::string& a : assignments) {
        list += (list.empty() ? "" : ", ") + a;
    }
    return R"({"language": ")" + language + R"(", "course": "/courses/1", "assignments": [)" +
           list + "]}";
}
// The script's answer when both of the LMS's lists refused it.
std::string refused(const std::string& language) {
    // Has a failure in place of the assignments and names no course; serve() adds the course when
    // it builds the whole answer. The two paths and their 401 come back word for word in the
    // reason the student is shown.
    return R"({"language": ")" + language + R"(", "failure": {"kind": "both_refused",
        "first": {"kind": "status", "path": "/api/v1/courses/1/assignment_groups", "status": 401},
        "second": {"kind": "status", "path": "/api/v1/courses/1/assignments", "status": 401}}})";
}

int paused_ms(const std::vector<int>& pauses) {
    int total = 0;
    for (const int ms : pauses) {
        total += ms;
    }
    return total;
}

// An English row whose score item still shows the points possible, as the LMS
// draws it before the student's grades arrive.
Node before_grades(const std::string& name, int id) {
    // The points line here is "10 pts", the second to last, so a row read too early would look
    // complete. What marks it as unfinished is the score item added below, with its "points
    // possible".
    Node row = assignment(name + "\nDue " + due_text + "\n10 pts\n10 points possible.", name,
                          "/courses/1/assignments/" + std::to_string(id), due_text);
    row.with_child(element().with_class("js-score").with_text("10 pts\n10 points possible."));
    return row;
}

struct LateCase : test::NamedCase {
    FakeCourse biology;
    // The words the student gets for this page. They must tell what did not come in time, as the
    // rows are kept and would otherwise look complete.
    std::string reason;
};

class LatePage : public CourseManagerTest, public testing::WithParamInterface<LateCase> {};

// Bounded: the limit passes, the course is named with what did not come, its
// rows are kept as the page showed them, and the walk goes on.
TEST_P(LatePage, IsReadAsItIsAfterTheLimitAndNamedWhileTheWalkGoesOn) {
    serve({GetParam().biology, {"Chemistry 110\nFall 2026", "Chemistry 110", {homework("Lab 1")}}});

    courses_->get_all_assignments();

    EXPECT_THAT(collected_assignment_names(), ElementsAre("Essay 1", "Lab 1"));
    EXPECT_THAT(in_english(courses_->missed_courses()),
                ElementsAre(MissedCourse{"Biology 101", GetParam().reason}));
    // Time passes in these tests only as recorded pauses, so their sum is the length of the wait.
    // With the 60 s named in the messages it must be at least 60000 ms and below 61000 ms. The
    // second course adds nothing, its page being ready at once.
    const int limit = static_cast<int>(std::chrono::milliseconds(waits::assignments_page).count());
    EXPECT_GE(paused_ms(pauses_), limit);
    EXPECT_LT(paused_ms(pauses_), limit + 1000);
}

// The row itself is drawn; just the indicator keeps the page from counting as finished. The
// default record lists no assignments, so neither grades nor missing rows are being waited for.
FakeCourse loading_forever() {
    FakeCourse biology{"Biology 101\nFall 2026", "Biology 101", {homework("Essay 1")}};
    biology.page_extras = {element().with_class("loadingIndicator")};
    return biology;
}

FakeCourse grades_never_come() {
    FakeCourse biology{"Biology 101\nFall 2026", "Biology 101", {before_grades("Essay 1", 11)}};
    // The record lists assignment 11 and the row's link carries that number, so the row counts as
    // drawn and the grades are the one thing still missing.
    biology.due_dates = record("en", {dated(11, 3)});
    return biology;
}

FakeCourse rows_never_drawn() {
    FakeCourse biology{"Biology 101\nFall 2026", "Biology 101", {homework("Essay 1")}};
    // The record lists assignment 11, but homework() links to "/homework/Essay 1" and its row has
    // no id. The listed assignment is therefore not found on the page, which gives the "1 of the
    // 1" in the message.
    biology.due_dates = record("en", {dated(11, 3)});
    return biology;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, LatePage,
    testing::Values(LateCase{{"a page that never finishes loading"},
                             loading_forever(),
                             "its Assignments page did not finish loading within 60 s; its rows "
                             "are as the page showed them"},
                    LateCase{{"grades that never come"},
                             grades_never_come(),
                             "its grades did not arrive within 60 s; the Points shown may be the "
                             "points possible"},
                    LateCase{{"a row of the record that is never drawn"},
                             rows_never_drawn(),
                             "its Assignments page did not show 1 of the 1 assignments the LMS "
                             "lists for it within 60 s; the rows it showed are kept"},
                    LateCase{{"a row drawn while the page never finishes"},
                             loading_forever(),
                             "its Assignments page did not finish loading within 60 s; its rows "
                             "are as the page showed them"}));

FakeCourse showing_nothing_forever() {
    FakeCourse biology{"Biology 101\nFall 2026", "Biology 101", {}};
    biology.page_extras = {element().with_class("loadingIndicator")};
    return biology;
}

// Nothing kept, nothing said to be kept.
TEST_F(CourseManagerTest, AnAssignmentsPageThatShowedNoRowInTimeIsNotSaidToKeepItsRows) {
    // The first course has a list with no rows and an indicator that stays. The message must
    // differ from the one for a page with rows, which tells the student that they were kept.
    serve({showing_nothing_forever(),
           {"Chemistry 110\nFall 2026", "Chemistry 110", {homework("Lab 1")}}});

    courses_->get_all_assignments();

    EXPECT_THAT(collected_assignment_names(), ElementsAre("Lab 1"));
    EXPECT_THAT(in_english(courses_->missed_courses()),
                ElementsAre(MissedCourse{"Biology 101",
                                         "its Assignments page showed none of its assignments "
                                         "within 60 s, so none was read"}));
}

struct UnfinishedCase : test::NamedCase {
    // Put after "/courses/2", the middle course of three, so the test shows that the courses
    // before and after it both keep their rows.
    std::string page;  // under the course's address
    std::string reason;
};

class UnfinishedPage : public CourseManagerTest,
                       public testing::WithParamInterface<UnfinishedCase> {};

// The page's load is bounded by the walk's own limit for it, not the browser's
// five minutes: the course is named, and the walk reads the other courses.
TEST_P(UnfinishedPage, CostsItsCourseOnlyAndTheWalkGoesOn) {
    serve({{"Biology 101\nFall 2026", "Biology 101", {homework("Essay 1")}},
           {"Chemistry 110\nFall 2026", "Chemistry 110", {homework("Lab 1")}},
           {"Physics 200\nFall 2026", "Physics 200", {homework("Problem 1")}}});
    browser_->never_finish_loading(origins.lms + "/courses/2" + GetParam().page);

    courses_->get_all_assignments();

    EXPECT_THAT(collected_assignment_names(), ElementsAre("Essay 1", "Problem 1"));
    EXPECT_THAT(in_english(courses_->missed_courses()),
                ElementsAre(MissedCourse{"Chemistry 110", GetParam().reason}));
    // One load for each course: the page that did not finish is not tried again. No pause is
    // recorded either, because the limit is spent inside the load itself.
    EXPECT_THAT(moves(), ElementsAre(opening(1), opening(2), opening(3)));
    EXPECT_TRUE(pauses_.empty());
}

// The walk never opens a course's home page (often the LMS's heaviest).
TEST_F(CourseManagerTest, ACourseHomePageThatNeverFinishesCostsNothing) {
    serve({{"Biology 101\nFall 2026", "Biology 101", {homework("Essay 1")}}});
    browser_->never_finish_loading(origins.lms + "/courses/1");

    courses_->get_all_assignments();

    EXPECT_THAT(collected_assignment_names(), ElementsAre("Essay 1"));
    EXPECT_THAT(in_english(courses_->missed_courses()), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Pages, UnfinishedPage,
    testing::Values(UnfinishedCase{
        {"the Assignments page"},
        "/assignments",
        "its Assignments page did not finish loading within 60 s, so it was not "
        "read"}));

// Each page's load is limited to the walk's limit for that page.
TEST_F(CourseManagerTest, TheAssignmentsPageLoadsUnderItsOwnLimit) {
    serve({{"Biology 101\nFall 2026", "Biology 101", {homework("Essay 1")}}});
    // The setup has already loaded the course list, so only the loads after this count belong to
    // the walk.
    const std::size_t before = browser_->loads().size();

    courses_->get_all_assignments();

    using Load = FakeBrowser::Load;
    const std::vector<Load> loads(browser_->loads().begin() + static_cast<std::ptrdiff_t>(before),
                                  browser_->loads().end());
    EXPECT_THAT(loads,
                ElementsAre(Load{origins.lms + "/courses/1/assignments", waits::assignments_page}));
}

// The LMS draws the teacher's groups with the points possible first and the
// student's lists by date once the grades are in: the rows are read once, then.
TEST_F(CourseManagerTest, TheAssignmentsPageIsReadOnceWhenItsGradesHaveArrived) {
    // The page first shows the essays in the order 2, 1 without grades. The page that replaces it
    // has the order 1, 2 with grades, so both the order and the points of the result tell which of
    // the two was read.
    FakeCourse biology{"Biology 101\nFall 2026",
                       "Biology 101",
                       {before_grades("Essay 2", 12), before_grades("Essay 1", 11)}};
    biology.due_dates = record("en", {dated(11, 3), dated(12, 5)});
    serve({biology});
    Node settled = element("body").with_child(navigation(true, true));
    Node bucket = element().with_id("assignment_group_upcoming");
    Node list = element().with_class("assignment-list");
    for (const auto& [name, id] : {std::pair{"Essay 1", 11}, std::pair{"Essay 2", 12}}) {
        // The second to last line is now "9/10 pts", and there is no score item speaking of points
        // possible, so this page counts as settled.
        list.with_child(row_of(assignment(
            std::string(name) + "\nDue " + due_text + "\n9/10 pts\nScore: 9 out of 10 points.",
            name, "/courses/1/assignments/" + std::to_string(id), due_text)));
    }
    settled.with_child(bucket.with_child(list));
    browser_->add_page(origins.lms + "/courses/1/assignments#by-date", settled);
    // The course's page is looked at once; the Assignments page twice before the rebuild.
    browser_->replace_page_after("run_script page_state",
                                 origins.lms + "/courses/1/assignments#by-date", 3);

    courses_->get_all_assignments();

    EXPECT_THAT(collected_assignment_names(), ElementsAre("Essay 1", "Essay 2"));
    EXPECT_EQ(courses_->assignment_list[0].points, "9/10 pts");
    EXPECT_THAT(in_english(courses_->missed_courses()), testing::IsEmpty());
    // Two short pauses while the grades were awaited. The single row lookup checked next shows
    // that no rows were read from the earlier page and thrown away.
    EXPECT_EQ(pauses_, (std::vector<int>{100, 100}));
    EXPECT_EQ(browser_->log_lines("find_elements css selector .assignment-list .ig-info").size(),
              1u);
}

TEST_F(CourseManagerTest, AGradingPeriodChosenOnThePageIsSetBackToEveryPeriodBeforeTheRead) {
    FakeCourse biology{"Biology 101\nFall 2026", "Biology 101", {homework("Essay 2")}};
    const std::string every_period = origins.lms + "/courses/1/assignments#all";
    // The selector says period 2 is chosen, and the page then holds Essay 2 alone. Picking the
    // first option leads to the page stored under `every_period`, where both essays stand; reading
    // without that click would lose Essay 1 with nothing to show for it.
    biology.page_extras = {
        element("select")
            .with_id("grading_period_selector")
            .with_attribute("data-selected", "2")
            .with_child(element("option").named("all-periods").leads_to(every_period))
            .with_child(element("option").named("period-2"))};
    serve({biology});
    browser_->add_page(every_period, element("body")
                                         .with_child(navigation(true, true))
                                         .with_child(element()
                                                         .with_class("assignment-list")
                                                         .with_child(row_of(homework("Essay 1")))
                                                         .with_child(row_of(homework("Essay 2")))));

    courses_->get_all_assignments();

    EXPECT_THAT(moves(), ElementsAre(opening(1), "click all-periods"));
    EXPECT_THAT(collected_assignment_names(), ElementsAre("Essay 1", "Essay 2"));
    EXPECT_THAT(in_english(courses_->missed_courses()), testing::IsEmpty());
}

// Its search box, say: the row is there, its text is not.
TEST_F(CourseManagerTest, ARowThePageHidesIsPassedOverAndNamedAndTheRunGoesOn) {
    serve({{"Biology 101\nFall 2026",
            "Biology 101",
            {homework("Essay 1"), assignment("", "Essay 2", "/a", due_text), homework("Essay 3")}},
           {"Chemistry 110\nFall 2026", "Chemistry 110", {homework("Lab 1")}}});

    courses_->get_all_assignments();

    EXPECT_THAT(collected_assignment_names(), ElementsAre("Essay 1", "Essay 3", "Lab 1"));
    EXPECT_THAT(in_english(courses_->missed_courses()),
                ElementsAre(MissedCourse{"Biology 101",
                                         "1 of its assignments are hidden by the page's own "
                                         "filters, so they were not read"}));
}

TEST_F(CourseManagerTest, ACourseWithoutAssignmentElementsAddsNoRowsAndTheWalkGoesOn) {
    // The list is on the page and has no rows, which is a course without assignments and no fault,
    // so it is not named. A page with no list at all is named, as the MissingElement cases show.
    serve({{"Biology 101\nFall 2026", "Biology 101", {}},
           {"Chemistry 110\nFall 2026", "Chemistry 110", {homework("Lab 1")}}});

    courses_->get_all_assignments();

    EXPECT_THAT(collected_assignment_names(), ElementsAre("Lab 1"));
    EXPECT_THAT(pauses_, testing::IsEmpty());
    EXPECT_THAT(in_english(courses_->missed_courses()), testing::IsEmpty());
}

TEST_F(CourseManagerTest, ACourseLinkWithoutATitleGivesNoCourseName) {
    // Both links show "Biology 101" as their text. The name is taken from the title attribute
    // alone and the text is not used in its place.
    serve({{"Biology 101\nFall 2026", std::nullopt, {homework("Essay 1")}},
           {"Biology 101\nFall 2026", "Biology 101", {homework("Essay 1")}}});

    courses_->get_all_assignments();

    EXPECT_THAT(collected_course_names(), ElementsAre(std::nullopt, "Biology 101"));
}

struct MissingCase : test::NamedCase {
    // A plain function pointer, so the cases can use lambdas as long as they capture nothing.
    void (*drop)(FakeCourse&);
    bool named;  // the course is named as not read whole
    std::size_t rows_kept;
};

// Each missing part is tried with and without a course title, because the title decides how the
// course is named to the student.
class MissingElement : public CourseManagerTest,
                       public testing::WithParamInterface<std::tuple<MissingCase, bool>> {};

TEST_P(MissingElement, IsPassedOverAndTheWalkGoesOnToTheNextCoursesPage) {
    const auto& [c, titled] = GetParam();
    FakeCourse biology{"Biology 101\nFall 2026", std::nullopt, {homework("Essay 1")}};
    if (titled) {
        biology.title = "Biology 101";
    }
    c.drop(biology);
    serve({biology, {"Chemistry 110\nFall 2026", "Chemistry 110", {homework("Lab 1")}}});

    courses_->get_all_assignments();

    // The one more row is "Lab 1" of the second course, which also proves that the walk went on.
    EXPECT_EQ(courses_->assignment_list.size(), c.rows_kept + 1);
    EXPECT_EQ(courses_->assignment_list.back().assignment_name, "Lab 1");
    std::vector<MissedCourse> missed;
    if (c.named) {
        // Without a title the course is named by its place among the courses of the term. The
        // reason is the same for both missing parts, since without its tab the course answers the
        // Assignments address with a page that has no list.
        missed.push_back({titled ? "Biology 101" : "The 1st course of the term",
                          "its Assignments page is hidden or empty"});
    }
    EXPECT_EQ(in_english(courses_->missed_courses()), missed);
    EXPECT_THAT(moves(), ElementsAre(opening(1), opening(2)));
    EXPECT_EQ(out_.lines().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, MissingElement,
    testing::Combine(
        testing::Values(MissingCase{"assignments link",
                                    [](FakeCourse& s) { s.has_assignments_link = false; }, true, 0},
                        MissingCase{"assignment list",
                                    [](FakeCourse& s) { s.has_assignment_list = false; }, true, 0}),
        testing::Bool()));

// What Chrome shows when the LMS does not answer: the address bar keeps the LMS's
// address, the document is Chrome's own.
Node chrome_error_page() {
    // The base address is the sign to go by: the page's own address is still the LMS's, so
    // checking the address would take this for a course page without a list.
    return element("body").with_child(
        element("html")
            .with_property("baseURI", "chrome-error://chromewebdata/")
            .with_child(
                element().with_id("main-frame-error").with_text("This site can't be reached")));
}

TEST_F(CourseManagerTest, ALookupOnChromesErrorPageSaysTheLmsCouldNotBeReached) {
    serve({{"Biology 101\nFall 2026", "Biology 101", {homework("Essay 1")}},
           {"Chemistry 110\nFall 2026", "Chemistry 110", {homework("Lab 1")}}});
    // Replaces the page that serve() made for this address, so it has to come after serve().
    browser_->add_page(origins.lms + "/courses/2/assignments", chrome_error_page());

    try {
        courses_->get_all_assignments();
        FAIL() << "the walk went on";
    } catch (const Error& e) {
        EXPECT_THAT(e.what(), StartsWith("The LMS at https://lms.test could not be reached: "
                                         "Chrome shows its own error page"));
        // The underlying finding is kept as a detail at the end of the message, while advice()
        // holds the part that tells the student what to do.
        EXPECT_THAT(e.what(), HasSubstr("press Submit again. (Detail: the Assignments page of "
                                        "course \"Chemistry 110\" has no assignment list)"));
        EXPECT_EQ(e.advice().english(),
                  "Check your internet connection and that https://lms.test opens in "
                  "Chrome, then press Submit again.");
    }
    // The first course's row is kept. The second is not named as missed, because an LMS that
    // cannot be reached ends the whole run and not one course's visit.
    EXPECT_EQ(courses_->assignment_list.size(), 1u);
    EXPECT_THAT(in_english(courses_->missed_courses()), testing::IsEmpty());
}

TEST_F(CourseManagerTest, AnAssignmentErrorNamesTheCourseAndTheAssignment) {
    serve({{"Biology 101\nFall 2026",
            "Biology 101",
            {homework("Essay 1"), assignment("Essay 2\n10 pts", "Essay Two", "/e2", due_text)}}});

    try {
        courses_->get_all_assignments();
        FAIL() << "the walk went on";
    } catch (const NoSuchElementError& e) {
        EXPECT_THAT(e.what(), StartsWith("course \"Biology 101\": assignment \"Essay 2\" has no "
                                         "link whose text is its name"));
    }
}

// ---------------------------------------------------------------- the rows

TEST_F(CourseManagerTest, ARowHoldsTheNameDueTextDaysPointsCourseAndResolvedLink) {
    // The four lines put "-/10 pts" second to last, after which "Submitted" follows. The link is
    // given as a path and expected as a full address.
    const auto hws =
        show_assignments({assignment("Essay 1\nDue Jan 10 at 11:59pm\n-/10 pts\nSubmitted",
                                     "Essay 1", "/courses/7/assignments/55", due_text)});

    courses_->get_assignment_details(hws, "Biology 101");

    EXPECT_THAT(
        courses_->assignment_list,
        ElementsAre(AssignmentRow{"Essay 1", due_text, get_days_left(due_text), "-/10 pts",
                                  "Biology 101", "https://lms.test/courses/7/assignments/55"}));
}

struct LinkCase {
    std::optional<std::string> href;
    std::optional<std::string> link;
};

void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.href.value_or("(no href)");
}

class AssignmentLink : public CourseManagerTest, public testing::WithParamInterface<LinkCase> {};

// The course name is absent here as well, which shows that get_assignment_details() passes on what
// it is given and does not look for a name on the page.
TEST_P(AssignmentLink, IsTheAddressTheBrowserResolvesAndAbsentWithoutHref) {
    const auto hws = show_assignments({assignment("Essay 1\nDue " + due_text + "\n10 pts",
                                                  "Essay 1", GetParam().href, due_text)});

    courses_->get_assignment_details(hws, std::nullopt);

    ASSERT_EQ(courses_->assignment_list.size(), 1u);
    EXPECT_EQ(courses_->assignment_list[0].assignment_link, GetParam().link);
    EXPECT_EQ(courses_->assignment_list[0].course_name, std::nullopt);
}

// The page's address is "/courses/7/assignments", so "55" replaces the last part and gives
// "/courses/7/55". An empty href resolves to the page itself. A link without an href gives no
// address, and the row is still made.
INSTANTIATE_TEST_SUITE_P(Hrefs, AssignmentLink,
                         testing::Values(LinkCase{"/courses/7/assignments/55",
                                                  "https://lms.test/courses/7/assignments/55"},
                                         LinkCase{"55", "https://lms.test/courses/7/55"},
                                         LinkCase{"https://other.test/a?b=1",
                                                  "https://other.test/a?b=1"},
                                         LinkCase{"", "https://lms.test/courses/7/assignments"},
                                         LinkCase{std::nullopt, std::nullopt}));

struct PointsCase {
    std::string text;  // the element's visible text; its name line is its first
    std::string points;
};

void PrintTo(const PointsCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.text);
}

class Points : public CourseManagerTest, public testing::WithParamInterface<PointsCase> {};

TEST_P(Points, ComeFromTheSecondToLastLineWithDueMeaningNone) {
    // The first line is the assignment's name and must also be the link's text, or the row fails
    // before its points are compared.
    const std::string name = GetParam().text.substr(0, GetParam().text.find('\n'));
    const auto hws = show_assignments({assignment(GetParam().text, name, "/a", due_text)});

    courses_->get_assignment_details(hws, "Biology 101");

    ASSERT_EQ(courses_->assignment_list.size(), 1u);
    EXPECT_EQ(courses_->assignment_list[0].points, GetParam().points);
    EXPECT_EQ(courses_->assignment_list[0].assignment_name, name);
}

// The line is found by counting from the end, so an empty last line counts and "10 pts" before it
// is the points line. "Due" means none when it is a whole word at the start, after blanks at most,
// with these capitals: "Duet", "due" and "Due:" are kept as points, with their blanks. With two
// lines the name itself is the second to last, so "Essay 1" is both name and points.
INSTANTIATE_TEST_SUITE_P(
    Lines, Points,
    testing::Values(PointsCase{"Essay 1\nDue Jan 10 at 11:59pm\n10 pts", "None"},
                    PointsCase{"Essay 1\n \t Due  Jan 10\n10 pts", "None"},
                    PointsCase{"Essay 1\nDue\n10 pts", "None"},
                    PointsCase{"Essay 1\nDuet for two\n10 pts", "Duet for two"},
                    PointsCase{"Essay 1\ndue Jan 10\n10 pts", "due Jan 10"},
                    PointsCase{"Essay 1\nDue: Jan 10\n10 pts", "Due: Jan 10"},
                    PointsCase{"Essay 1\nDUE Jan 10\n10 pts", "DUE Jan 10"},
                    PointsCase{"Essay 1\n  10 pts  \nDue Jan 10", "  10 pts  "},
                    PointsCase{"Essay 1\n10 pts\n", "10 pts"},  // the empty last line counts
                    PointsCase{"Essay 1\n\n10 pts\nx", "10 pts"},
                    PointsCase{"Essay 1\n10 pts", "Essay 1"},  // two lines: the name twice
                    PointsCase{"Due today\n10 pts", "None"}));

TEST_F(CourseManagerTest, SameNamedAssignmentsEachTakeTheLinkInsideTheirOwnElement) {
    // The two differ in address and date alone. A link looked up by its text on the whole page
    // would give both rows the first address, so the lookup has to stay inside the row's own
    // element.
    const auto hws = show_assignments(
        {assignment("Quiz\nDue " + due_text + "\n5 pts", "Quiz", "/courses/7/assignments/1",
                    due_text),
         assignment("Quiz\nDue Jan 11\n5 pts", "Quiz", "/courses/7/assignments/2", "Jan 11")});

    courses_->get_assignment_details(hws, "Biology 101");

    ASSERT_EQ(courses_->assignment_list.size(), 2u);
    EXPECT_EQ(courses_->assignment_list[0].assignment_link,
              "https://lms.test/courses/7/assignments/1");
    EXPECT_EQ(courses_->assignment_list[1].assignment_link,
              "https://lms.test/courses/7/assignments/2");
    EXPECT_EQ(courses_->assignment_list[1].due_date, "Jan 11");
}

struct UndatedCase : test::NamedCase {
    std::optional<std::string> due;  // the due item's date text; none: no due item
};

class Undated : public CourseManagerTest, public testing::WithParamInterface<UndatedCase> {};

TEST_P(Undated, GivesARowWithEmptyDueDateAndDaysLeft) {
    // The three forms of a missing date lead to the same row: an empty date and no days left,
    // never a failure. The points are still read, from the second to last line.
    const auto hws = show_assignments({assignment(
        "Journal\n-/10 pts\nNo submission for this assignment.", "Journal", "/j", GetParam().due)});

    courses_->get_assignment_details(hws, "Biology 101");

    ASSERT_EQ(courses_->assignment_list.size(), 1u);
    EXPECT_EQ(courses_->assignment_list[0], (AssignmentRow{"Journal", "", std::nullopt, "-/10 pts",
                                                           "Biology 101", "https://lms.test/j"}));
}

INSTANTIATE_TEST_SUITE_P(Items, Undated,
                         testing::Values(UndatedCase{"no due item", std::nullopt},
                                         // "Multiple Dates" is a link; the dates' spans are hidden.
                                         UndatedCase{"several dates, hidden", ""},
                                         UndatedCase{"a blank date", " \t "}));

// `own` stands for an error that is neither of the two special types, so for it both type checks
// in the test must come out false.
enum class Kind { own, no_such_element, due_date };

struct BadCase : test::NamedCase {
    Node element;
    Kind kind;
    std::string message;
};

class BadAssignment : public CourseManagerTest, public testing::WithParamInterface<BadCase> {};

TEST_P(BadAssignment, FailsNamingItAndKeepsTheRowsBeforeIt) {
    const auto hws =
        show_assignments({homework("Essay 1"), GetParam().element, homework("Essay 3")});

    try {
        courses_->get_assignment_details(hws, "Biology 101");
        FAIL() << "no error";
    } catch (const StaleElementError&) {
        FAIL() << "reported as a stale element";
    } catch (const Error& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
        EXPECT_EQ(dynamic_cast<const NoSuchElementError*>(&e) != nullptr,
                  GetParam().kind == Kind::no_such_element);
        EXPECT_EQ(dynamic_cast<const DueDateError*>(&e) != nullptr,
                  GetParam().kind == Kind::due_date);
    }
    // The row before the bad one stays, and the one after it is not reached: the first bad row
    // ends the reading.
    EXPECT_THAT(collected_assignment_names(), ElementsAre("Essay 1"));
}

// The case with the blank points line also states the assignment's place on the page, counted from
// 1. The two others name the assignment alone.
INSTANTIATE_TEST_SUITE_P(
    Elements, BadAssignment,
    testing::Values(
        BadCase{"blank points line",
                assignment("Essay 2\n  \t \n10 pts", "Essay 2", "/a", due_text), Kind::own,
                "assignment \"Essay 2\" (the 2nd assignment on the Assignments page) "
                "has a blank points line"},
        BadCase{"no link with the name",
                assignment("Essay 2\nDue Jan 10\n10 pts", "Essay Two", "/a", due_text),
                Kind::no_such_element, "assignment \"Essay 2\" has no link whose text is its name"},
        BadCase{
            "a due text that is not a date",
            assignment("Essay 2\nDue Multiple Dates\n10 pts", "Essay 2", "/a", "Multiple Dates"),
            Kind::due_date, "the due date of assignment \"Essay 2\": "}));

// ------------------------------------------------ the rows in one go

// Every kind of row the element reads know, for a page read both ways.
std::vector<Node> rows_of_every_kind() {
    // Six elements, one of them hidden, so a reading makes five rows. Among them are a row without
    // a due item, one whose link has no href, one with a blank date and one with two lines.
    return {
        homework("Essay 1"),
        assignment("Journal\n-/10 pts\nNo submission for this assignment.", "Journal",
                   "/courses/1/assignments/12", std::nullopt),
        assignment("Reading\nDue " + due_text + "\n" + due_text, "Reading", std::nullopt, due_text),
        assignment("Concert\nDue Multiple Dates\n10 pts", "Concert", "/courses/1/assignments/14",
                   ""),
        assignment("", "Hidden", "/courses/1/assignments/15", due_text),
        assignment("Quiz\n5 pts", "Quiz", "/courses/1/assignments/16", std::nullopt)};
}

TEST_F(CourseManagerTest, RowsReadInOneGoAreTheRowsTheElementReadsMake) {
    FakeCourse biology{"Biology 101\nFall 2026", "Biology 101", rows_of_every_kind()};
    // Served without a rows answer, so this page is read element by element. It has the same title
    // as the first course, because the rows hold the course name and are compared whole.
    FakeCourse again{"Biology 102\nFall 2026", "Biology 101", rows_of_every_kind()};
    biology.rows = rows_answer(biology.assignments);
    serve({biology, again});

    courses_->get_all_assignments();

    const std::vector<AssignmentRow>& rows = courses_->assignment_list;
    ASSERT_EQ(rows.size(), 10u);
    // Rows 0 to 4 come from the script and 5 to 9 from the element reads; pairing them shows that
    // neither way treats a kind of row differently.
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(rows[k], rows[k + 5]) << "row " << k + 1;
    }
    EXPECT_EQ(rows[0].assignment_link, origins.lms + "/homework/Essay 1");
    EXPECT_EQ(rows[2].assignment_link, std::nullopt);
    // The first page cost one command for its rows, and said nothing; the
    // second, whose script failed, said so once.
    EXPECT_EQ(browser_->log_lines("run_script rows").size(), 2u);
    // Six texts for the six elements of the second page, the hidden one included, and none for the
    // first page, whose rows came with the script's answer.
    EXPECT_EQ(browser_->log_lines("text hw-").size(), 6u);
    const std::string said = err_.text();
    const std::string fallback = "could not be read in one go";
    // The first and the last place are the same when the words occur once. They are also the same
    // when the words do not occur at all, and the next check rules that out.
    EXPECT_EQ(said.find(fallback), said.rfind(fallback));
    EXPECT_NE(said.find(fallback), std::string::npos);
    ASSERT_EQ(courses_->missed_courses().size(), 2u);  // each names its hidden row
}

TEST_F(CourseManagerTest, APageReadElementByElementKeepsTheNestingTheScriptSaw) {
    Node discussion = assignment("Week 3 Discussion", "Week 3 Discussion",
                                 "/courses/1/assignments/11", std::nullopt);
    // Has neither a link nor a due item of its own, so read alone it could not be a proper row.
    // Its date stands in its second line.
    Node topic =
        element().with_class("ig-info").named("hw-topic").with_text("Reply To Topic\nJan 12");
    FakeCourse biology{
        "Biology 110\nFall 2026", "Biology 110", {homework("Essay 1"), discussion, topic}};
    // The script gives no rows here but still says how the elements nest: the third belongs to the
    // one at index 1, counted from 0, which is the discussion. The row takes that one's name in
    // front of its own and that one's link, and the discussion makes no separate row, which leaves
    // two rows in all.
    biology.rows = R"({"unmirrored": "a shadow tree", "nesting": [null, null,
        {"parent": 1, "kind": "assignment_student_checkpoints_11"}]})";
    serve({biology});

    courses_->get_all_assignments();

    EXPECT_THAT(collected_assignment_names(),
                ElementsAre("Essay 1", "Week 3 Discussion: Reply To Topic"));
    const AssignmentRow& checkpoint = courses_->assignment_list.at(1);
    EXPECT_EQ(checkpoint.due_date, "Jan 12");
    EXPECT_EQ(checkpoint.days_left, days_to_nearest("Jan 12", local_today()));
    EXPECT_EQ(checkpoint.assignment_link, origins.lms + "/courses/1/assignments/11");
    EXPECT_THAT(err_.text(), HasSubstr("could not be read in one go (the page uses a shadow tree"));
}

// The answers are valid JSON with the wrong shape. A good one has a number of lists and a list of
// row objects, each with a text, a link that is null or an object with an href, and a due that is
// null or text.
struct RowsAnswerCase : test::NamedCase {
    std::string answer;  // the rows script's, for a page of homework("Essay 1")
    std::string why;     // what standard error says of it
};

class RowsAnswer : public CourseManagerTest, public testing::WithParamInterface<RowsAnswerCase> {};

TEST_P(RowsAnswer, ThatDoesNotCheckLeavesThePageToTheElementReadsAndIsLoggedOnly) {
    FakeCourse biology{"Biology 101\nFall 2026", "Biology 101", {homework("Essay 1")}};
    biology.rows = GetParam().answer;
    serve({biology});

    courses_->get_all_assignments();

    // The row is the one the element reads make, so nothing from the rejected answer has reached
    // it. The reason goes to standard error alone, as the student loses nothing by it.
    EXPECT_THAT(courses_->assignment_list,
                ElementsAre(AssignmentRow{"Essay 1", due_text, get_days_left(due_text), "None",
                                          "Biology 101", origins.lms + "/homework/Essay 1"}));
    EXPECT_THAT(err_.text(),
                HasSubstr("The Assignments page of course \"Biology 101\" could not be read in "
                          "one go (" +
                          GetParam().why + "); reading it element by element."));
    EXPECT_THAT(in_english(courses_->missed_courses()), testing::IsEmpty());
}

// Rows are counted from 1 in these messages. A missing key is reported like a value of the wrong
// type, so "due" may be null but may not be left out.
INSTANTIATE_TEST_SUITE_P(
    Answers, RowsAnswer,
    testing::Values(
        RowsAnswerCase{"not an object", "[]",
                       "the answer has no count of lists or no list of rows"},
        RowsAnswerCase{"no rows", R"({"lists": 1})",
                       "the answer has no count of lists or no list of rows"},
        RowsAnswerCase{"rows not a list", R"({"lists": 1, "rows": {}})",
                       "the answer has no count of lists or no list of rows"},
        RowsAnswerCase{"a row not an object", R"({"lists": 1, "rows": ["Essay 1"]})",
                       "row 1 is not an object"},
        RowsAnswerCase{"a text that is a number",
                       R"({"lists": 1, "rows": [{"text": 1, "link": null, "due": null}]})",
                       "row 1 has no text"},
        RowsAnswerCase{"a link that is text",
                       R"({"lists": 1, "rows": [{"text": "Essay 1\n10 pts", "link": "/a",
                                                 "due": null}]})",
                       "row 1's link is neither null nor an object with a text href"},
        RowsAnswerCase{"a link without its address",
                       R"({"lists": 1, "rows": [{"text": "Essay 1\n10 pts", "link": {},
                                                 "due": null}]})",
                       "row 1's link is neither null nor an object with a text href"},
        RowsAnswerCase{"no due field",
                       R"({"lists": 1, "rows": [{"text": "Essay 1\n10 pts", "link": null}]})",
                       "row 1's due is neither null nor text"},
        RowsAnswerCase{"a due that is a number",
                       R"({"lists": 1, "rows": [{"text": "Essay 1\n10 pts", "link": null,
                                                 "due": 3}]})",
                       "row 1's due is neither null nor text"}));

TEST_F(CourseManagerTest, AScriptThatFailsLeavesThePageToTheElementReadsAndIsLoggedOnly) {
    // No rows answer is set, so the script itself fails. The words in the brackets then differ
    // from those for an answer that was received and rejected.
    serve({{"Biology 101\nFall 2026", "Biology 101", {homework("Essay 1")}}});

    courses_->get_all_assignments();

    EXPECT_THAT(collected_assignment_names(), ElementsAre("Essay 1"));
    EXPECT_THAT(err_.text(), HasSubstr("could not be read in one go (the script failed: "));
    EXPECT_THAT(in_english(courses_->missed_courses()), testing::IsEmpty());
}

struct EmptyRowsCase : test::NamedCase {
    int lists;
    std::vector<MissedCourse> named;
};

class EmptyRows : public CourseManagerTest, public testing::WithParamInterface<EmptyRowsCase> {};

TEST_P(EmptyRows, AreAnEmptyListOrAPageWithoutOne) {
    FakeCourse biology{"Biology 101\nFall 2026", "Biology 101", {}};
    // Without rows the number of lists decides: 1 is an empty list and says nothing, 0 is a page
    // without a list and names the course.
    biology.rows = rows_answer({}, GetParam().lists);
    serve({biology});

    courses_->get_all_assignments();

    EXPECT_THAT(courses_->assignment_list, testing::IsEmpty());
    EXPECT_EQ(in_english(courses_->missed_courses()), GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, EmptyRows,
    testing::Values(
        EmptyRowsCase{"an empty list", 1, {}},
        EmptyRowsCase{"no list", 0, {{"Biology 101", "its Assignments page is hidden or empty"}}}));

TEST_F(CourseManagerTest, ARowReadInOneGoWithoutItsLinkFailsAsTheElementReadsDo) {
    const std::vector<Node> hws = {homework("Essay 1"), assignment("Essay 2\nDue Jan 10\n10 pts",
                                                                   "Essay Two", "/a", due_text)};
    FakeCourse biology{"Biology 101\nFall 2026", "Biology 101", hws};
    // The second row's link says "Essay Two", so the script's answer has null for it. That is a
    // valid answer, so the page is not read again element by element; the row fails with the same
    // message and error type as there.
    biology.rows = rows_answer(hws);
    serve({biology});

    try {
        courses_->get_all_assignments();
        FAIL() << "no error";
    } catch (const NoSuchElementError& e) {
        EXPECT_THAT(e.what(), HasSubstr("course \"Biology 101\": assignment \"Essay 2\" has no "
                                        "link whose text is its name"));
    }
    EXPECT_THAT(collected_assignment_names(), ElementsAre("Essay 1"));
}

// ------------------------------------------------ pages in other languages

// A row of a German page: "Fällig" before the date, the score in "Pkte.".
Node aufgabe(const std::string& name, int id, const std::optional<std::string>& date,
             const std::string& score = "-/10 Pkte.\nKeine Abgabe für diese Aufgabe.") {
    // The state of `date` picks the lines: a date gives a label line and the date again, an empty
    // one gives a line that says "several dates", and none gives no line. The default score adds
    // two lines, so "-/10 Pkte." is second to last. With an empty score the label line takes that
    // place, and the points become "None".
    std::string text = name;
    if (date && !date->empty()) {
        text += "\nFällig " + *date + "\n" + *date;
    } else if (date) {
        text += "\nFällig Mehrere Daten";
    }
    if (!score.empty()) {
        text += "\n" + score;
    }
    return assignment(text, name, "/courses/1/assignments/" + std::to_string(id), date);
}

std::string assignment_address(int id) {
    return origins.lms + "/courses/1/assignments/" + std::to_string(id);
}

TEST_F(CourseManagerTest, AGermanCourseIsWalkedByItsStructureWithDaysLeftFromTheLmsRecord) {
    FakeCourse course{"Biologie\nWintersemester 2026/27",
                      "Biologie",
                      {aufgabe("Aufsatz", 11, "am 12 Dez um 23:59"),
                       aufgabe("Quiz", 12, "am 10 Jan, 2027 um 9:00", ""),
                       aufgabe("Konzert", 13, ""), aufgabe("Tagebuch", 14, std::nullopt)}};
    course.assignments_label = "Aufgaben";
    course.all_courses_label = "Alle Kurse";
    // The record dates assignment 13 although its row shows no date, to check that the row then
    // stays undated. For the dated rows the German text is kept as shown and the days left come
    // from the record.
    course.due_dates = record("de", {dated(11, 3), dated(12, 25), dated(13, 1), undated(14)});
    serve({course});
    // Can follow serve() because the new manager takes over the same browser, with its pages and
    // its log.
    set_term("Wintersemester 2026/27");

    courses_->get_all_assignments();

    const std::optional<std::string> name = "Biologie";
    EXPECT_THAT(courses_->assignment_list,
                ElementsAre(AssignmentRow{"Aufsatz", "am 12 Dez um 23:59", 3, "-/10 Pkte.", name,
                                          assignment_address(11), "", iso_day(3) + "T22:59:59Z"},
                            AssignmentRow{"Quiz", "am 10 Jan, 2027 um 9:00", 25, "None", name,
                                          assignment_address(12), "", iso_day(25) + "T22:59:59Z"},
                            // Several dates: the page shows none, so the row has none either.
                            AssignmentRow{"Konzert", "", std::nullopt, "-/10 Pkte.", name,
                                          assignment_address(13)},
                            AssignmentRow{"Tagebuch", "", std::nullopt, "-/10 Pkte.", name,
                                          assignment_address(14)}));
    EXPECT_THAT(in_english(courses_->missed_courses()), testing::IsEmpty());
    EXPECT_THAT(moves(), ElementsAre(opening(1)));
}

// What the LMS records of the student's submission, as the page's script passes
// it on with the assignment's record.
std::string with_submission(std::string assignment, const std::string& submission) {
    // The record must end in its closing brace with nothing after it, as dated() and undated()
    // write it. The submission is put in before the brace is set again.
    assignment.pop_back();  // its closing brace
    return assignment + R"(, "submission": )" + submission + "}";
}

// Every row gets the Status of its own submission, dated or not, and none where
// the record holds no submission it can read.
TEST_F(CourseManagerTest, EachRowGetsTheStatusOfItsSubmissionInTheLmsRecord) {
    FakeCourse course{
        "Biologie\nWintersemester 2026/27",
        "Biologie",
        {aufgabe("Aufsatz", 11, "am 12 Dez um 23:59"),
         aufgabe("Quiz", 12, "am 10 Jan, 2027 um 9:00"), aufgabe("Tagebuch", 14, std::nullopt),
         aufgabe("Labor", 15, "am 14 Dez um 23:59"), aufgabe("Konzert", 16, "am 15 Dez um 23:59")}};
    course.assignments_label = "Aufgaben";
    course.all_courses_label = "Alle Kurse";
    // The submissions are matched to the rows by id. The last two cannot be read: one has a number
    // for its state, the other has text for a flag. Both rows lose their status and keep
    // everything else, and the course is not named for it.
    course.due_dates = record(
        "de", {with_submission(dated(11, -1), R"({"workflow_state": "unsubmitted", "missing": true,
                                            "late": false, "excused": false})"),
               // Flags the LMS left out, or sent as null, are not set.
               with_submission(dated(12, 25), R"({"workflow_state": "pending_review", "late": true,
                                            "missing": null})"),
               with_submission(undated(14), R"({"workflow_state": "graded", "excused": true})"),
               with_submission(dated(15, 2), R"({"workflow_state": 3, "late": true})"),
               with_submission(dated(16, 2), R"({"workflow_state": "submitted", "late": "yes"})")});
    serve({course});
    set_term("Wintersemester 2026/27");

    courses_->get_all_assignments();

    std::vector<std::string> statuses;
    for (const AssignmentRow& row : courses_->assignment_list) {
        statuses.push_back(row.status);
    }
    EXPECT_THAT(statuses, ElementsAre("Missing", "Late", "Excused", "", ""));
    EXPECT_THAT(in_english(courses_->missed_courses()), testing::IsEmpty());
}

// The heaviest that holds, in the order of the LMS's own planner.
TEST(StatusOf, IsExcusedThenMissingThenGradedThenLateThenSubmitted) {
    struct Case {
        lms::Submission submission;
        const char* status;
    };
    // The flags stand in the order excused, late, missing. The cases with two things true show
    // which one wins: excused over missing, missing over graded, graded over late, and late over
    // submitted when something was handed in.
    const Case cases[] = {
        {{"unsubmitted", false, false, false}, ""},
        {{"submitted", false, false, false}, "Submitted"},
        {{"pending_review", false, false, false}, "Submitted"},
        {{"submitted", false, true, false}, "Late"},
        {{"pending_review", false, true, false}, "Late"},
        {{"graded", false, true, false}, "Graded"},
        {{"graded", false, false, false}, "Graded"},
        {{"unsubmitted", false, false, true}, "Missing"},
        {{"graded", false, false, true}, "Missing"},
        {{"unsubmitted", true, false, true}, "Excused"},
        {{"graded", true, true, false}, "Excused"},
        // Late without anything handed in, or a state the LMS may add one day.
        {{"unsubmitted", false, true, false}, ""},
        {{"deleted", false, false, false}, ""},
    };
    for (const Case& c : cases) {
        // Puts the state and the set flags into a failure's message, as the cases share one test
        // and could not be told apart otherwise.
        SCOPED_TRACE(c.submission.workflow_state + (c.submission.excused ? " excused" : "") +
                     (c.submission.late ? " late" : "") + (c.submission.missing ? " missing" : ""));
        EXPECT_EQ(lms::status_of(c.submission), c.status);
    }
}

struct UnknownDatesCase : test::NamedCase {
    std::optional<std::string> answer;  // the script's; none: the script fails
    bool german = true;                 // else the rows are English
    // The expected values for the first two rows, the dated ones. The third row shows no date and
    // is expected to have none whatever the record says.
    std::vector<std::optional<int>> days_left;
    std::string reason;  // in the course's line of the completion box; empty: none
};

class UnknownDates : public CourseManagerTest,
                     public testing::WithParamInterface<UnknownDatesCase> {};

TEST_P(UnknownDates, LeaveDaysLeftEmptyKeepEveryRowAndNameTheCourseOnce) {
    const UnknownDatesCase& c = GetParam();
    FakeCourse biology{"Biology 101\nFall 2026", "Biology 101", {}};
    if (c.german) {
        // Both languages use the ids 11, 12 and 14, so one scripted record fits either page. What
        // differs is whether the date text can be read without the record.
        biology.assignments = {aufgabe("Aufsatz", 11, "am 12 Dez um 23:59"),
                               aufgabe("Labor", 12, "am 14 Dez um 23:59"),
                               aufgabe("Tagebuch", 14, std::nullopt)};
    } else {
        biology.assignments = {
            assignment("Essay\nDue " + due_text + "\n10 pts", "Essay", "/courses/1/assignments/11",
                       due_text),
            assignment("Lab\nDue " + due_text + "\n10 pts", "Lab", "/courses/1/assignments/12",
                       due_text),
            assignment("Journal\n10 pts\nx", "Journal", "/courses/1/assignments/14", std::nullopt)};
    }
    biology.due_dates = c.answer;
    serve({biology, {"Chemistry 110\nFall 2026", "Chemistry 110", {homework("Lab 1")}}});

    courses_->get_all_assignments();

    ASSERT_EQ(courses_->assignment_list.size(), 4u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_FALSE(courses_->assignment_list[k].due_date.empty());
        EXPECT_EQ(courses_->assignment_list[k].days_left, c.days_left[k]) << "row " << k + 1;
    }
    EXPECT_EQ(courses_->assignment_list[2].days_left, std::nullopt);
    EXPECT_EQ(courses_->assignment_list[3].assignment_name, "Lab 1");
    // The second course's record lists no assignments, so its days left come from its English date
    // text. A failed record for the first course does not change that.
    EXPECT_EQ(courses_->assignment_list[3].days_left, get_days_left(due_text));
    if (c.reason.empty()) {
        EXPECT_THAT(in_english(courses_->missed_courses()), testing::IsEmpty());
    } else {
        // One entry for the course however many of its rows are affected; their number is given
        // inside the reason.
        ASSERT_EQ(courses_->missed_courses().size(), 1u);
        EXPECT_EQ(courses_->missed_courses()[0].name, "Biology 101");
        // English pages' dates still give Days Left: then the record is named for itself.
        EXPECT_THAT(courses_->missed_courses()[0].reason.english(),
                    testing::AllOf(StartsWith(c.german ? "its due dates could not be read ("
                                                       : "the LMS's record of its assignments "
                                                         "could not be read ("),
                                   HasSubstr(c.reason)));
    }
}

// The record comes first where it has a date: the English page with dates 4 days past and 40 days
// ahead gets -4 and 40, not the days worked out from its text. Without a record an English date is
// still read, while a German one, or one on a page that states no language, leaves the days empty.
// A date that cannot be used costs its own row and not the others.
INSTANTIATE_TEST_SUITE_P(
    Answers, UnknownDates,
    testing::Values(
        UnknownDatesCase{"the interface refused",
                         refused("de"),
                         true,
                         {std::nullopt, std::nullopt},
                         "(the LMS answered 401 to /api/v1/courses/1/assignment_groups, and 401 "
                         "to /api/v1/courses/1/assignments), so Days Left is empty for 2 of its "
                         "assignments"},
        UnknownDatesCase{"an assignment left out",
                         record("de", {dated(11, 3)}),
                         true,
                         {3, std::nullopt},
                         "(the LMS's own list of the course's assignments does not hold it), so "
                         "Days Left is empty for 1 of its assignments"},
        UnknownDatesCase{"a record without a date for a dated row",
                         record("de", {undated(11), dated(12, -2)}),
                         true,
                         {std::nullopt, -2},
                         "gives it no date), so Days Left is empty for 1 of its assignments"},
        UnknownDatesCase{"a due date without its time zone",
                         record("de", {R"({"id": 11, "due_at": "2026-12-12T23:59:00",
                                           "day": "2026-12-12"})",
                                       dated(12, 4)}),
                         true,
                         {std::nullopt, 4},
                         "(the LMS wrote a due date as \"2026-12-12T23:59:00\", which is not a "
                         "date and time with its time zone)"},
        // An id that is not a number names no row, whatever it holds.
        UnknownDatesCase{"an id that is not a number",
                         record("de", {R"({"id": "12\n/courses/1/assignments/11 2001-01-01",
                                           "due_at": "2001-01-01T10:00:00Z", "day": "2001-01-01"})",
                                       dated(11, 5)}),
                         true,
                         {5, std::nullopt},
                         "does not hold it), so Days Left is empty for 1 of its assignments"},
        UnknownDatesCase{"the LMS's lists too slow",
                         R"({"language": "de", "failure": {"kind": "timeout", "seconds": 10}})",
                         true,
                         {std::nullopt, std::nullopt},
                         "(the LMS did not send its list of due dates within 10 s)"},
        UnknownDatesCase{"a page without lang",
                         refused(""),
                         true,
                         {std::nullopt, std::nullopt},
                         "the LMS answered 401"},
        UnknownDatesCase{"the script fails",
                         std::nullopt,
                         true,
                         {std::nullopt, std::nullopt},
                         "the page's script failed"},
        // English text is still read where the record cannot be had, and the
        // course named for its Status and its calendar.
        UnknownDatesCase{"an English page whose interface refused",
                         refused("en-GB"),
                         false,
                         {get_days_left(due_text), get_days_left(due_text)},
                         "(the LMS answered 401 to /api/v1/courses/1/assignment_groups"},
        UnknownDatesCase{"an English page whose interface asked to slow down",
                         R"({"language": "en", "failure": {"kind": "rate_limited",
                             "path": "/api/v1/courses/1/assignment_groups"}})",
                         false,
                         {get_days_left(due_text), get_days_left(due_text)},
                         "slow down; wait a few minutes, then run Tidewren again), so its rows "
                         "keep what its page shows, without a Status"},
        UnknownDatesCase{"an English page with a record",
                         record("en", {dated(11, -4), dated(12, 40)}),
                         false,
                         {-4, 40},
                         ""}));

struct DueLineCase {
    std::string text;      // the element's visible text
    std::string due_date;  // what the due item's date shows
    std::string points;
};

void PrintTo(const DueLineCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.text);
}

class DueLine : public CourseManagerTest, public testing::WithParamInterface<DueLineCase> {};

TEST_P(DueLine, MeansNoPointsWhateverTheLabelsLanguage) {
    const std::string name = GetParam().text.substr(0, GetParam().text.find('\n'));
    FakeCourse biologie{"Biologie\nFall 2026",
                        "Biologie",
                        {assignment(GetParam().text, name, "/a", GetParam().due_date)}};
    // The record is refused so that the points line is judged from the page's own text and its due
    // item.
    biologie.due_dates = refused("de");
    serve({biologie});

    courses_->get_all_assignments();

    ASSERT_EQ(courses_->assignment_list.size(), 1u);
    EXPECT_EQ(courses_->assignment_list[0].points, GetParam().points);
    EXPECT_EQ(courses_->assignment_list[0].due_date, GetParam().due_date);
}

// A line counts as the due line when it ends in the date shown by the due item, with a label and a
// blank before it: "Fällig am 12 Dez um 23:59" is "Fällig", a blank and the date. In "Xam 12 Dez
// um 23:59" there is no blank between, and the date alone has no label, so both are kept as
// points.
INSTANTIATE_TEST_SUITE_P(
    Languages, DueLine,
    testing::Values(
        DueLineCase{"Aufsatz\nFällig am 12 Dez um 23:59\nam 12 Dez um 23:59", "am 12 Dez um 23:59",
                    "None"},
        DueLineCase{"Tarea\nFecha de entrega 12 dic a las 23:59\n12 dic a las 23:59",
                    "12 dic a las 23:59", "None"},
        DueLineCase{"Aufsatz\nFällig am 12 Dez um 23:59\nam 12 Dez um 23:59\n-/10 Pkte.\nKeine",
                    "am 12 Dez um 23:59", "-/10 Pkte."},
        // The date must follow a label, apart from it.
        DueLineCase{"Aufsatz\nXam 12 Dez um 23:59\nx", "am 12 Dez um 23:59", "Xam 12 Dez um 23:59"},
        DueLineCase{"Aufsatz\nam 12 Dez um 23:59\nx", "am 12 Dez um 23:59", "am 12 Dez um 23:59"}));

}  // namespace
}  // namespace tidewren
