// The course manager: the sign-in wait and the walk, the order of the course
// visits and what to do when one fails; the pages themselves are the LMS room's.
#include "coursetest.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include "address.h"
#include "config.h"
#include "context.h"
#include "days_left.h"
#include "lms/course_list.h"
#include "lms/navigation.h"
#include "lms/row.h"
#include "sentences.h"
#include "text.h"
#include "wait.h"

namespace tidewren {
namespace {

using text::quoted;
namespace say = sentences;

// The course as a student finds it in the list: by its title, else by place.
Said describe_course(const std::optional<std::string>& name, std::size_t index) {
    if (name) {
        return {say::course_named, {quoted(*name)}};
    }
    return {say::course_without_title, {Said::ordinal(index + 1)}};
}

// How the student knows a course whose title cannot be read.
Said by_place(std::size_t index) {
    return {say::course_by_place, {Said::ordinal(index + 1)}};
}

// Readings of one Assignments page when the LMS redraws it under the reads.
constexpr int page_readings = 3;

}  // namespace

Origins default_origins() {
    return {config::LMS_ORIGIN, config::IDP_ORIGIN};
}

Courses::Courses(std::string quarter, std::unique_ptr<Browser> browser, Pause pause,
                 Origins origins, ProgressSink progress)
    : TERM(std::move(quarter)),
      driver(std::move(browser)),
      pause_(std::move(pause)),
      origins_(std::move(origins)),
      progress_(std::move(progress)) {}

// Releasing `driver` deletes the browser session and stops its driver, so
// runs do not pile up browsers.
Courses::~Courses() = default;

void Courses::start_program() {
    std::cout << TERM << std::endl;
    const std::string course_list = origins_.lms + "/courses/";
    in_context({say::opening_course_list, {course_list}}, [&] { driver->navigate(course_list); });
    std::cout << "starting wait" << std::endl;
    report({Progress::Stage::waiting_for_sign_in, 0, 0, {}, origins_.lms});
    wait_for_login();
}

void Courses::report(Progress progress) const {
    if (progress_) {
        progress_(progress);
    }
}

void Courses::wait_for_login() {
    const std::string signed_in = origins_.lms + "/courses";
    // Any page of the identity provider counts, whatever its step: a first page
    // that submits itself may come and go between two polls.
    const std::optional<address::Origin> sign_in_service = address::parse_origin(origins_.idp);
    for (;;) {
        const std::string url =
            in_context(say::waiting_for_sign_in, [&] { return driver->current_url(); });
        if (url == signed_in && ticker == 1) {
            return;
        }
        if (may_be_signed_in && ticker != 1 && (url == signed_in || url == signed_in + "/") &&
            lms::read_page_state(*driver).complete) {
            return;  // still signed in: the LMS showed its course list at once
        }
        if (ticker != 1 && sign_in_service && address::parse_origin(url) == sign_in_service) {
            ticker += 1;
        }
        pause_(waits::sign_in_poll);
    }
}

std::vector<AssignmentRow> Courses::get_all_assignments() {
    const std::vector<Element> rows = lms::term_rows(*driver, TERM);
    if (rows.empty()) {
        throw lms::no_course_of_term(*driver, TERM);
    }

    // Each course as the list gives it, read once: the walk opens each
    // course's Assignments page by its address and never comes back here.
    std::vector<ListedCourse> listed;
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ListedCourse course;
        const std::vector<Element> links = in_context(
            {say::looking_for_course_link, {Said::ordinal(i + 1)}},
            [&] { return driver->find_elements(rows[i], By::css_selector, lms::course_link); });
        if (links.empty()) {
            // A course the student may not open yet: listed, without a link.
            course.shown_name = lms::course_title(*driver, rows[i]);
        } else {
            course.link = links[0];
            in_context({say::reading_course_title, {Said::ordinal(i + 1)}}, [&] {
                course.title = driver->attribute(links[0], "title");
                course.path = address::path_of(driver->property(links[0], "href").value_or(""));
            });
            while (course.path.size() > 1 && course.path.ends_with("/")) {
                course.path.pop_back();
            }
            if (const std::optional<std::string> id = address::id_after(course.path, "/courses/")) {
                ids.push_back(*id);
            }
        }
        listed.push_back(std::move(course));
    }
    // The LMS's record of every course at once, so that an interface that
    // answers slowly costs its limit once.
    records_ = lms::read_course_records(*driver, ids);

    for (std::size_t i = 0; i < listed.size(); ++i) {
        const ListedCourse& course = listed[i];
        if (!course.link) {
            missed_.push_back({course.shown_name.empty() ? by_place(i) : Said(course.shown_name),
                               say::no_course_link});
            continue;
        }
        visit_course(course, i, listed.size());
    }
    return assignment_list;
}

void Courses::name_course(Said reason) {
    missed_.push_back({visit_.student_name, std::move(reason)});
}

