// The LMS's pages as the walk meets them: where things are on them (by their
// structure: the texts around them are in the student's language), and readers
// that turn what a page shows into typed records.
#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "browser.h"

namespace tidewren::lms {

// ---- Where things are ----

// The All Courses list: a row per course, its title and term cells.
inline const std::string course_row_class = "course-list-table-row";
inline const std::string course_title_cell_class = "course-list-course-title-column";
inline const std::string course_term_cell_class = "course-list-term-column";
// A course row's link to the course: the row's first anchor.
inline const std::string course_link = "a";
inline const std::string assignment_list_class = "assignment-list";
// Every assignment of every list on the page, the lists in document order:
// the date buckets of a student's page, or the teacher's groups. Rows nested
// in an assignment's (a discussion's checkpoints, the peer reviews a student
// must do) match too, right after it.
inline const std::string assignments = ".assignment-list .ig-info";
// An assignment's list item, which holds its own row first and then the blocks
// of rows nested in it.
inline const std::string assignment_item = "li.assignment";
// The blocks of nested rows, by their id's start: a graded discussion's
// checkpoints ("Reply To Topic", "Required Replies (2)") and the classmates'
// work the student reviews.
inline const std::string checkpoints_block = "assignment_student_checkpoints_";
inline const std::string peer_reviews_block = "assignment_student_peer_review_";
// A row's due date: an assignment's due item's date, or the plain date of a
// row nested in it that has a date of its own (a graded peer review's).
inline const std::string due_date =
    ".ig-details__item.assignment-date-due span, .ig-details__item.due_date_display";
// The grading-period selector's first choice is every period.
inline const std::string all_grading_periods = "#grading_period_selector option";

// ---- What a page shows now ----

struct PageState {
    std::string path;
    std::string language;            // the page's `lang`; empty when it says none
    bool complete = false;           // the document has loaded
    bool course_navigation = false;  // a course's page, with its tabs
    std::size_t course_rows = 0;     // rows of the All Courses list
    bool loading = false;            // the assignment lists' loading indicator
    bool assignments_view = false;   // the page has a place for assignment lists
    bool by_date = false;            // the lists are the student's date buckets
    bool empty = false;              // the page says there is no assignment
    std::size_t rows = 0;            // assignment rows drawn
    std::vector<std::string> drawn;  // the assignment ids of the rows drawn
    std::size_t unsettled = 0;       // score items that still show the points possible
    std::size_t hidden = 0;          // rows hidden by the page's own filters
    enum class GradingPeriod { none, all, one } grading_period = GradingPeriod::none;
};

// One command; a page whose script cannot run reads as an empty, unloaded page.
// Throws BrowserGoneError when the browser has gone.
PageState read_page_state(Browser& browser);

// ---- The assignment rows, read in one go ----

// Where a row of the page is nested, if it is.
struct Nesting {
    // The page's index of the assignment's own row that it is nested in.
    std::size_t parent = 0;
    // The id of the block that holds it in that assignment's item, or, for a
    // block without one, its tag and classes ("div.extra").
    std::string block;

    enum class Kind { checkpoint, peer_review, other };
    Kind kind() const;

    friend bool operator==(const Nesting&, const Nesting&) = default;
};

// One assignment row as WebDriver's reads of its parts give them.
struct RowParts {
    std::string text;  // the row's visible text; empty for a row the page hides
    // The "href" property of the row's first link whose visible text, trimmed,
    // is the text's first line ("" when it has no address); nullopt when no
    // link has that text.
    std::optional<std::string> link_href;
    std::optional<std::string> due;  // the due item's date text; nullopt without one
    std::optional<Nesting> nested;   // nullopt for an assignment's own row

    friend bool operator==(const RowParts&, const RowParts&) = default;
};

struct PageRows {
    std::vector<RowParts> rows;  // every row of every list, in page order
    bool has_list = false;       // the page has an assignment list, empty or not
    // Why the page could not be read in one go, in English for the log; empty
    // when it was.
    std::string failure;
    // Where each row is nested, when the page could not be read in one go but
    // its structure could: for the reads element by element, row for row.
    std::optional<std::vector<std::optional<Nesting>>> nesting;
};

// One command for the whole page; it cannot go stale, as a page the LMS
// redraws is read whole before or after. Throws BrowserGoneError.
PageRows read_rows(Browser& browser);

// ---- The LMS's own record of a course's assignments ----

// How long the record of a term's courses may take before the walk goes on
// without it: this for the first course, and a little more for each other, at
// most the browser's own limit for a script.
inline constexpr std::chrono::seconds due_dates_limit{10};
inline constexpr std::chrono::seconds due_dates_per_course{2};
inline constexpr std::chrono::seconds due_dates_longest{25};
std::chrono::milliseconds due_dates_limit_for(std::size_t courses);

// What the record says of one assignment's due date.
struct DueDate {
    std::string due_at;  // the instant as the LMS wrote it; empty when undated
    // The day it falls on in the student's time zone, the day the page shows.
    std::optional<std::chrono::year_month_day> day;
    // Why the day is not known although the LMS gave a date; nothing otherwise.
    Said problem;
};

// The LMS's record of the student's own submission for one assignment.
struct Submission {
    std::string workflow_state;  // "unsubmitted", "submitted", "pending_review", "graded"
    bool excused = false;
    bool late = false;     // handed in after the due date
    bool missing = false;  // the LMS's own flag: past due, nothing handed in
};

// The file's Status of a submission, the heaviest that holds, in the order of
// the LMS's own planner: "Excused", "Missing", "Graded", "Late" (handed in
// late, graded or not yet), "Submitted", else empty. The words are the file's,
// the same in every language.
std::string status_of(const Submission& submission);

// What the record says of one checkpoint of a graded discussion.
struct RecordedCheckpoint {
    std::string tag;  // "reply_to_topic", "reply_to_entry"
    // Its own due date, else that of the override that names the student.
    DueDate due;
    std::optional<double> points;  // the points it is worth
    // Its Status: its own submission's where the record gave one, else the
    // discussion's.
    std::string status;
    // What its own submission scored, for the points column.
    std::optional<double> score;
    bool excused = false;
};

// What the record says of one assignment.
struct RecordedAssignment {
    DueDate due;
    // Its Status, when the record gave its submission in a form it could read.
    std::string status;
    // A graded discussion's checkpoints, in the page's order: the reply to the
    // topic first.
    std::vector<RecordedCheckpoint> checkpoints;
    // Why the entry is not to be trusted (its address names another assignment
    // than its id): then nothing of it is used.
    Said untrusted;
};

struct CourseRecord {
    std::string language;  // the page's `lang`; empty when it says none
    // Why the record could not be had; nothing when it was.
    Said failure;
    // By the address (path) of each assignment: its own (by its id), and its
    // `html_url`'s, quiz's or discussion's where they name no other assignment.
    std::map<std::string, RecordedAssignment> at;
    // The record's assignments and their ids, when it was had.
    std::vector<std::string> ids;
};

// Reads the record of each course of `ids` (the courses' numbers), on the
// page the browser shows (any of the LMS's: the course list), all within
// due_dates_limit_for their number, one request at a time; by the course's
// path ("/courses/42"), one for each. Throws BrowserGoneError; any other
// failure is the records' `failure`.
std::map<std::string, CourseRecord> read_course_records(Browser& browser,
                                                        const std::vector<std::string>& ids);

// What the record says of the assignment at `link` (an address of it); nothing
// when it has none for it.
const RecordedAssignment* recorded_at(const CourseRecord& record,
                                      const std::optional<std::string>& link);

}  // namespace tidewren::lms
