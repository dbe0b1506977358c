// The course manager: the sign-in wait, the order of the course visits and what
// to do when one fails, and the assignment rows.
#include "coursetest.h"

#include <algorithm>
#include <chrono>
#include <iostream>

#include "config.h"
#include "context.h"
#include "days_left.h"
#include "lms/course_list.h"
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
    const std::optional<text::UrlOrigin> sign_in_service = text::parse_origin(origins_.idp);
    for (;;) {
        const std::string url =
            in_context(say::waiting_for_sign_in, [&] { return driver->current_url(); });
        if (url == signed_in && ticker == 1) {
            return;
        }
        if (ticker != 1 && sign_in_service && text::parse_origin(url) == sign_in_service) {
            ticker += 1;
        }
        pause_(waits::sign_in_poll);
    }
}

template <typename Condition>
bool Courses::wait_until(std::chrono::milliseconds limit, Condition&& ready) {
    return tidewren::wait_until({limit, waits::poll}, pause_, {}, std::forward<Condition>(ready));
}

std::vector<AssignmentRow> Courses::get_all_assignments() {
    const std::size_t n = lms::term_rows(*driver, TERM).size();
    if (n == 0) {
        throw lms::no_course_of_term(*driver, TERM);
    }

    for (std::size_t i = 0; i < n; ++i) {
        const std::vector<Element> rows = lms::term_rows(*driver, TERM);
        if (i >= rows.size()) {
            // The course list as Chrome's own error page: the LMS went away.
            throw_if_lms_unreachable(
                {say::course_list_shows_fewer, n, {std::to_string(rows.size())}});
            throw Error(Said(say::course_gone, {Said::ordinal(i + 1), std::to_string(n),
                                                quoted(TERM), std::to_string(rows.size())}));
        }
        const std::vector<Element> links = in_context(
            {say::looking_for_course_link, {Said::ordinal(i + 1)}},
            [&] { return driver->find_elements(rows[i], By::css_selector, lms::course_link); });
        if (links.empty()) {
            // A course the student may not open yet: listed, without a link.
            const std::string name = lms::course_title(*driver, rows[i]);
            missed_courses.push_back(
                {name.empty() ? by_place(i) : Said(name), say::no_course_link});
            continue;
        }
        visit_course(links[0], i, n);
    }
    return assignment_list;
}

void Courses::name_course(Said reason) {
    missed_courses.push_back({visit_.student_name, std::move(reason)});
}

void Courses::visit_course(const Element& course, std::size_t i, std::size_t n) {
    visit_ = Visit{};
    visit_.which = describe_course(std::nullopt, i);
    visit_.student_name = by_place(i);
    record_ = {};
    try {
        if (!open_assignments_page(course, i, n)) {
            back_to_course_list(true);
            return;
        }
        record_ = lms::read_course_record(*driver);
        const Shortfall left = settle_assignments_page(visit_.assignments_deadline);
        const std::size_t rows_before = assignment_list.size();
        const PageRead read = read_assignments_page(visit_.course_name);
        if (left.kind != Shortfall::Kind::nothing) {
            name_course(late_words(left, assignment_list.size() > rows_before));
        }
        switch (read) {
            case PageRead::whole:
                visit_.read_whole = true;
                break;
            case PageRead::in_part:
                name_course(say::kept_changing);
                break;
            case PageRead::no_list:
                throw_if_lms_unreachable({say::assignments_page_without_list, {visit_.which}});
                if (left.kind == Shortfall::Kind::nothing) {
                    name_course(say::hidden_or_empty);
                }
                break;
        }
        if (visit_.hidden_rows > 0) {
            name_course({say::hidden_rows, visit_.hidden_rows});
        }
        if (visit_.unknown_dates > 0) {
            name_course({say::unknown_due_dates, visit_.unknown_dates, {visit_.unknown_because}});
        }
        back_to_course_list(!visit_.read_whole);
    } catch (StaleElementError&) {
        // The page changed under this visit: keep what it collected, say so
        // unless the course was read whole, and go on from the course list.
        if (!visit_.read_whole) {
            name_course(say::changed_while_opened);
        }
        back_to_course_list(true);
    } catch (const Error& e) {
        // Whatever failed, the likelier cause is an LMS that stopped answering.
        if (dynamic_cast<const BrowserGoneError*>(&e) == nullptr &&
            dynamic_cast<const LmsUnreachableError*>(&e) == nullptr) {
            throw_if_lms_unreachable(e.said());
        }
        throw;
    }
}

