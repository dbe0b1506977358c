// The walk's way through the LMS's pages: a course's Assignments page, opened
// by its address, whole and final with every grading period shown, within its
// own limit, loading and drawing alike.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "browser.h"
#include "error.h"
#include "lms/pages.h"

namespace tidewren {

// Blocks for a while; replaced in tests, and cut short by a run that stops.
using Pause = std::function<void(std::chrono::milliseconds)>;

// How long the walk waits for each page to be ready, and how often it looks.
// A page that is not ready in time is read as it is, and the course named.
namespace waits {
inline constexpr std::chrono::milliseconds poll{100};
inline constexpr std::chrono::milliseconds sign_in_poll{250};
// A slow LMS sends the student's grades many seconds after drawing the list.
inline constexpr std::chrono::seconds assignments_page{60};
// Between two readings of a page that was drawn again under the first.
inline constexpr std::chrono::seconds redraw{1};
}  // namespace waits

// The browser shows its own error page: the LMS did not answer.
class LmsUnreachableError : public Error {
  public:
    using Error::Error;
};

}  // namespace tidewren

namespace tidewren::lms {

// What the Assignments page still lacked when its time was up.
struct Shortfall {
    enum class Kind { nothing, loading, rows, grades } kind = Kind::nothing;
    std::size_t rows_missing = 0;  // of the LMS's record, for `rows`
    std::size_t rows_listed = 0;
};

class Navigation {
  public:
    // On `browser`, for the LMS at `lms` (its origin); `pause` spends the time
    // between two looks at a page.
    Navigation(Browser& browser, std::string lms, Pause pause);

    // Opens the Assignments page of the course at `course` (its address, as
    // the course list links it; `which` in the student's words). Nothing when
    // that page is open; else why the course cannot be read, for the
    // completion box: a page that did not load in time, or the LMS's own page
    // in its place where the course does not show it to students.
    std::optional<Said> open_assignments_page(const std::string& course, const Said& which);
    // Waits, within the Assignments page's limit counted from its opening, for
    // the page to be whole and final with every grading period shown, every
    // assignment of `record` drawn; says what it still lacked when it is not.
    Shortfall settle_assignments_page(const CourseRecord& record, const Said& which);
    // The language of the Assignments page last opened or settled, as its
    // `lang` says; empty before one or where it says none.
    const std::string& page_language() const { return page_language_; }
    // Throws LmsUnreachableError, with `failure` as its detail, when the
    // browser shows its own error page; returns otherwise.
    void throw_if_lms_unreachable(const Said& failure);

  private:
    template <typename Condition>
    bool wait_until(std::chrono::milliseconds limit, Condition&& ready);
    // Runs `opening` (a click or a navigation) with the browser's page loads
    // limited to `limit`; false when its page did not finish loading in time.
    template <typename Opening>
    bool open_within(std::chrono::milliseconds limit, Opening&& opening);
    Shortfall shortfall(const PageState& page, const CourseRecord& record) const;

    Browser& browser_;
    std::string lms_;
    Pause pause_;
    // When the Assignments page's time is up, counted from its opening.
    std::chrono::steady_clock::time_point assignments_deadline_;
    std::string page_language_;
};

// Why a course was not read whole when its Assignments page lacked `left`;
// `rows_read`: whether any of its rows were read all the same.
Said late_words(const Shortfall& left, bool rows_read);

}  // namespace tidewren::lms
