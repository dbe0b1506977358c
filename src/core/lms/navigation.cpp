// The walk's way through the LMS's pages, each within its own limit.
#include "lms/navigation.h"

#include <algorithm>
#include <utility>

#include "context.h"
#include "sentences.h"
#include "wait.h"

namespace tidewren::lms {

namespace say = sentences;

Navigation::Navigation(Browser& browser, std::string lms, Pause pause)
    : browser_(browser), lms_(std::move(lms)), pause_(std::move(pause)) {}

template <typename Condition>
bool Navigation::wait_until(std::chrono::milliseconds limit, Condition&& ready) {
    return tidewren::wait_until({limit, waits::poll}, pause_, {}, std::forward<Condition>(ready));
}

template <typename Opening>
bool Navigation::open_within(std::chrono::milliseconds limit, Opening&& opening) {
    browser_.limit_page_loads(limit);
    try {
        std::forward<Opening>(opening)();
        return true;
    } catch (const PageLoadTimeoutError&) {
        // The browser stopped loading it and shows what it had.
        return false;
    }
}

std::optional<Said> Navigation::open_assignments_page(const Element& course, const Said& which) {
    // The course's page, with its tabs, or a page that has none; not the list
    // still. Its loading and its drawing share one limit.
    const auto course_deadline = std::chrono::steady_clock::now() + waits::course_page;
    const bool loaded = in_context({say::opening, {which}}, [&] {
        return open_within(waits::course_page, [&] { browser_.click(course); });
    });
    if (!loaded || !wait_until(left_until(course_deadline), [&] {
            const PageState page = read_page_state(browser_);
            return page.complete && (page.course_navigation || page.course_rows == 0);
        })) {
        throw_if_lms_unreachable({say::course_page_did_not_open, {which}});
        const std::string within = std::to_string(waits::course_page.count());
        return loaded ? Said(say::course_page_late, {within})
                      : Said(say::course_page_unfinished, {within});
    }

    const std::vector<Element> tabs = in_context({say::looking_for_assignments_tab, {which}}, [&] {
        return browser_.find_elements(By::css_selector, assignments_tab);
    });
    if (tabs.empty()) {
        // Hidden by the teacher, or taken away because the course has none;
        // unless the LMS did not answer at all.
        throw_if_lms_unreachable({say::course_page_without_assignments_tab, {which}});
        return Said(say::hidden_or_empty);
    }
    assignments_deadline_ = std::chrono::steady_clock::now() + waits::assignments_page;
    const bool listed = in_context({say::opening_assignments_page, {which}}, [&] {
        return open_within(waits::assignments_page, [&] { browser_.click(tabs[0]); });
    });
    if (!listed) {
        throw_if_lms_unreachable({say::assignments_page_did_not_load, {which}});
        return Said(say::assignments_page_unfinished,
                    {std::to_string(waits::assignments_page.count())});
    }
    return std::nullopt;
}

Shortfall Navigation::shortfall(const PageState& page, const CourseRecord& record) const {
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
    for (const std::string& id : record.ids) {
        if (std::find(page.drawn.begin(), page.drawn.end(), id) == page.drawn.end()) {
            ++missing;
        }
    }
    if (missing > 0 || page.grading_period == PageState::GradingPeriod::one) {
        return {Shortfall::Kind::rows, missing, record.ids.size()};
    }
    // The student's page is rebuilt by date once the grades are in; by the
    // teacher's groups, as the page first draws it and as it stays in the
    // by-type view, each score item is to show the student's score.
    if (page.by_date || page.empty || page.unsettled == 0) {
        return {};
    }
    return {Shortfall::Kind::grades};
}

Shortfall Navigation::settle_assignments_page(const CourseRecord& record, const Said& which) {
    bool chose_every_period = false;
    Shortfall left;
    const bool ready = wait_until(left_until(assignments_deadline_), [&] {
        PageState page = read_page_state(browser_);
        // A grading period chosen on an earlier visit (the page keeps the
        // choice) hides the other periods' rows: every period is chosen as soon
        // as the page has drawn its selector, before the page counts as ready.
        if (!chose_every_period && page.complete && !page.loading &&
            page.grading_period == PageState::GradingPeriod::one) {
            chose_every_period = true;
            const Said where(say::choosing_every_grading_period, {which});
            const std::vector<Element> choices = in_context(where, [&] {
                return browser_.find_elements(By::css_selector, all_grading_periods);
            });
            if (!choices.empty()) {
                in_context(where, [&] { browser_.click(choices[0]); });
                page = read_page_state(browser_);
            }
        }
        left = shortfall(page, record);
        return left.kind == Shortfall::Kind::nothing;
    });
    return ready ? Shortfall{} : left;
}

Said late_words(const Shortfall& left, bool rows_read) {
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

void Navigation::back_to_course_list(bool by_address, const Said& which) {
    // The course list, loaded and drawn within its limit; a list that does not
    // come means the LMS is not answering as a whole, which ends the run.
    auto arrive = [&](std::chrono::steady_clock::time_point deadline) {
        in_context({say::going_back_after, {which}}, [&] {
            const auto shown = [&] {
                return !browser_.find_elements(By::class_name, course_row_class).empty();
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
                Said(say::check_connection, {lms_}));
        });
    };
    auto load = [&] {
        const auto deadline = std::chrono::steady_clock::now() + waits::course_list;
        in_context({say::going_back_after, {which}}, [&] {
            browser_.limit_page_loads(waits::course_list);
            browser_.navigate(lms_ + "/courses");
        });
        arrive(deadline);
    };
    if (by_address) {
        load();
        return;
    }
    const std::vector<Element> courses_nav =
        in_context({say::looking_for_courses_button, {which}},
                   [&] { return browser_.find_elements(By::id, courses_button_id); });
    if (courses_nav.empty()) {
        load();  // the newer side navigation has no such button
        return;
    }
    in_context({say::opening_courses_menu, {which}}, [&] { browser_.click(courses_nav[0]); });
    // The tray is drawn a moment after the click.
    std::vector<Element> all_courses;
    in_context({say::looking_for_all_courses_link, {which}}, [&] {
        wait_until(waits::courses_tray, [&] {
            all_courses = browser_.find_elements(By::css_selector, all_courses_link);
            return !all_courses.empty();
        });
    });
    if (all_courses.empty()) {
        load();
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + waits::course_list;
    const bool loaded = in_context({say::going_back_after, {which}}, [&] {
        return open_within(waits::course_list, [&] { browser_.click(all_courses[0]); });
    });
    if (!loaded) {
        load();  // once more, by its address
        return;
    }
    arrive(deadline);
}

void Navigation::throw_if_lms_unreachable(const Said& failure) {
    bool error_page = false;
    try {
        error_page = browser_.shows_error_page();
    } catch (const Error&) {
        return;
    }
    if (!error_page) {
        return;
    }
    throw LmsUnreachableError(Said(say::lms_unreachable, {lms_}),
                              Said(say::check_connection, {lms_}),
                              Said(say::unreachable_detail, {failure}));
}

}  // namespace tidewren::lms
