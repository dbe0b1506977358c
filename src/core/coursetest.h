// The course manager: signs in through the browser it is given, walks a term's
// courses and turns every assignment into a row.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assignment_row.h"
#include "browser.h"
#include "error.h"

namespace tidewren {

// Where the LMS and its identity provider live.
struct Origins {
    std::string lms;  // e.g. "https://canvas.example.edu"
    std::string idp;
};
// The origins this program was built for.
Origins default_origins();

// Blocks for whole seconds; replaced in tests.
using Pause = std::function<void(int seconds)>;
void sleep_seconds(int seconds);

// Where a run is, for whoever shows it to the student.
struct Progress {
    enum class Stage {
        waiting_for_sign_in,  // the course list is open; the student signs in
        reading_course,       // `course` of `courses`, counted from 1, is being read
    };
    Stage stage = Stage::waiting_for_sign_in;
    std::size_t course = 0;
    std::size_t courses = 0;
    std::string course_name;  // its title, or its place in the term
    std::string lms;          // the LMS's origin, where the student signs in
};
using ProgressSink = std::function<void(const Progress&)>;

// A course of the term that the walk could not read whole, and why, in words
// for the student.
struct MissedCourse {
    std::string name;
    std::string reason;

    friend bool operator==(const MissedCourse&, const MissedCourse&) = default;
};

// No course row on the course list contains the term; the message names the
// terms the list shows.
class NoCourseOfTermError : public Error {
  public:
    using Error::Error;
};

// The browser shows Chrome's own error page: the LMS did not answer.
class LmsUnreachableError : public Error {
  public:
    using Error::Error;
};

// What the LMS's own interface says of one course's due dates, read in its
// Assignments page with the student's session.
struct CourseDates {
    std::string language;                // the page's `lang`; empty when it says none
    std::optional<std::string> failure;  // why the dates could not be had
    // By the address (path) of the assignment: the day it is due in the
    // student's time zone, the day the page shows; nullopt when it has no date.
    std::map<std::string, std::optional<std::chrono::year_month_day>> due;
};

class Courses {
  public:
    // `browser` is a new session, shown to the user and signed out; the
    // manager owns it and ends it when it goes.
    Courses(std::string quarter, std::unique_ptr<Browser> browser, Pause pause = sleep_seconds,
            Origins origins = default_origins());
    ~Courses();

    Courses(const Courses&) = delete;
    Courses& operator=(const Courses&) = delete;

    // Told where the run is as it goes; nothing by default.
    void report_progress_to(ProgressSink sink) { progress_ = std::move(sink); }

    // Prints the term, opens the course list and waits for the user to sign in.
    void start_program();
    // Returns once a page of the identity provider has been seen and the
    // browser is then back on the signed-in course list. No time limit.
    void wait_for_login();
    // Visits every course of the term; returns assignment_list. A course that
    // cannot be read whole is passed over and named in missed_courses.
    std::vector<AssignmentRow> get_all_assignments();
    // Appends one row per assignment element to assignment_list. Days left
    // come from `dates` where it has them, else from the due text of an English
    // page; without `dates` the text is read as English.
    void get_assignment_details(const std::vector<Element>& hws,
                                const std::optional<std::string>& name,
                                const CourseDates* dates = nullptr);

    std::string TERM;
    std::unique_ptr<Browser> driver;
    int ticker = 0;
    std::vector<AssignmentRow> assignment_list;
    // The courses of the term not read whole, in walk order.
    std::vector<MissedCourse> missed_courses;

  private:
    // One course of the term, from its link on the course list back to the list.
    void visit_course(const Element& course, std::size_t i, std::size_t n);
    enum class PageRead { whole, in_part, no_list };
    // Reads every assignment list of the Assignments page the browser shows,
    // again when the page redraws under the reads.
    PageRead read_assignments_page(const std::string& which, const std::optional<std::string>& name,
                                   const CourseDates& dates);
    // The due dates of the course whose Assignments page the browser shows.
    CourseDates read_due_dates();
    // Days left for a row due on `due_date`, whose link is `link`; nullopt when
    // they cannot be known.
    std::optional<int> days_left_of(const std::string& due_date,
                                    const std::optional<std::string>& link,
                                    const CourseDates* dates, const std::string& which);
    // Back to the All Courses list: through the global navigation, or by its
    // address where the navigation has no way there or `by_address` is set.
    void back_to_course_list(const std::string& which, bool by_address);
    // The message for a term that no course row contains.
    NoCourseOfTermError no_course_of_term(const std::vector<Element>& rows);

    // Throws an error that says the LMS could not be reached when the browser
    // shows Chrome's own error page, with `failure` as its detail; returns otherwise.
    void throw_if_lms_unreachable(const std::string& failure);

    void report(Progress progress) const;

    Pause pause_;
    Origins origins_;
    ProgressSink progress_;
};

}  // namespace tidewren
