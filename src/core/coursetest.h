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
#include "lms/course_list.h"
#include "lms/navigation.h"
#include "lms/pages.h"
#include "wait.h"

namespace tidewren {

namespace lms {
struct ReadRow;
}

// Where the LMS and its identity provider live.
struct Origins {
    std::string lms;  // e.g. "https://canvas.example.edu"
    std::string idp;
};
// The origins this program was built for.
Origins default_origins();

// Where a run is, for whoever shows it to the student.
struct Progress {
    enum class Stage {
        waiting_for_sign_in,  // the course list is open; the student signs in
        reading_course,       // `course` of `courses`, counted from 1, is being read
    };
    Stage stage = Stage::waiting_for_sign_in;
    std::size_t course = 0;
    std::size_t courses = 0;
    Said course_name;  // its title, or its place in the term
    std::string lms;   // the LMS's origin, where the student signs in
};
using ProgressSink = std::function<void(const Progress&)>;

// A course of the term that the walk could not read whole, and why.
struct MissedCourse {
    Said name;
    Said reason;

    friend bool operator==(const MissedCourse&, const MissedCourse&) = default;
};

// Where one assignment row's parts come from: the page's elements, a command
// each, or the rows the page gave in one go (coursetest.cpp).

class Courses {
  public:
    // `browser` is a new session, shown to the user and signed out; the
    // manager owns it and ends it when it goes. `progress` is told where the
    // run is as it goes.
    Courses(std::string quarter, std::unique_ptr<Browser> browser, Pause pause = sleep_for,
            Origins origins = default_origins(), ProgressSink progress = {});
    ~Courses();

    Courses(const Courses&) = delete;
    Courses& operator=(const Courses&) = delete;

    // Prints the term, opens the course list and waits for the user to sign in.
    void start_program();
    // Returns once a page of the identity provider has been seen and the
    // browser is then back on the signed-in course list. No time limit.
    void wait_for_login();
    // Visits every course of the term; returns assignment_list. A course that
    // cannot be read whole is passed over and named in missed_courses().
    std::vector<AssignmentRow> get_all_assignments();
    // Appends one row per assignment element to assignment_list. Days left
    // come from the LMS's record of the course being read where it has them,
    // else from the due text of an English page (before any course: no record,
    // the page taken as English). A row the page hides is passed over and counted.
    void get_assignment_details(const std::vector<Element>& hws,
                                const std::optional<std::string>& name);

    std::string TERM;
    std::unique_ptr<Browser> driver;
    // The browser may still be signed in from an earlier run (a profile kept
    // for the LMS): then the signed-in course list, shown at once, ends the
    // sign-in wait without the sign-in service's pages.
    bool may_be_signed_in = false;
    int ticker = 0;
    std::vector<AssignmentRow> assignment_list;

    // The courses of the term not read whole, in walk order.
    const std::vector<MissedCourse>& missed_courses() const { return missed_; }

  private:
    // What one visit has found so far that the student should hear of.
    struct Visit {
        Said which;                              // the course in an error's words
        Said student_name;                       // the course as the completion box names it
        std::optional<std::string> course_name;  // its link's title, for its rows
        bool read_whole = false;
        std::size_t unknown_dates = 0;  // rows with a date whose days left are unknown
        Said unknown_because;           // why, for the first of them
        std::size_t hidden_rows = 0;    // rows the page's own filters hide
    };
    // A course as the course list shows it.
    struct ListedCourse {
        std::optional<Element> link;       // none: the student cannot open it
        std::optional<std::string> title;  // its link's
        std::string path;                  // its address's ("/courses/42")
        std::string shown_name;            // the row's title, for one without a link
    };
    // One course of the term: its Assignments page, opened by its address.
    void visit_course(const ListedCourse& course, std::size_t i, std::size_t n);
    // The way through the LMS's pages, on this run's browser.
    lms::Navigation navigation();
    enum class PageRead { whole, in_part, no_list };
    // Reads every assignment list of the Assignments page the browser shows,
    // again when the page redraws under the reads.
    PageRead read_assignments_page(const std::optional<std::string>& name);
    // Reads the rows of `hws`, element by element, each as `nesting` nests it.
    void read_rows_of(const std::vector<Element>& hws, const std::optional<std::string>& name,
                      std::vector<std::optional<lms::Nesting>> nesting);
    // Appends a row as read, or counts it hidden; the same rules whichever way
    // its parts were read.
    void add_row(lms::ReadRow read);
    void name_course(Said reason);

    void report(Progress progress) const;

    Pause pause_;
    Origins origins_;
    ProgressSink progress_;
    std::vector<MissedCourse> missed_;
    Visit visit_;
    // The LMS's record of each course of the term, by its path; and that of
    // the course being read.
    std::map<std::string, lms::CourseRecord> records_;
    lms::CourseRecord record_{"en", {}, {}, {}};
};

}  // namespace tidewren
