// Scenario files and LMS date texts.
#include "site_model.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "site_next_week.h"

namespace tidewren::site {

namespace {

using nlohmann::json;
namespace chr = std::chrono;

using Months = std::array<const char*, 12>;
// Turns a scenario's JSON into Scenario, Course and Assignment values, works out where each
// assignment belongs at a given moment, and writes dates as the LMS does. load_scenario reads the
// file and parse_scenario walks courses, groups and assignments, handing the nested parts to the
// small parsers; a bad value ends the load with an exception that load_scenario prefixes with the
// path. Scenario dates are relative to a "today" passed in, so one file stays usable on any day.
// The local clock and utc_timestamp follow the process's time zone, so use_time_zone has to run
// before them when a scenario names a zone.
constexpr Months english_months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The LMS's own abbreviations, not the browser's ("Mär", not "März").
constexpr Months german_months = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                  "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
// Lower case, and without the period that lms_short_date_text adds. The three tables are indexed
// by the month's number less one.
constexpr Months spanish_months = {"ene", "feb", "mar", "abr", "may", "jun",
                                   "jul", "ago", "sep", "oct", "nov", "dic"};

// Gives minutes since midnight, 0 to 1439: "9:05" is 9 * 60 + 5 = 545 and "23:59" is 1439.
int parse_time(const std::string& text) {
    int hours = 0;
    int minutes = 0;
    char colon = 0;
    // sscanf counts the parts it could read, so a text that breaks off early, such as "12" or
    // "12:", gives fewer than 3 and is refused. The separator is read as any character and then
    // checked, and "24:00" fails the range.
    if (std::sscanf(text.c_str(), "%d%c%d", &hours, &colon, &minutes) != 3 || colon != ':' ||
        hours < 0 || hours > 23 || minutes < 0 || minutes > 59) {
        throw std::runtime_error("time \"" + text + "\" is not HH:MM");
    }
    return hours * 60 + minutes;
}

// {"days": N, "time": "HH:MM"} is N days from today; {"years": Y, "month": M,
// "day": D} is that month and day Y years from this one.
When parse_when(const json& j, chr::year_month_day today) {
    // The time is optional and defaults to the last minute of the day, 1439. Either form of the
    // date may carry it.
    When when;
    when.minute_of_day = parse_time(j.value("time", "23:59"));
    // "month" decides which form is meant; with it present, "days" is not read. "years" may be
    // negative or left out, which means this year.
    if (j.contains("month")) {
        auto year = today.year() + chr::years(j.value("years", 0));
        when.date = chr::year_month_day(year, chr::month(j.at("month").get<unsigned>()),
                                        chr::day(j.at("day").get<unsigned>()));
        // year_month_day accepts impossible values without complaint, so 30 February, or 29
        // February in a common year, has to be caught here before anything computes with it.
        if (!when.date.ok()) {
            throw std::runtime_error("no such date: " + j.dump());
        }
    } else {
        // Days can be added to sys_days but not to a year_month_day, hence the conversion; it
        // carries over months and years, so 30 January plus 3 days is 2 February. A negative count
        // gives a date in the past.
        when.date = chr::sys_days(today) + chr::days(j.at("days").get<int>());
    }
    return when;
}

// What `read` returns; a fault of the JSON's (a key missing, a text for a
// number) named after `what`.
template <typename Read>
auto naming(const std::string& what, Read read) {
    // Only the JSON library's own exceptions are reworded. The parsers' runtime_errors already say
    // what is wrong and pass through unchanged.
    try {
        return read();
    } catch (const json::exception& e) {
        throw std::runtime_error(what + ": " + e.what());
    }
}

// "-", "submitted", "excused" or a number, as an assignment's or a checkpoint's score.
std::string parse_score(const json& j, const std::string& what) {
    // A number is kept as its JSON text, so 8.5 becomes "8.5". The score is therefore a string
    // throughout, and "-" is compared as text wherever an open assignment is looked for.
    if (j.is_number()) {
        return j.dump();
    }
    // Anything that is neither a number nor a string, such as true or null, makes get throw a JSON
    // exception, which the callers further up put into context.
    const auto score = j.get<std::string>();
    if (score != "-" && score != "submitted" && score != "excused") {
        throw std::runtime_error(what + ": score \"" + score +
                                 "\" is not a number, \"-\", \"submitted\" or \"excused\"");
    }
    return score;
}

std::optional<When> parse_optional_when(const json& j, const char* name,
                                        chr::year_month_day today) {
    // An explicit null counts the same as a missing key: no date at all, as opposed to a date with
    // a default.
    if (!j.contains(name) || j.at(name).is_null()) {
        return std::nullopt;
    }
    return parse_when(j.at(name), today);
}

// {"tag": "reply_to_topic"|"reply_to_entry", "due" or "student_due": a date,
// "points": n, "score": ..., "required_replies": n (reply_to_entry)}.
Checkpoint parse_checkpoint(const json& j, const std::string& discussion,
                            chr::year_month_day today) {
    Checkpoint c;
    const auto tag = j.at("tag").get<std::string>();
    if (tag == "reply_to_topic") {
        c.tag = Checkpoint::Tag::reply_to_topic;
    } else if (tag == "reply_to_entry") {
        c.tag = Checkpoint::Tag::reply_to_entry;
    } else {
        throw std::runtime_error(discussion + ": checkpoint tag \"" + tag +
                                 "\" is not reply_to_topic or reply_to_entry");
    }
    // From here on errors name both the discussion and the tag, since a discussion has two
    // checkpoints that could be at fault.
    const std::string what = discussion + ", " + tag;
    c.due = parse_optional_when(j, "due", today);
    c.student_due = parse_optional_when(j, "student_due", today);
    // Neither date is allowed too and leaves the checkpoint undated; only both together are
    // refused, as it would be unclear which one the student sees.
    if (c.due && c.student_due) {
        throw std::runtime_error(what +
                                 ": give \"due\" (everyone's) or \"student_due\" (the "
                                 "student's override), not both");
    }
    c.points = j.at("points").get<double>();
    if (c.points < 0) {
        throw std::runtime_error(what + ": points must not be negative");
    }
    if (j.contains("score")) {
        c.score = parse_score(j.at("score"), what);
    }
    // required_replies has a meaning for reply_to_entry alone. There it defaults to 1 and must be
    // at least 1; on the topic's checkpoint the key is refused rather than ignored.
    if (c.tag == Checkpoint::Tag::reply_to_entry) {
        c.required_replies = j.value("required_replies", 1);
        if (c.required_replies < 1) {
            throw std::runtime_error(what + ": required_replies must be 1 or more");
        }
    } else if (j.contains("required_replies")) {
        throw std::runtime_error(what + ": required_replies belongs to reply_to_entry");
    }
    c.late = j.value("late", false);
    // Left unset unless the scenario gives it, because missing() tells "not stated", which it
    // works out from the date, from a stated false.
    if (j.contains("missing")) {
        c.missing = j.at("missing").get<bool>();
    }
    return c;
}

// A graded discussion's checkpoints, topic first: one of each tag.
std::vector<Checkpoint> parse_checkpoints(const json& j, const std::string& discussion,
                                          chr::year_month_day today) {
    std::vector<Checkpoint> checkpoints;
    for (const auto& jc : j) {
        // naming adds the discussion to a JSON fault inside the checkpoint, for example when "tag"
        // or "points" is absent.
        checkpoints.push_back(naming(discussion + ", a checkpoint",
                                     [&] { return parse_checkpoint(jc, discussion, today); }));
    }
    // The scenario may list the two in either order. Sorting compares the enum's values, so it
    // relies on reply_to_topic being declared before reply_to_entry.
    std::stable_sort(checkpoints.begin(), checkpoints.end(),
                     [](const Checkpoint& a, const Checkpoint& b) { return a.tag < b.tag; });
    // The size is tested first, so the two indexes are reached only when both elements exist.
    // After sorting, two checkpoints with the same tag fail one of the tag tests.
    if (checkpoints.size() != 2 || checkpoints[0].tag != Checkpoint::Tag::reply_to_topic ||
        checkpoints[1].tag != Checkpoint::Tag::reply_to_entry) {
        throw std::runtime_error(discussion +
                                 ": checkpoints must be two, one reply_to_topic and one "
                                 "reply_to_entry");
    }
    return checkpoints;
}

// {"reviewee": a classmate's name, "anonymous" or "not_available", "reviewee_id": n}.
PeerReview parse_peer_review(const json& j, const std::string& assignment) {
    PeerReview r;
    // "anonymous" and "not_available" are reserved words and leave the name unset; any other text
    // that is not empty is taken as the classmate's name.
    const auto reviewee = j.at("reviewee").get<std::string>();
    if (reviewee == "anonymous") {
        r.reviewee = PeerReview::Reviewee::anonymous;
    } else if (reviewee == "not_available") {
        r.reviewee = PeerReview::Reviewee::not_available;
    } else if (reviewee.empty()) {
        throw std::runtime_error(assignment +
                                 ": a peer review's reviewee is a classmate's name, "
                                 "\"anonymous\" or \"not_available\"");
    } else {
        r.name = reviewee;
    }
    r.reviewee_id = j.at("reviewee_id").get<int>();
    if (r.reviewee_id <= 0) {
        throw std::runtime_error(assignment + ": reviewee_id must be a positive number");
    }
    return r;
}

// {"due": a date, "points": n, "count": n}.
PeerReviewGrading parse_peer_review_grading(const json& j, const std::string& assignment,
                                            chr::year_month_day today) {
    PeerReviewGrading g;
    // All three keys are required. Points may be 0, but the count must be at least 1.
    g.due = parse_when(j.at("due"), today);
    g.points = j.at("points").get<double>();
    g.count = j.at("count").get<int>();
    if (g.points < 0 || g.count < 1) {
        throw std::runtime_error(assignment +
                                 ": peer_review_grading needs points of 0 or more and a count "
                                 "of 1 or more");
    }
    return g;
}

// Reads an assignment in two stages: first its own fields, then the rules between them, which need
// kind, score and points to be known already. Keys left out keep the defaults given here or by the
// struct.
Assignment parse_assignment(const json& j, chr::year_month_day today) {
    Assignment a;
    a.id = j.at("id").get<int>();
    a.name = j.at("name").get<std::string>();
    const std::string type = j.value("kind", "assignment");
    if (type == "assignment") {
        a.kind = Assignment::Kind::assignment;
    } else if (type == "quiz") {
        a.kind = Assignment::Kind::quiz;
    } else if (type == "discussion") {
        a.kind = Assignment::Kind::discussion;
    } else {
        throw std::runtime_error(a.name + ": kind \"" + type +
                                 "\" is not assignment, quiz or discussion");
    }
    if (j.contains("due")) {
        const auto& due = j.at("due");
        // A list means several due dates and a single object means one; both end in the same
        // vector, in the order written. An empty list is the same as no due date. first_due takes
        // the first entry, so the order in the scenario matters.
        if (due.is_array()) {
            for (const auto& d : due) {
                a.due.push_back(parse_when(d, today));
            }
        } else {
            a.due.push_back(parse_when(due, today));
        }
    }
    if (j.contains("available")) {
        const auto& av = j.at("available");
        Availability availability;
        const auto kind = av.at("kind").get<std::string>();
        if (kind == "until") {
            availability.kind = Availability::Kind::until;
        } else if (kind == "not_until") {
            availability.kind = Availability::Kind::not_until;
        } else if (kind == "closed") {
            availability.kind = Availability::Kind::closed;
        } else {
            throw std::runtime_error("availability kind \"" + kind +
                                     "\" is not until, not_until or closed");
        }
        // "until" and "not_until" keep their date in the same object as the kind, as in {"kind":
        // "until", "days": 3}. "closed" has no date and none is read.
        if (availability.kind != Availability::Kind::closed) {
            availability.when = parse_when(av, today);
        }
        a.available = availability;
    }
    a.grading_period = j.value("grading_period", 0);
    // Absent or null points mean that the assignment has none, which score_item treats differently
    // from 0 for a discussion.
    if (j.contains("points") && !j.at("points").is_null()) {
        a.points = j.at("points").get<double>();
    }
    a.linked = j.value("link", true);
    if (j.contains("score")) {
        a.score = parse_score(j.at("score"), a.name);
    }
    a.late = j.value("late", false);
    a.pending_review = j.value("pending_review", false);
    if (a.pending_review && a.score != "submitted") {
        throw std::runtime_error(a.name + ": pending_review needs the score \"submitted\"");
    }
    if (j.contains("missing")) {
        a.missing = j.at("missing").get<bool>();
    }
    if (j.contains("checkpoints")) {
        // Its dates, points and score are its checkpoints'.
        for (const char* own : {"due", "points", "score", "late", "missing", "pending_review"}) {
            // Tests for the key rather than its value, so even "late": false is refused next to
            // checkpoints.
            if (j.contains(own)) {
                throw std::runtime_error(a.name + ": a discussion in checkpoints has no \"" + own +
                                         "\" of its own; give it to its checkpoints");
            }
        }
        // The kind defaults to assignment, so it is held against the scenario only when written
        // out. A file may leave it off, and the checkpoints make it a discussion.
        if (j.contains("kind") && a.kind != Assignment::Kind::discussion) {
            throw std::runtime_error(a.name + ": only a discussion has checkpoints");
        }
        a.kind = Assignment::Kind::discussion;
        a.checkpoints = parse_checkpoints(j.at("checkpoints"), a.name, today);
        double points = 0;
        for (const auto& c : a.checkpoints) {
            points += c.points;
        }
        // The whole is the sum of its parts: checkpoints of 5 and 10 points make an assignment of
        // 15.
        a.points = points;
    }
    // A missing key gives an empty array, so the loop does nothing. The value returned is a
    // temporary that the range-for keeps alive until the loop ends.
    for (const auto& r : j.value("peer_reviews", json::array())) {
        a.peer_reviews.push_back(
            naming(a.name + ", a peer review", [&] { return parse_peer_review(r, a.name); }));
    }
    if (j.contains("peer_review_grading")) {
        // Must come after the loop above, which fills the list tested here.
        if (!a.peer_reviews.empty()) {
            throw std::runtime_error(a.name +
                                     ": peer_review_grading shows the reviews as one row; give "
                                     "it or peer_reviews, not both");
        }
        a.peer_review_grading = naming(a.name + ", peer_review_grading", [&] {
            return parse_peer_review_grading(j.at("peer_review_grading"), a.name, today);
        });
    }
    if (!a.checkpoints.empty() && (!a.peer_reviews.empty() || a.peer_review_grading)) {
        throw std::runtime_error(a.name + ": a discussion in checkpoints has no peer reviews here");
    }
    return a;
}

}  // namespace

// Checkpoints come first because such a discussion has a sum of points and would otherwise count
// as shown. A discussion without points gives none; an assignment or quiz without points, or
// anything else worth 0, gives hidden; 10 points give shown.
ScoreItem score_item(const Assignment& a) {
    if (!a.checkpoints.empty() || (!a.points && a.kind == Assignment::Kind::discussion)) {
        return ScoreItem::none;
    }
    return a.points && *a.points > 0 ? ScoreItem::shown : ScoreItem::hidden;
}

namespace {

// Where something due at `due` goes on the page: `open` when still expected
// and nothing handed in.
Bucket bucket_at(const std::optional<When>& due, bool open, const When& now) {
    // No date comes before everything else, so something undated never becomes overdue, however
    // open it is.
    if (!due) {
        return Bucket::undated;
    }
    // Something due in this very minute is still upcoming: at 14:30 a due time of 14:30 is not
    // less than now. It turns past or overdue at 14:31.
    if (!(*due < now)) {
        return Bucket::upcoming;
    }
    return open ? Bucket::overdue : Bucket::past;
}

}  // namespace

Bucket bucket_of(const Assignment& a, const When& now) {
    if (a.checkpoints.empty()) {
        // Open means that a score is shown and is still "-". An assignment worth 0 points
        // therefore goes to past, not overdue, once its date has gone by.
        return bucket_at(first_due(a), score_item(a) == ScoreItem::shown && a.score == "-", now);
    }
    auto bucket = Bucket::past;
    for (const auto& c : a.checkpoints) {
        // std::min keeps the bucket declared earlier in the enum, so the enum's order is the order
        // of priority. Starting from past, one checkpoint in an earlier bucket is enough to move
        // the whole discussion there.
        bucket = std::min(bucket, bucket_at(c.students_due(), c.points > 0 && c.score == "-", now));
    }
    return bucket;
}

// For an assignment with its own dates this is the first one listed, not the earliest. For
// checkpoints it is the earliest of the student's dates, skipping those without one, and it is
// empty when none has a date.
std::optional<When> first_due(const Assignment& a) {
    if (!a.due.empty()) {
        return a.due.front();
    }
    std::optional<When> first;
    for (const auto& c : a.checkpoints) {
        const auto due = c.students_due();
        if (due && (!first || *due < *first)) {
            first = due;
        }
    }
    return first;
}

bool missing(const Checkpoint& c, const When& now) {
    const auto due = c.students_due();
    // A value from the scenario wins, even false. Otherwise a checkpoint is missing when its date
    // has passed, it is worth points and nothing was handed in: due yesterday, 5 points and "-"
    // gives true, while "submitted" gives false.
    return c.missing.value_or(due && *due < now && c.points > 0 && c.score == "-");
}

// The year is written only when it differs from current_year. For 5 October 2025 at 23:59 seen in
// 2026 this gives "Oct 5, 2025 at 11:59pm", "am 5 Okt, 2025 um 23:59" and "5 oct 2025 a las
// 23:59".
std::string lms_date_text(const When& when, chr::year current_year, Language language) {
    const std::size_t month = static_cast<unsigned>(when.date.month()) - 1;
    const std::string day = std::to_string(static_cast<unsigned>(when.date.day()));
    const bool other_year = when.date.year() != current_year;
    const std::string year = std::to_string(static_cast<int>(when.date.year()));
    const int hour24 = when.minute_of_day / 60;
    const int minute = when.minute_of_day % 60;
    // Pads to two digits: 5 minutes past the hour gives "05".
    const std::string minutes = (minute < 10 ? "0" : "") + std::to_string(minute);
    // The 24-hour clock of German and Spanish: "0:30", "9:00", "23:59".
    const std::string clock = std::to_string(hour24) + ":" + minutes;
    switch (language) {
        case Language::de:
            return "am " + day + " " + german_months.at(month) + (other_year ? ", " + year : "") +
                   " um " + clock;
        case Language::es:
            return day + " " + spanish_months.at(month) + (other_year ? " " + year : "") +
                   " a las " + clock;
        case Language::en:
            break;
    }
    // The parentheses make " " + day a std::string first; without them the expression would try to
    // add two character pointers, which does not compile.
    std::string text = english_months.at(month) + (" " + day);
    if (other_year) {
        text += ", " + year;
    }
    // Hours 0 and 12 both read 12 on this clock: 0:00 is "12am", 12:30 is "12:30pm" and 15:00 is
    // "3pm".
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    text += " at " + std::to_string(hour12);
    // A full hour drops its minutes in English alone; the 24-hour clock above keeps ":00".
    if (minute != 0) {
        text += ":" + minutes;
    }
    text += hour24 < 12 ? "am" : "pm";
    return text;
}

// No year and no time, so the caller has to be content with a day that could belong to any year. 5
// October gives "Oct 5", "5. Okt." and "5 oct.".
std::string lms_short_date_text(chr::year_month_day date, Language language) {
    const std::size_t month = static_cast<unsigned>(date.month()) - 1;
    const std::string day = std::to_string(static_cast<unsigned>(date.day()));
    switch (language) {
        case Language::de:
            // An abbreviation takes a period; "Mai" is the whole word.
            return day + ". " + german_months.at(month) + (month == 4 ? "" : ".");
        case Language::es:
            return day + " " + spanish_months.at(month) + ".";
        case Language::en:
            break;
    }
    return english_months.at(month) + (" " + day);
}

// Reads the date as local time in the process's zone and writes the same instant in UTC. With
// Europe/Berlin, 15 January at 23:59 becomes "2026-01-15T22:59:59Z", and in July it would be
// 21:59:59.
std::string utc_timestamp(const When& when) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, while chrono counts months from 1.
    local.tm_year = static_cast<int>(when.date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(when.date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(when.date.day()));
    local.tm_hour = when.minute_of_day / 60;
    local.tm_min = when.minute_of_day % 60;
    // A due time of 23:59 stands for the end of the day, so it gets 59 seconds; other times get 0.
    local.tm_sec = when.minute_of_day == 23 * 60 + 59 ? 59 : 0;
    local.tm_isdst = -1;  // whatever the zone's rules say for that day
    const std::time_t instant = std::mktime(&local);
    std::tm utc{};
    if (instant == static_cast<std::time_t>(-1) || gmtime_r(&instant, &utc) == nullptr) {
        throw std::runtime_error("no such local time: " + std::to_string(local.tm_year + 1900) +
                                 "-" + std::to_string(local.tm_mon + 1) + "-" +
                                 std::to_string(local.tm_mday));
    }
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Goes through local_now so that the date and the time of day follow the same zone.
chr::year_month_day local_today() {
    return local_now().date;
}

// Seconds are dropped, so comparisons with a due time work in whole minutes.
When local_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return When{chr::year_month_day(chr::year(local.tm_year + 1900),
                                    chr::month(static_cast<unsigned>(local.tm_mon + 1)),
                                    chr::day(static_cast<unsigned>(local.tm_mday))),
                local.tm_hour * 60 + local.tm_min};
}

// The failure to open is thrown outside the try, as its message already holds the path; everything
// thrown inside, by the JSON parser or the checks, gets the path put in front.
Scenario load_scenario(const std::string& path, chr::year_month_day today, bool next_week) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot open scenario file " + path);
    }
    try {
        const json j = json::parse(in);
        // week_after works on the JSON before any date is resolved, so its result passes the same
        // checks as a file's own content.
        return parse_scenario(next_week ? week_after(j) : j, today);
    } catch (const std::exception& e) {
        throw std::runtime_error("scenario file " + path + ": " + e.what());
    }
}