template <typename Opening>
bool Courses::open_within(std::chrono::milliseconds limit, Opening&& opening) {
    driver->limit_page_loads(limit);
    try {
        std::forward<Opening>(opening)();
        return true;
    } catch (const PageLoadTimeoutError&) {
        // The browser stopped loading it and shows what it had.
        return false;
    }
}

bool Courses::open_assignments_page(const Element& course, std::size_t i, std::size_t n) {
    std::cout << course.id << std::endl;
    const std::optional<std::string> course_name =
        in_context({say::reading_course_title, {Said::ordinal(i + 1)}},
                   [&] { return driver->attribute(course, "title"); });
    visit_.which = describe_course(course_name, i);
    visit_.course_name = course_name;
    if (course_name) {
        visit_.student_name = *course_name;
    }
    report({Progress::Stage::reading_course, i + 1, n, visit_.student_name, origins_.lms});

    // The course's page, with its tabs, or a page that has none; not the list
    // still. Its loading and its drawing share one limit.
    const auto course_deadline = std::chrono::steady_clock::now() + waits::course_page;
    const bool loaded = in_context({say::opening, {visit_.which}}, [&] {
        return open_within(waits::course_page, [&] { driver->click(course); });
    });
    if (!loaded || !wait_until(left_until(course_deadline), [&] {
            const lms::PageState page = lms::read_page_state(*driver);
            return page.complete && (page.course_navigation || page.course_rows == 0);
        })) {
        throw_if_lms_unreachable({say::course_page_did_not_open, {visit_.which}});
        const std::string within = std::to_string(waits::course_page.count());
        name_course(loaded ? Said(say::course_page_late, {within})
                           : Said(say::course_page_unfinished, {within}));
        return false;
    }

    const std::vector<Element> assignments_tab =
        in_context({say::looking_for_assignments_tab, {visit_.which}},
                   [&] { return driver->find_elements(By::css_selector, lms::assignments_tab); });
    if (assignments_tab.empty()) {
        // Hidden by the teacher, or taken away because the course has none;
        // unless the LMS did not answer at all.
        throw_if_lms_unreachable({say::course_page_without_assignments_tab, {visit_.which}});
        name_course(say::hidden_or_empty);
        return false;
    }
    visit_.assignments_deadline = std::chrono::steady_clock::now() + waits::assignments_page;
    const bool listed = in_context({say::opening_assignments_page, {visit_.which}}, [&] {
        return open_within(waits::assignments_page, [&] { driver->click(assignments_tab[0]); });
    });
    if (!listed) {
        throw_if_lms_unreachable({say::assignments_page_did_not_load, {visit_.which}});
        name_course(
            {say::assignments_page_unfinished, {std::to_string(waits::assignments_page.count())}});
        return false;
    }
    return true;
}

Courses::Shortfall Courses::shortfall(const lms::PageState& page) const {
    if (!page.complete || page.loading) {
        return {Shortfall::Kind::loading};
    }
    if (!page.assignments_view) {
        return {};  // a page without lists gets none
    }
    // A single grading period hides the others' rows; and whatever the
    // drawing, every assignment of the LMS's record is to be drawn, so that a
    // redraw still to come is waited out.
    std::size_t missing = 0;
    for (const std::string& id : record_.ids) {
        if (std::find(page.drawn.begin(), page.drawn.end(), id) == page.drawn.end()) {
            ++missing;
        }
    }
    if (missing > 0 || page.grading_period == lms::PageState::GradingPeriod::one) {
        return {Shortfall::Kind::rows, missing, record_.ids.size()};
    }
    // The student's page is rebuilt by date once the grades are in; by the
    // teacher's groups, as the page first draws it and as it stays in the
    // by-type view, each score item is to show the student's score.
    if (page.by_date || page.empty || page.unsettled == 0) {
        return {};
    }
    return {Shortfall::Kind::grades};
}

Courses::Shortfall Courses::settle_assignments_page(
    std::chrono::steady_clock::time_point deadline) {
    bool chose_every_period = false;
    Shortfall left;
    const bool ready = wait_until(left_until(deadline), [&] {
        const lms::PageState page = lms::read_page_state(*driver);
        // A grading period chosen on an earlier visit (the page keeps the
        // choice) hides the other periods' rows: every period is chosen as soon
        // as the page has drawn its selector, before the page counts as ready.
        if (!chose_every_period && page.complete && !page.loading &&
            page.grading_period == lms::PageState::GradingPeriod::one) {
            chose_every_period = true;
            const Said where(say::choosing_every_grading_period, {visit_.which});
            const std::vector<Element> choices = in_context(where, [&] {
                return driver->find_elements(By::css_selector, lms::all_grading_periods);
            });
            if (!choices.empty()) {
                in_context(where, [&] { driver->click(choices[0]); });
                left = shortfall(lms::read_page_state(*driver));
                return left.kind == Shortfall::Kind::nothing;
            }
        }
        left = shortfall(page);
        return left.kind == Shortfall::Kind::nothing;
    });
    return ready ? Shortfall{} : left;
}

