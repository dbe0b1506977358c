// The demo site's content: scenario files and dates written the way the LMS writes them.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tidewren::site {

// A local date and time of day; scenario files give it relative to today.
struct When {
    std::chrono::year_month_day date;
    int minute_of_day = 23 * 60 + 59;
};

// "Jan 10 at 11:59pm"; "Jan 10, 2027 at 11pm" when the year is not `current_year`.
std::string lms_date_text(const When& when, std::chrono::year current_year);

struct Availability {
    enum class Kind { until, not_until, closed } kind = Kind::until;
    When when;
};

struct Assignment {
    int id = 0;
    std::string name;
    std::vector<When> due;  // none, one, or several ("Multiple Dates")
    std::optional<Availability> available;
    std::optional<double> points;
    std::string score = "-";  // "-" (not submitted), a number, or "excused"
};

struct AssignmentGroup {
    int id = 0;
    std::string name;
    std::vector<Assignment> assignments;
};

struct Course {
    int id = 0;
    std::string name;
    std::string nickname;
    std::string term;
    std::string list = "current";  // "current", "past" or "future"
    std::string enrolled_as = "Student";
    bool published = true;
    bool can_open = true;  // a student cannot open an unpublished course
    bool favorite = false;
    bool assignments_tab = true;
    std::vector<AssignmentGroup> groups;
};

struct Scenario {
    std::string user = "student";
    std::string password = "tidewren";
    // When positive, the login form fills itself in and submits after this long.
    int auto_sign_in_ms = 0;
    // An identity provider that first shows a self-submitting "Loading Session
    // Information" page at step 1 and the login form at step 2.
    bool loading_page = false;
    std::vector<Course> courses;
};

// Reads a scenario file; dates are resolved against `today`. Throws
// std::runtime_error naming the file and the fault.
Scenario load_scenario(const std::string& path, std::chrono::year_month_day today);

// Today's date on the local calendar.
std::chrono::year_month_day local_today();

}  // namespace tidewren::site
