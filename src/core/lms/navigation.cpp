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

std::optional<Said> Navigation::open_assignments_page(const std::string& course,
                                                      const Said& which) {
    const std::string page = course + "/assignments";
    assignments_deadline_ = std::chrono::steady_clock::now() + waits::assignments_page;
    const bool loaded = in_context({say::opening_assignments_page, {which}}, [&] {
        return open_within(waits::assignments_page, [&] { browser_.navigate(page); });
    });
    if (!loaded) {
        throw_if_lms_unreachable({say::assignments_page_did_not_load, {which}});
        return Said(say::assignments_page_unfinished,
                    {std::to_string(waits::assignments_page.count())});
    }
    // The Assignments page has a place for its lists from the start; a course
    // that does not show it to students answers with another page of its own
    // (its home page, saying so).
    PageState shown;
    wait_until(left_until(assignments_deadline_), [&] {
        shown = read_page_state(browser_);
        return shown.complete && (shown.assignments_view || shown.course_navigation ||
                                  !shown.path.ends_with("/assignments"));
    });
    page_language_ = shown.language;
    if (!shown.assignments_view) {
        throw_if_lms_unreachable({say::assignments_page_without_list, {which}});
        return Said(say::hidden_or_empty);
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
        if (!page.language.empty()) {
            page_language_ = page.language;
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