Said Courses::late_words(const Shortfall& left, bool rows_read) const {
    const std::string within = std::to_string(waits::assignments_page.count());
    if (!rows_read) {
        return {say::assignments_page_showed_nothing, {within}};
    }
    switch (left.kind) {
        case Shortfall::Kind::loading:
            return {say::assignments_page_loading_late, {within}};
        case Shortfall::Kind::rows:
            if (left.rows_missing > 0) {
                return {say::assignments_page_rows_missing,
                        left.rows_listed,
                        {std::to_string(left.rows_missing), within}};
            }
            return {say::assignments_page_rows_late, {within}};
        case Shortfall::Kind::grades:
            return {say::grades_late, {within}};
        case Shortfall::Kind::nothing:
            break;
    }
    return {};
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
        in_context(visit_.which, [&] {
            for (std::size_t k = 0; k < page.rows.size(); ++k) {
                lms::ScriptRow source(page.rows[k]);
                add_row(k, source, name);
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
            in_context(visit_.which, [&] { get_assignment_details(hws, name); });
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

void Courses::back_to_course_list(bool by_address) {
    const Said& which = visit_.which;
    // The course list, loaded and drawn within its limit; a list that does not
    // come means the LMS is not answering as a whole, which ends the run.
    auto arrive = [&](std::chrono::steady_clock::time_point deadline) {
        in_context({say::going_back_after, {which}}, [&] {
            const auto shown = [&] {
                return !driver->find_elements(By::class_name, lms::course_row_class).empty();
            };
            if (shown()) {
                return;
            }
            // Chrome's own error page, at once, rather than a list awaited in vain.
            throw_if_lms_unreachable(say::course_list_showed_none);
            if (wait_until(left_until(deadline), shown)) {
                return;
            }
            throw_if_lms_unreachable(say::course_list_showed_none);
            throw Error(
                Said(say::course_list_not_shown, {std::to_string(waits::course_list.count())}),
                Said(say::check_connection, {origins_.lms}));
        });
    };
    auto load = [&] {
        const auto deadline = std::chrono::steady_clock::now() + waits::course_list;
        in_context({say::going_back_after, {which}}, [&] {
            driver->limit_page_loads(waits::course_list);
            driver->navigate(origins_.lms + "/courses");
        });
        arrive(deadline);
    };
    if (by_address) {
        load();
        return;
    }
    const std::vector<Element> courses_nav =
        in_context({say::looking_for_courses_button, {which}},
                   [&] { return driver->find_elements(By::id, lms::courses_button_id); });
    if (courses_nav.empty()) {
        load();  // the newer side navigation has no such button
        return;
    }
    in_context({say::opening_courses_menu, {which}}, [&] { driver->click(courses_nav[0]); });
    // The tray is drawn a moment after the click.
    std::vector<Element> all_courses;
    in_context({say::looking_for_all_courses_link, {which}}, [&] {
        wait_until(waits::courses_tray, [&] {
            all_courses = driver->find_elements(By::css_selector, lms::all_courses_link);
            return !all_courses.empty();
        });
    });
    if (all_courses.empty()) {
        load();
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + waits::course_list;
    const bool loaded = in_context({say::going_back_after, {which}}, [&] {
        return open_within(waits::course_list, [&] { driver->click(all_courses[0]); });
    });
    if (!loaded) {
        load();  // once more, by its address
        return;
    }
    arrive(deadline);
}

void Courses::throw_if_lms_unreachable(const Said& failure) {
    bool error_page = false;
    try {
        error_page = driver->shows_error_page();
    } catch (const Error&) {
        return;
    }
    if (!error_page) {
        return;
    }
    throw LmsUnreachableError(Said(say::lms_unreachable, {origins_.lms}),
                              Said(say::check_connection, {origins_.lms}),
                              Said(say::unreachable_detail, {failure}));
}

void Courses::get_assignment_details(const std::vector<Element>& hws,
                                     const std::optional<std::string>& name) {
    for (std::size_t k = 0; k < hws.size(); ++k) {
        lms::ElementRow source(*driver, hws[k],
                               Said(say::assignment_by_place, {Said::ordinal(k + 1)}));
        add_row(k, source, name);
    }
}

void Courses::add_row(std::size_t k, lms::RowSource& source,
                      const std::optional<std::string>& name) {
    lms::ReadRow read = lms::read_row(k, source, name, record_, local_today());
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