void Courses::visit_course(const ListedCourse& course, std::size_t i, std::size_t n) {
    visit_ = Visit{};
    visit_.which = describe_course(course.title, i);
    visit_.student_name = course.title ? Said(*course.title) : by_place(i);
    visit_.course_name = course.title;
    const auto recorded = records_.find(course.path);
    record_ = recorded != records_.end()
                  ? recorded->second
                  : lms::CourseRecord{"", Said(say::not_a_course_page), {}, {}};
    lms::Navigation pages = navigation();
    try {
        std::cout << course.link->id << std::endl;
        report({Progress::Stage::reading_course, i + 1, n, visit_.student_name, origins_.lms});

        if (const std::optional<Said> unread =
                pages.open_assignments_page(origins_.lms + course.path, visit_.which)) {
            name_course(*unread);
            return;
        }
        const lms::Shortfall left = pages.settle_assignments_page(record_, visit_.which);
        // The page's own words are read in the page's language.
        if (!pages.page_language().empty()) {
            record_.language = pages.page_language();
        }
        const std::size_t rows_before = assignment_list.size();
        const PageRead read = read_assignments_page(visit_.course_name);
        if (left.kind != lms::Shortfall::Kind::nothing) {
            name_course(lms::late_words(left, assignment_list.size() > rows_before));
        }
        switch (read) {
            case PageRead::whole:
                visit_.read_whole = true;
                break;
            case PageRead::in_part:
                name_course(say::kept_changing);
                break;
            case PageRead::no_list:
                pages.throw_if_lms_unreachable(
                    {say::assignments_page_without_list, {visit_.which}});
                if (left.kind == lms::Shortfall::Kind::nothing) {
                    name_course(say::hidden_or_empty);
                }
                break;
        }
        if (visit_.hidden_rows > 0) {
            name_course({say::hidden_rows, visit_.hidden_rows});
        }
        if (visit_.unknown_dates > 0) {
            name_course({say::unknown_due_dates, visit_.unknown_dates, {visit_.unknown_because}});
        } else if (!record_.failure.empty() && assignment_list.size() > rows_before) {
            // The page's dates gave every Days Left, but no row has its Status or
            // its instant for the calendar.
            name_course({say::record_unread, {record_.failure}});
        }
    } catch (StaleElementError&) {
        // The page changed under this visit: keep what it collected, and say
        // so unless the course was read whole.
        if (!visit_.read_whole) {
            name_course(say::changed_while_opened);
        }
    } catch (const Error& e) {
        // Whatever failed, the likelier cause is an LMS that stopped answering.
        if (dynamic_cast<const BrowserGoneError*>(&e) == nullptr &&
            dynamic_cast<const LmsUnreachableError*>(&e) == nullptr) {
            pages.throw_if_lms_unreachable(e.said());
        }
        throw;
    }
}

lms::Navigation Courses::navigation() {
    return lms::Navigation(*driver, origins_.lms, pause_);
}

Courses::PageRead Courses::read_assignments_page(const std::optional<std::string>& name) {
    // The whole page in one command where the page allows; a script that
    // cannot read it leaves the page to the reads element by element.
    const lms::PageRows page = in_context({say::reading_assignments, {visit_.which}},
                                          [&] { return lms::read_rows(*driver); });
    if (page.failure.empty()) {
        if (page.rows.empty()) {
            return page.has_list ? PageRead::whole : PageRead::no_list;
        }
        std::vector<std::optional<lms::Nesting>> nesting;
        for (const lms::RowParts& row : page.rows) {
            nesting.push_back(row.nested);
        }
        lms::PageReader reader(std::move(nesting), name, record_, local_today());
        in_context(visit_.which, [&] {
            for (std::size_t k = 0; k < page.rows.size(); ++k) {
                lms::ScriptRow source(page.rows[k]);
                add_row(reader.read(k, source));
            }
        });
        return PageRead::whole;
    }
    std::cerr << "The Assignments page of " << visit_.which.english()
              << " could not be read in one go (" << page.failure
              << "); reading it element by element." << std::endl;

    const std::size_t mark = assignment_list.size();
    const Visit before = visit_;
    for (int reading = 1;; ++reading) {
        try {
            const std::vector<Element> hws = in_context(
                {say::reading_assignments, {visit_.which}},
                [&] { return driver->find_elements(By::css_selector, lms::assignments); });
            if (hws.empty()) {
                // No assignment at all, or no list to hold one.
                const bool has_list =
                    !in_context({say::looking_for_assignment_lists, {visit_.which}}, [&] {
                         return driver->find_elements(By::class_name, lms::assignment_list_class);
                     }).empty();
                return has_list ? PageRead::whole : PageRead::no_list;
            }
            // Which rows are nested, as the script saw the page's structure.
            std::vector<std::optional<lms::Nesting>> nesting;
            if (page.nesting && page.nesting->size() == hws.size()) {
                nesting = *page.nesting;
            }
            in_context(visit_.which, [&] { read_rows_of(hws, name, std::move(nesting)); });
            return PageRead::whole;
        } catch (StaleElementError&) {
            // The LMS redrew the lists under the reads.
            if (reading == page_readings) {
                return PageRead::in_part;  // keeping what the last reading took
            }
            assignment_list.resize(mark);
            visit_ = before;
            pause_(waits::redraw);
        }
    }
}

void Courses::get_assignment_details(const std::vector<Element>& hws,
                                     const std::optional<std::string>& name) {
    read_rows_of(hws, name, {});
}

void Courses::read_rows_of(const std::vector<Element>& hws, const std::optional<std::string>& name,
                           std::vector<std::optional<lms::Nesting>> nesting) {
    lms::PageReader reader(std::move(nesting), name, record_, local_today());
    for (std::size_t k = 0; k < hws.size(); ++k) {
        lms::ElementRow source(*driver, hws[k],
                               Said(say::assignment_by_place, {Said::ordinal(k + 1)}));
        add_row(reader.read(k, source));
    }
}

void Courses::add_row(lms::ReadRow read) {
    if (!read.note.empty()) {
        std::cerr << "In " << visit_.which.english() << ", " << read.note << "." << std::endl;
    }
    if (read.replaced) {
        return;
    }
    if (!read.row) {
        ++visit_.hidden_rows;
        return;
    }
    if (!read.row->due_date.empty() && !read.row->days_left && visit_.unknown_dates++ == 0) {
        visit_.unknown_because = read.unknown_because;
    }
    assignment_list.push_back(*std::move(read.row));
}

}  // namespace tidewren