// Optional keys fall back to a default given here or, where the struct's own field is passed as
// the fallback, to the struct's. "courses" is the one key required at the top level.
Scenario parse_scenario(const json& j, chr::year_month_day today) {
    Scenario s;
    s.user = j.value("user", s.user);
    s.password = j.value("password", s.password);
    s.user_id = j.value("user_id", s.user_id);
    if (s.user_id <= 0) {
        throw std::runtime_error("user_id must be a positive number");
    }
    s.auto_sign_in_ms = j.value("auto_sign_in_ms", 0);
    s.loading_page = j.value("loading_page", false);
    // With a literal as the fallback, value returns a std::string, so the comparisons below
    // compare text, not pointers.
    const auto drawing = j.value("drawing", "2026");
    if (drawing == "2026") {
        s.drawing = Drawing::lms2026;
    } else if (drawing == "older") {
        s.drawing = Drawing::older;
    } else {
        throw std::runtime_error("drawing \"" + drawing + "\" is not 2026 or older");
    }
    const auto navigation = j.value("navigation", "classic");
    if (navigation != "classic" && navigation != "side") {
        throw std::runtime_error("navigation \"" + navigation + "\" is not classic or side");
    }
    s.side_navigation = navigation == "side";
    const auto screen_reader = j.value("screen_reader", "clipped");
    if (screen_reader != "clipped" && screen_reader != "off_screen") {
        throw std::runtime_error("screen_reader \"" + screen_reader +
                                 "\" is not clipped or off_screen");
    }
    s.screen_reader = screen_reader == "off_screen" ? Scenario::ScreenReaderText::off_screen
                                                    : Scenario::ScreenReaderText::clipped;
    const auto language = j.value("language", "en");
    const auto spoken = language_named(language);
    if (!spoken) {
        throw std::runtime_error("language \"" + language + "\" is not en, de or es");
    }
    s.language = *spoken;
    // Only stored here. The dates below depend on the today passed in, so the zone must already be
    // in use when the caller works that out.
    s.time_zone = j.value("timezone", "");
    // Needs both settings, so it follows them; "older" together with "side" is refused instead of
    // one giving way.
    if (s.side_navigation && s.drawing == Drawing::older) {
        throw std::runtime_error("the side navigation is drawn by the 2026 LMS only");
    }
    // A default for the whole scenario, which a course can override with its own grades_ms. With
    // neither given it is 1000.
    const int grades_ms = j.value("grades_ms", 1000);
    for (const auto& jc : j.at("courses")) {
        Course c;
        c.id = jc.at("id").get<int>();
        c.name = jc.at("name").get<std::string>();
        c.nickname = jc.value("nickname", "");
        c.term = jc.at("term").get<std::string>();
        c.list = jc.value("list", c.list);
        if (c.list != "current" && c.list != "past" && c.list != "future") {
            throw std::runtime_error("course " + c.name + ": list must be current, past or future");
        }
        c.enrolled_as = jc.value("enrolled_as", c.enrolled_as);
        c.published = jc.value("published", true);
        // Follows published unless stated, so published has to be read first. A scenario can still
        // have an unpublished course that opens, or a published one that does not.
        c.can_open = jc.value("can_open", c.published);
        c.favorite = jc.value("favorite", false);
        c.assignments_tab = jc.value("assignments_tab", true);
        c.grades_ms = jc.value("grades_ms", grades_ms);
        const auto api = jc.value("api", "normal");
        if (api == "normal") {
            c.api = Course::Api::normal;
        } else if (api == "unauthorized") {
            c.api = Course::Api::unauthorized;
        } else if (api == "not_found") {
            c.api = Course::Api::not_found;
        } else if (api == "not_json") {
            c.api = Course::Api::not_json;
        } else if (api == "missing") {
            c.api = Course::Api::missing;
        } else if (api == "rate_limited") {
            c.api = Course::Api::rate_limited;
        } else {
            throw std::runtime_error("course " + c.name + ": api \"" + api +
                                     "\" is not normal, unauthorized, not_found, not_json, "
                                     "missing or rate_limited");
        }
        c.grading_periods = jc.value("grading_periods", std::vector<std::string>{});
        c.chosen_period = jc.value("chosen_period", 0);
        c.period_redraw_ms = jc.value("period_redraw_ms", c.period_redraw_ms);
        // Accepts 0 up to the number of periods: with two periods 0, 1 and 2 pass and 3 fails, and
        // with none only the default 0 is left.
        if (c.chosen_period < 0 || c.chosen_period > static_cast<int>(c.grading_periods.size())) {
            throw std::runtime_error("course " + c.name + ": chosen_period " +
                                     std::to_string(c.chosen_period) +
                                     " is not one of its grading_periods");
        }
        c.lms_leaves_after = jc.value("lms_leaves_after", false);
        c.never_finishes = jc.value("never_finishes", "");
        // Empty means that the setting is not used; other than that only the two words are taken.
        if (!c.never_finishes.empty() && c.never_finishes != "course" &&
            c.never_finishes != "assignments") {
            throw std::runtime_error("course " + c.name + ": never_finishes \"" + c.never_finishes +
                                     "\" is not course or assignments");
        }
        // A course may have no groups at all, but a group that is listed needs its id, name and
        // assignments, even if that last list is empty.
        for (const auto& jg : jc.value("groups", json::array())) {
            AssignmentGroup g;
            g.id = jg.at("id").get<int>();
            g.name = jg.at("name").get<std::string>();
            for (const auto& ja : jg.at("assignments")) {
                g.assignments.push_back(parse_assignment(ja, today));
            }
            c.groups.push_back(std::move(g));
        }
        s.courses.push_back(std::move(c));
    }
    return s;
}

