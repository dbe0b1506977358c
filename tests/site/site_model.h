// The demo site's content: scenario files and dates written the way the LMS writes them.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "site_language.h"

namespace tidewren::site {

// A local date and time of day; scenario files give it relative to today.
struct When {
    std::chrono::year_month_day date;
    int minute_of_day = 23 * 60 + 59;

    friend auto operator<=>(const When&, const When&) = default;
};

// "Jan 10 at 11:59pm"; "Jan 10, 2027 at 11pm" when the year is not `current_year`.
// In German "am 10 Jan um 23:59", "am 10 Jan, 2027 um 23:00"; in Spanish
// "10 ene a las 23:59", "10 ene 2027 a las 23:00".
std::string lms_date_text(const When& when, std::chrono::year current_year,
                          Language language = Language::en);
// A date as month and day only, as a checkpoint's row shows it: "Sep 5"; in
// German "5. Sep." ("5. Mai"), in Spanish "5 sep.".
std::string lms_short_date_text(std::chrono::year_month_day date, Language language = Language::en);

// A local date and time as the LMS's JSON interface writes it, in UTC:
// "2026-12-13T06:59:59Z". The local time is the process's time zone (TZ). As on
// the LMS, a time of 23:59 is the minute's last second.
std::string utc_timestamp(const When& when);

struct Availability {
    enum class Kind { until, not_until, closed } kind = Kind::until;
    When when;
};

// One of a graded discussion's two deadlines, each with its own points: reply to
// the topic, then reply to `required_replies` classmates.
struct Checkpoint {
    enum class Tag { reply_to_topic, reply_to_entry };
    Tag tag = Tag::reply_to_topic;
    // The checkpoint's own due date; or, where it has none, the date of an
    // override for this student only; or neither ("No Due Date").
    std::optional<When> due;
    std::optional<When> student_due;
    double points = 0;
    std::string score = "-";   // as an assignment's
    int required_replies = 0;  // reply_to_entry only
    bool late = false;
    std::optional<bool> missing;

