// The course manager: signs in through the browser, walks a term's courses and
// turns every assignment into a row; also the days-left count of a due date.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "browser.h"
#include "error.h"

namespace tidewren {

// One assignment; the fields are in the order of the CSV columns.
struct AssignmentRow {
    std::string assignment_name;
    std::string due_date;  // exactly as the page shows it
    int days_left = 0;
    std::string points;  // the points line, or "None"
    std::optional<std::string> course_name;
    std::optional<std::string> assignment_link;

    friend bool operator==(const AssignmentRow&, const AssignmentRow&) = default;
};

// A due-date text that is not a month and a day.
class DueDateError : public Error {
  public:
    using Error::Error;
};

// Whole days from today (local calendar) to the date in `due_text`, such as
// "Jan 10 at 11:59pm" or "Jan 10, 2027 at 11:59pm". Throws DueDateError.
int get_days_left(const std::string& due_text);
// The same, with today given.
int get_days_left(const std::string& due_text, std::chrono::year_month_day today);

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

class Courses {
  public:
    // Opens a new Chrome session, shown to the user and signed out.
    explicit Courses(std::string quarter);
    Courses(std::string quarter, std::unique_ptr<Browser> browser, Pause pause = sleep_seconds,
            Origins origins = default_origins());
    ~Courses();

    Courses(const Courses&) = delete;
    Courses& operator=(const Courses&) = delete;

    // Prints the term, opens the course list and waits for the user to sign in.
    void start_program();
    // Returns once the sign-in page has been seen and the browser is then back
    // on the signed-in course list. No time limit.
    void wait_for_login();
    // Visits every course of the term; returns assignment_list.
    std::vector<AssignmentRow> get_all_assignments();
    // Appends one row per assignment element to assignment_list.
    void get_assignment_details(const std::vector<Element>& hws,
                                const std::optional<std::string>& name);

    std::string TERM;
    std::unique_ptr<Browser> driver;
    int ticker = 0;
    std::vector<AssignmentRow> assignment_list;

  private:
    // Throws an error that says the LMS could not be reached when the browser
    // shows Chrome's own error page; returns otherwise, for `failure` to go on.
    void throw_if_lms_unreachable(const Error& failure);

    Pause pause_;
    Origins origins_;
};

}  // namespace tidewren