// Reads the one key and none of the rest, so a caller can learn the zone before it has a today to
// give to parse_scenario. A file without the key gives an empty string.
std::string scenario_time_zone(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot open scenario file " + path);
    }
    try {
        return json::parse(in).value("timezone", "");
    } catch (const std::exception& e) {
        throw std::runtime_error("scenario file " + path + ": " + e.what());
    }
}

// Changes TZ for the whole process and has the C library read it again, so every later local time
// follows the new zone. It throws before changing anything when the zone is not found.
void use_time_zone(const std::string& zone) {
    // The C library takes a zone it does not know for UTC, silently.
    const char* dir = std::getenv("TZDIR");
    // TZDIR names another directory of zone data, as it does for the C library; unset or empty
    // means the usual place.
    const std::filesystem::path data = dir != nullptr && *dir != 0 ? dir : "/usr/share/zoneinfo";
    // The name must lead to a regular file below the data directory: "Europe/Berlin" does, while
    // "Europe" is a directory. A leading slash is refused because joining an absolute path would
    // drop the data directory.
    if (zone.empty() || zone.front() == '/' || zone.find("..") != std::string::npos ||
        !std::filesystem::is_regular_file(data / zone)) {
        throw std::runtime_error("time zone \"" + zone + "\" is not in " + data.string() +
                                 " (an IANA name such as Europe/Berlin; package tzdata)");
    }
    ::setenv("TZ", zone.c_str(), 1);
    ::tzset();
}