    // The date the student is given: its own, else the override's.
    std::optional<When> students_due() const { return due ? due : student_due; }
};

// A classmate's work the student was given to review.
struct PeerReview {
    enum class Reviewee { named, anonymous, not_available };
    Reviewee reviewee = Reviewee::named;
    std::string name;  // the classmate's, when named
    // The classmate's user id; for an anonymous review, the id the LMS hands
    // out in its place (anonymous_asset_id).
    int reviewee_id = 0;
};

// The newer "Peer Review Allocation and Grading" course option: the reviews are
// due on a date of their own and worth points, and the student's page shows
// them as one nested row.
struct PeerReviewGrading {
    When due;
    double points = 0;
    int count = 0;
};

struct Assignment {
    enum class Kind { assignment, quiz, discussion };
    int id = 0;
    std::string name;
    Kind kind = Kind::assignment;
    std::vector<When> due;  // none, one, or several ("Multiple Dates")
    std::optional<Availability> available;
    std::optional<double> points;
    // "-" (not submitted), "submitted" (not yet graded), a number, or "excused"
    std::string score = "-";
    // Its grading period, counted from 1 in the course's `grading_periods`; 0: none.
    int grading_period = 0;
    // Whether its title is a link with an address (a locked one's is not).
    bool linked = true;
    // What else the LMS records of the submission: handed in after the due
    // date; handed in and waiting for review (with a "submitted" score); and
    // its missing flag where a teacher set or cleared it (else: past due and
    // nothing handed in, as the LMS flags it).
    bool late = false;
    bool pending_review = false;
    std::optional<bool> missing;
    // A graded discussion in checkpoints, topic first: it has no due date,
    // points or score of its own, and its row shows its name only.
    std::vector<Checkpoint> checkpoints;
    // The peer reviews the student was given, drawn as nested rows under the
    // assignment's own; or, under the newer course option, one row for them all.
    std::vector<PeerReview> peer_reviews;
    std::optional<PeerReviewGrading> peer_review_grading;
};

// What an assignment's row shows of its score: an ungraded discussion, or one
// in checkpoints, shows nothing; one worth no points keeps the item but hides it.
enum class ScoreItem { shown, hidden, none };
ScoreItem score_item(const Assignment& a);

// The by-date lists of a student's Assignments page, in the order they are drawn.
enum class Bucket { overdue, upcoming, undated, past };
// Overdue: past its (first) due date, still expected and not submitted. A
// discussion in checkpoints goes where its most pressing checkpoint would
// (overdue before upcoming before undated before past).
Bucket bucket_of(const Assignment& a, const When& now);
// The earliest date the student is given for `a`: its first due date, or its
// checkpoints' earliest; none when undated.
std::optional<When> first_due(const Assignment& a);
// Whether the LMS flags a checkpoint missing: past its date, worth points and
// nothing handed in, unless a teacher said otherwise.
bool missing(const Checkpoint& c, const When& now);

struct AssignmentGroup {
    int id = 0;
    std::string name;
    std::vector<Assignment> assignments;
};

// How the LMS draws its pages for a student: as in 2026 (date buckets redrawn
// when the grades arrive, score display first), or as it did before (the
// teacher's groups, points possible first, the course named in the star).
enum class Drawing { lms2026, older };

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
    // How long after the Assignments page is drawn the student's grades arrive
    // and the page is drawn again; the scenario's value unless the course sets one.
    int grades_ms = 0;
    // How the JSON interface answers for this course, to see what the program
    // makes of it; the Assignments page is drawn whole either way.
    enum class Api {
        normal,
        unauthorized,  // 401, as when the session has gone
        not_found,     // 404
        not_json,      // 200 with an HTML page
        missing,       // the first dated assignment left out
        rate_limited,  // 403 "Rate Limit Exceeded", as when a user asks too much too fast
    } api = Api::normal;
    // The grading periods, with the selector above the lists; `chosen_period`,
    // counted from 1, is the one the student chose earlier (the page keeps the
    // choice), 0 every period. Another choice draws the lists again
    // `period_redraw_ms` later, with no loading indicator.
    std::vector<std::string> grading_periods;
    int chosen_period = 0;
    int period_redraw_ms = 300;
    // A page of the course that starts to arrive and never finishes: "course"
    // (its home page), "assignments" (its Assignments page), or empty.
    std::string never_finishes;
    // The LMS stops answering pages once the walk has asked the interface for
    // this course's assignments.
    bool lms_leaves_after = false;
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
    // The student's user id, as the LMS's pages and interface give it.
    int user_id = 1001;
    Drawing drawing = Drawing::lms2026;
    // The newer side navigation, which the LMS's operator may turn on: script
    // replaces the header, and its Courses item has another id.
    bool side_navigation = false;
    // How the pages keep screen-reader text out of sight: clipped to a pixel, as
    // the LMS does, or moved off screen, as older style sheets did.
    enum class ScreenReaderText { clipped, off_screen } screen_reader = ScreenReaderText::clipped;
    // The student's language setting.
    Language language = Language::en;
    // The student's time zone, an IANA name; empty: the machine's own. Every
    // date of the site is a local date and time in it.
    std::string time_zone;
    std::vector<Course> courses;
};

// Reads a scenario file; dates are resolved against `today`. With `next_week`,
// the scenario as its "next_week" changes it (site_next_week.h). Throws
// std::runtime_error naming the file and the fault.
Scenario load_scenario(const std::string& path, std::chrono::year_month_day today,
                       bool next_week = false);
// The same from the file's JSON; throws std::runtime_error naming the fault, or
// nlohmann::json::exception where the file's shape is not a scenario's.
Scenario parse_scenario(const nlohmann::json& j, std::chrono::year_month_day today);
// The scenario file's "timezone", or empty; read before the scenario, whose
// dates are resolved against today in that zone.
std::string scenario_time_zone(const std::string& path);

// Makes `zone` (an IANA name) the process's local time zone. Call it before
// any thread starts. Throws std::runtime_error when the system has no such zone.
void use_time_zone(const std::string& zone);
// The IANA name of the process's local time zone: TZ's, or the system's
// (/etc/localtime, /etc/timezone); "UTC" when neither says.
std::string local_time_zone();

// Today's date on the local calendar.
std::chrono::year_month_day local_today();
// The local date and time of day now, to the minute.
When local_now();

}  // namespace tidewren::site
