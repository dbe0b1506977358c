// The course manager: sign-in wait, course walk and assignment rows.
#include "coursetest.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <iostream>
#include <thread>

#include "config.h"
#include "webdriver/chrome_browser.h"

namespace tidewren {
namespace {

// Runs `step`; an error of ours leaving it gets `where` in front of its
// message and goes on as the same type, so a stale element stays catchable.
template <typename Step>
auto in_context(const std::string& where, Step&& step) -> decltype(step()) {
    try {
        return step();
    } catch (Error& e) {
        e.add_context(where);
        throw;
    }
}

// A lookup of the first match: says what was missing when nothing matched,
// and what was being looked for when anything else went wrong.
template <typename Lookup>
Element find_or_explain(const std::string& missing, const std::string& looking, Lookup&& lookup) {
    try {
        return lookup();
    } catch (NoSuchElementError& e) {
        e.add_context(missing);
        throw;
    } catch (Error& e) {
        e.add_context(looking);
        throw;
    }
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string ordinal(std::size_t position) {
    const std::size_t tens = position % 100;
    const std::size_t ones = position % 10;
    const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                         : ones == 1                ? "st"
                         : ones == 2                ? "nd"
                         : ones == 3                ? "rd"
                                                    : "th";
    return std::to_string(position) + suffix;
}

// The course as a student finds it in the list: by its title, else by place.
std::string describe_course(const std::optional<std::string>& name, std::size_t index) {
    if (name) {
        return "course " + quoted(*name);
    }
    return "the " + ordinal(index + 1) + " course of the term (its link has no title)";
}

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

bool is_space(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// The first run of non-blank characters; empty when there is none.
std::string first_word(const std::string& line) {
    const auto begin = std::find_if_not(line.begin(), line.end(), is_space);
    return std::string(begin, std::find_if(begin, line.end(), is_space));
}

const std::string course_row_class = "course-list-table-row";
const std::string due_date_selector = ".ig-details__item.assignment-date-due span";

}  // namespace

Origins default_origins() {
    return {config::LMS_ORIGIN, config::IDP_ORIGIN};
}

void sleep_seconds(int seconds) {
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

Courses::Courses(std::string quarter) : Courses(std::move(quarter), webdriver::open_chrome()) {}

Courses::Courses(std::string quarter, std::unique_ptr<Browser> browser, Pause pause,
                 Origins origins)
    : TERM(std::move(quarter)),
      driver(std::move(browser)),
      pause_(std::move(pause)),
      origins_(std::move(origins)) {}

// Releasing `driver` deletes the browser session and stops its driver, so
// runs do not pile up browsers.
Courses::~Courses() = default;

void Courses::start_program() {
    std::cout << TERM << std::endl;
    const std::string course_list = origins_.lms + "/courses/";
    in_context("opening the course list " + course_list, [&] { driver->navigate(course_list); });
    std::cout << "starting wait" << std::endl;
    wait_for_login();
}

void Courses::wait_for_login() {
    const std::string signed_in = origins_.lms + "/courses";
    const std::string sign_in_page =
        origins_.idp + "/idp/profile/SAML2/Redirect/SSO?execution=e1s1";
    for (;;) {
        const std::string url = in_context("waiting for you to sign in in the browser window",
                                           [&] { return driver->current_url(); });
        if (url == signed_in && ticker == 1) {
            return;
        }
        if (url == sign_in_page && ticker != 1) {
            ticker += 1;
        }
        pause_(2);
    }
}

std::vector<AssignmentRow> Courses::get_all_assignments() {
    // Reads every course row of the page afresh and hands each row of the term,
    // with its text, to `visit`, in list order.
    auto for_each_term_row = [&](auto&& visit) {
        in_context("reading the All Courses list", [&] {
            for (const Element& row : driver->find_elements(By::class_name, course_row_class)) {
                const std::string text = driver->text(row);
                if (text.find(TERM) != std::string::npos) {
                    visit(row, text);
                }
            }
        });
    };
    // The term's course links, in list order; every matching row must have one.
    auto term_courses = [&] {
        std::vector<Element> links;
        for_each_term_row([&](const Element& row, const std::string& text) {
            const std::string name = quoted(split_lines(text)[0]);
            links.push_back(
                find_or_explain("the course row " + name + " has no course link",
                                "looking for the link of course row " + name,
                                [&] { return driver->find_element(row, By::css_selector, "a"); }));
        });
        return links;
    };

    std::size_t n = 0;
    for_each_term_row([&](const Element&, const std::string&) { ++n; });

    for (std::size_t i = 0; i < n; ++i) {
        const std::vector<Element> courses = term_courses();
        try {
            if (i >= courses.size()) {
                throw Error("the " + ordinal(i + 1) + " of the " + std::to_string(n) +
                            " courses of term " + quoted(TERM) +
                            " is not on the page: the browser's page shows " +
                            std::to_string(courses.size()) +
                            " of them. The browser has probably left the All Courses list "
                            "after a visit was cut short; run again");
            }
            const Element& course = courses[i];
            std::cout << course.id << std::endl;
            const std::optional<std::string> course_name =
                in_context("reading the title of the " + ordinal(i + 1) + " course of the term",
                           [&] { return driver->attribute(course, "title"); });
            const std::string which = describe_course(course_name, i);

            in_context("opening " + which, [&] { driver->click(course); });
            pause_(2);

            const Element assignments_link =
                find_or_explain("the course page of " + which + " has no \"Assignments\" link",
                                "looking for the \"Assignments\" link of " + which,
                                [&] { return driver->find_element(By::link_text, "Assignments"); });
            in_context("opening the Assignments page of " + which,
                       [&] { driver->click(assignments_link); });
            pause_(5);

            const Element list = find_or_explain(
                "the Assignments page of " + which +
                    " has no assignment list (no element of class \"assignment-list\")",
                "looking for the assignment list of " + which,
                [&] { return driver->find_element(By::class_name, "assignment-list"); });
            const std::vector<Element> hws = in_context("reading the assignments of " + which, [&] {
                return driver->find_elements(list, By::class_name, "ig-info");
            });
            in_context(which, [&] { get_assignment_details(hws, course_name); });

            const Element courses_nav = find_or_explain(
                "after " + which +
                    ", the page has no Courses button in the global navigation "
                    "(id \"global_nav_courses_link\")",
                "looking for the Courses button after " + which,
                [&] { return driver->find_element(By::id, "global_nav_courses_link"); });
            in_context("opening the Courses menu after " + which,
                       [&] { driver->click(courses_nav); });
            pause_(1);

            const Element all_courses =
                find_or_explain("after " + which + ", the Courses menu has no \"All Courses\" link",
                                "looking for the \"All Courses\" link after " + which,
                                [&] { return driver->find_element(By::link_text, "All Courses"); });
            in_context("going back to All Courses after " + which,
                       [&] { driver->click(all_courses); });
            pause_(1);
        } catch (StaleElementError&) {
            // The page changed under this visit: keep what it collected and go
            // on with the next course from wherever the browser now is.
        } catch (const BrowserGoneError&) {
            throw;
        } catch (const Error& e) {
            throw_if_lms_unreachable(e);
            throw;
        }
    }
    return assignment_list;
}

void Courses::throw_if_lms_unreachable(const Error& failure) {
    // When the LMS does not answer, Chrome shows an error page of its own whose
    // document lives at an address of Chrome's, whatever the address bar says.
    std::optional<std::string> document;
    try {
        document = driver->property(driver->find_element(By::css_selector, "html"), "baseURI");
    } catch (const Error&) {
        return;
    }
    if (!document || document->rfind("chrome-error:", 0) != 0) {
        return;
    }
    throw Error("The LMS at " + origins_.lms +
                " could not be reached: Chrome shows its own error page instead of the LMS's. "
                "Check your internet connection and that " +
                origins_.lms +
                " opens in Chrome, then press Submit again. (Detail: " + failure.what() + ")");
}

void Courses::get_assignment_details(const std::vector<Element>& hws,
                                     const std::optional<std::string>& name) {
    for (std::size_t k = 0; k < hws.size(); ++k) {
        const Element& hw = hws[k];
        const std::string position =
            "the " + ordinal(k + 1) + " assignment on the Assignments page";
        const std::vector<std::string> lines =
            split_lines(in_context("reading " + position, [&] { return driver->text(hw); }));
        const std::string& assignment_name = lines[0];
        if (lines.size() < 2) {
            throw Error(position + " shows a single line of text (" + quoted(assignment_name) +
                        "), so it has no points line; expected its name first and its points "
                        "on the second-to-last line");
        }
        const std::string which = "assignment " + quoted(assignment_name);

        std::string points = lines[lines.size() - 2];
        const std::string word = first_word(points);
        if (word.empty()) {
            throw Error(which + " (" + position + ") has a blank points line (line " +
                        std::to_string(lines.size() - 1) + " of its text)");
        }
        if (word == "Due") {
            points = "None";
        }

        const Element link = find_or_explain(
            which + " has no link whose text is its name", "looking for the link of " + which,
            [&] { return driver->find_element(hw, By::link_text, assignment_name); });
        // The address as the browser resolves it, so that it opens as it stands.
        // An anchor's href property is empty exactly when it has no href
        // attribute (an empty attribute resolves to the page's own address), so
        // one command tells both.
        const std::optional<std::string> assignment_link =
            in_context("reading the link of " + which, [&]() -> std::optional<std::string> {
                auto href = driver->property(link, "href");
                if (!href || href->empty()) {
                    return std::nullopt;
                }
                return href;
            });

        const Element due = find_or_explain(
            which + " has no due date (nothing matches \"" + due_date_selector + "\")",
            "looking for the due date of " + which,
            [&] { return driver->find_element(hw, By::css_selector, due_date_selector); });
        const std::string due_date =
            in_context("reading the due date of " + which, [&] { return driver->text(due); });
        const int days_left =
            in_context("the due date of " + which, [&] { return get_days_left(due_date); });

        assignment_list.push_back(
            AssignmentRow{assignment_name, due_date, days_left, points, name, assignment_link});
    }
}

}  // namespace tidewren