// Tries TZ, then the target of /etc/localtime, then the first line of /etc/timezone, and takes the
// first that gives a name.
std::string local_time_zone() {
    const auto after_zoneinfo = [](std::string path) {
        const auto at = path.find("zoneinfo/");
        // 9 is the length of "zoneinfo/", so "/usr/share/zoneinfo/Europe/Berlin" becomes
        // "Europe/Berlin". A text without that part is returned whole.
        return at == std::string::npos ? path : path.substr(at + 9);
    };
    if (const char* tz = std::getenv("TZ"); tz != nullptr && *tz != 0) {
        // POSIX allows a colon in front of the value of TZ; it is not part of the name.
        return after_zoneinfo(tz[0] == ':' ? tz + 1 : tz);
    }
    std::error_code failed;
    // With the error code the call does not throw when /etc/localtime is absent or a plain copy
    // instead of a link; the search then goes on to /etc/timezone.
    const auto target = std::filesystem::read_symlink("/etc/localtime", failed);
    if (!failed && target.string().find("zoneinfo/") != std::string::npos) {
        return after_zoneinfo(target.string());
    }
    std::ifstream named("/etc/timezone");
    std::string zone;
    if (std::getline(named, zone) && !zone.empty()) {
        return zone;
    }
    return "UTC";
}

}  // namespace tidewren::site
