// The demo site's dates: as its pages write them in each language, and as its
// JSON interface writes them, in UTC from the student's time zone; and the
// scenario's graded discussions in checkpoints and peer reviews.
#include "site_model.h"
#include "site_next_week.h"

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace tidewren::site {
namespace {

namespace chr = std::chrono;

// The time of day is kept as minutes since midnight, so 23:59 becomes 23 * 60 + 59 = 1439. Nothing
// here checks the date or the ranges, so a row must give a real calendar day, an hour from 0 to 23
// and a minute from 0 to 59.
When at(int year, unsigned month, unsigned day, int hour, int minute) {
    return When{chr::year(year) / chr::month(month) / chr::day(day), hour * 60 + minute};
}

TEST(SiteDates, PagesWriteDatesAsTheLmsDoesInEachLanguage) {
    struct Case {
        Language language;
        When when;
        const char* text;
    };
    // English uses the 12-hour clock and drops the minutes on the full hour: 9:00 is "9am",
    // midnight "12am", 12:05 "12:05pm". German and Spanish keep the minutes and write the hour
    // without a leading zero, as in "0:30". Against the current year 2026 passed below, both a
    // later year (2027) and an earlier one (2025) must be written out.
    const Case cases[] = {
        {Language::en, at(2026, 12, 12, 23, 59), "Dec 12 at 11:59pm"},
        {Language::en, at(2027, 1, 10, 9, 0), "Jan 10, 2027 at 9am"},
        {Language::en, at(2026, 3, 5, 0, 0), "Mar 5 at 12am"},
        {Language::en, at(2026, 7, 4, 12, 5), "Jul 4 at 12:05pm"},
        {Language::de, at(2026, 12, 12, 23, 59), "am 12 Dez um 23:59"},
        {Language::de, at(2027, 1, 10, 9, 0), "am 10 Jan, 2027 um 9:00"},
        {Language::de, at(2026, 3, 5, 0, 30), "am 5 Mär um 0:30"},
        {Language::de, at(2026, 5, 1, 12, 5), "am 1 Mai um 12:05"},
        {Language::de, at(2025, 10, 31, 0, 0), "am 31 Okt, 2025 um 0:00"},
        {Language::es, at(2026, 12, 12, 23, 59), "12 dic a las 23:59"},
        {Language::es, at(2027, 1, 10, 9, 0), "10 ene 2027 a las 9:00"},
        {Language::es, at(2026, 8, 5, 0, 30), "5 ago a las 0:30"},
    };
    for (const Case& c : cases) {
        // The current year is a fixed argument, so the expected texts hold in whatever year the
        // test runs. The language code tells which language's rules failed.
        EXPECT_EQ(lms_date_text(c.when, chr::year(2026), c.language), c.text)
            << language_code(c.language);
    }
}

// The instant of a local due time, in the zone the site runs in: a wrong zone,
// or daylight saving time missed, moves it by hours and often to another day.
TEST(SiteDates, InterfaceWritesLocalDueTimesInUtc) {
    struct Case {
        const char* zone;
        When when;
        const char* utc;
    };
    // Denver is seven hours behind UTC in December, so 23:59:59 on the 12th is 06:59:59 on the
    // 13th. Kiritimati is fourteen hours ahead, which puts 0:30 on the 12th back to 10:30 on the
    // 11th. The two Berlin rows differ by daylight saving time: two hours are taken off in July,
    // one in January, and the January row also falls back into the year before.
    const Case cases[] = {
        // 23:59 is the minute's last second, as the LMS stores it.
        {"America/Denver", at(2026, 12, 12, 23, 59), "2026-12-13T06:59:59Z"},
        {"Pacific/Kiritimati", at(2026, 12, 12, 0, 30), "2026-12-11T10:30:00Z"},
        {"Pacific/Kiritimati", at(2026, 12, 12, 23, 59), "2026-12-12T09:59:59Z"},
        {"America/Mexico_City", at(2026, 12, 12, 23, 59), "2026-12-13T05:59:59Z"},
        {"Europe/Berlin", at(2026, 7, 1, 0, 30), "2026-06-30T22:30:00Z"},
        {"Europe/Berlin", at(2026, 1, 1, 0, 30), "2025-12-31T23:30:00Z"},
    };
    for (const Case& c : cases) {
        // The zone belongs to the whole process and is not put back afterwards, so each case must
        // set its own before it converts. A test added later that depends on the local zone has to
        // do the same.
        use_time_zone(c.zone);
        // Checks that the zone was really taken up, so that a wrong timestamp on the next line
        // points to the conversion and not to the setup.
        EXPECT_EQ(local_time_zone(), c.zone);
        EXPECT_EQ(utc_timestamp(c.when), c.utc) << c.zone;
    }
}

// The C library commonly reads an unknown TZ as UTC without any error, which would shift due times
// by hours unnoticed. Hence the demand for an exception, both for a name that merely looks like a
// zone and for a relative path.
TEST(SiteDates, AZoneTheSystemDoesNotKnowIsRefused) {
    EXPECT_THROW(use_time_zone("Mars/Olympus_Mons"), std::runtime_error);
    EXPECT_THROW(use_time_zone("../../etc/passwd"), std::runtime_error);
}

TEST(SiteDates, CheckpointRowsShowMonthAndDayOnly) {
    struct Case {
        Language language;
        chr::year_month_day date;
        const char* text;
    };
    // German puts a point after the day and after a shortened month, but "Mai" is the whole word
    // and takes none. Spanish has the point here although its long form, "12 dic a las 23:59",
    // does not.
    const Case cases[] = {
        {Language::en, chr::year(2026) / 9 / 5, "Sep 5"},
        // No year, even for another year's date.
        {Language::en, chr::year(2027) / 1 / 10, "Jan 10"},
        {Language::de, chr::year(2026) / 9 / 5, "5. Sep."},
        {Language::de, chr::year(2026) / 3 / 10, "10. Mär."},
        {Language::de, chr::year(2026) / 5 / 1, "1. Mai"},
        {Language::es, chr::year(2026) / 9 / 5, "5 sep."},
        {Language::es, chr::year(2026) / 12 / 31, "31 dic."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lms_short_date_text(c.date, c.language), c.text) << c.text;
    }
}

using nlohmann::json;

// A fixed day keeps the relative dates below predictable: {"days", 3} is September 4, {"days", 6}
// is September 7 and {"days", 12} is September 13.
constexpr chr::year_month_day today = chr::year(2026) / 9 / 1;

// A scenario of one course whose one group holds `assignments`.
json scenario_of(const json& assignments) {
    // The lists of one element are built with json::array because bare braces around a single json
    // value can be read as the value itself instead of an array holding it.
    const json group = {{"id", 2}, {"name", "Assignments"}, {"assignments", assignments}};
    const json course = {{"id", 1},
                         {"name", "Biology 110"},
                         {"term", "Fall 2026"},
                         {"groups", json::array({group})}};
    return {{"courses", json::array({course})}};
}

// The replies come first on purpose, to show that parsing puts the topic in front. One date is the
// student's own and the other the checkpoint's, so both ways of giving a date are read. The entry
// names no kind, due date or points of its own; the refusal cases further down start from this
// accepted entry and spoil it.
const json week_3 = {
    {"id", 10},
    {"name", "Week 3 Discussion"},
    {"checkpoints", json::array({{{"tag", "reply_to_entry"},
                                  {"student_due", {{"days", 6}, {"time", "23:59"}}},
                                  {"points", 5},
                                  {"required_replies", 2}},
                                 {{"tag", "reply_to_topic"},
                                  {"due", {{"days", 3}, {"time", "12:00"}}},
                                  {"points", 4},
                                  {"score", "submitted"}}})}};

TEST(SiteScenario, ADiscussionInCheckpointsHasTheirDatesAndPointsAndNoneOfItsOwn) {
    const Scenario s = parse_scenario(scenario_of(json::array({week_3})), today);
    const Assignment& a = s.courses.at(0).groups.at(0).assignments.at(0);
    // The JSON gives no kind, so it has to follow from the checkpoints.
    EXPECT_EQ(a.kind, Assignment::Kind::discussion);
    EXPECT_TRUE(a.due.empty());
    // The assignment's points are the sum of its checkpoints', 5 + 4, although the file gives it
    // none. An empty optional would compare unequal and fail here too.
    EXPECT_EQ(a.points, 9.0);
    EXPECT_EQ(score_item(a), ScoreItem::none);
    // ASSERT ends the test on a wrong count, before the two elements are indexed.
    ASSERT_EQ(a.checkpoints.size(), 2u);
    const Checkpoint& topic = a.checkpoints[0];
    const Checkpoint& replies = a.checkpoints[1];
    EXPECT_EQ(topic.tag, Checkpoint::Tag::reply_to_topic);  // first, though written second
    EXPECT_EQ(topic.score, "submitted");
    EXPECT_EQ(replies.required_replies, 2);
    // With no date of the checkpoint's own, students_due() below has to fall back on the
    // override's.
    EXPECT_FALSE(replies.due);
    // A year_month_day cannot have days added to it, so the sum goes through sys_days and is
    // converted back. This is plain calendar counting; no time zone plays a part.
    const When in_3_days{chr::sys_days(today) + chr::days(3), 12 * 60};
    const When in_6_days{chr::sys_days(today) + chr::days(6), 23 * 60 + 59};
    EXPECT_EQ(replies.students_due(), in_6_days);
    // The topic's September 4 at noon comes before the replies' September 7, so the earliest date
    // is the one in `due`, not the override's.
    EXPECT_EQ(first_due(a), in_3_days);
}

TEST(SiteScenario, PeerReviewsAreReadWithTheirClassmateOrTheirOwnDueDate) {
    // The words "anonymous" and "not_available" are reserved values of "reviewee"; "Jordan Rivera"
    // is taken as a classmate's name. The id stays with the review even when the reviewee is not
    // available.
    const json annotated = {
        {"id", 11},
        {"name", "Annotated Bibliography"},
        {"due", {{"days", 8}}},
        {"points", 20},
        {"peer_reviews", json::array({{{"reviewee", "Jordan Rivera"}, {"reviewee_id", 1002}},
                                      {{"reviewee", "anonymous"}, {"reviewee_id", 1003}},
                                      {{"reviewee", "not_available"}, {"reviewee_id", 1004}}})}};
    const json graded = {
        {"id", 12},
        {"name", "Lab Report Review"},
        {"points", 10},
        {"peer_review_grading", {{"due", {{"days", 12}}}, {"points", 3}, {"count", 2}}}};
    const Scenario s = parse_scenario(scenario_of(json::array({annotated, graded})), today);
    const auto& assignments = s.courses.at(0).groups.at(0).assignments;
    const auto& reviews = assignments.at(0).peer_reviews;
    ASSERT_EQ(reviews.size(), 3u);
    EXPECT_EQ(reviews[0].reviewee, PeerReview::Reviewee::named);
    EXPECT_EQ(reviews[0].name, "Jordan Rivera");
    EXPECT_EQ(reviews[1].reviewee, PeerReview::Reviewee::anonymous);
    EXPECT_EQ(reviews[2].reviewee, PeerReview::Reviewee::not_available);
    EXPECT_EQ(reviews[2].reviewee_id, 1004);
    const auto& grading = assignments.at(1).peer_review_grading;
    ASSERT_TRUE(grading);
    // Only the date is compared, as the JSON gives no time of day for it.
    EXPECT_EQ(grading->due.date, chr::sys_days(today) + chr::days(12));
    EXPECT_EQ(grading->points, 3.0);
    EXPECT_EQ(grading->count, 2);
}

// By date, a discussion goes where its most pressing checkpoint would; a
// checkpoint is missing when past its date, worth points and not handed in.
TEST(SiteScenario, ADiscussionGoesWhereItsMostPressingCheckpointWould) {
    // Against noon on September 1, `past` is August 31 at 23:59 and `later` is September 3 at
    // 23:59.
    const When now{today, 12 * 60};
    const When past{chr::sys_days(today) - chr::days(1), 23 * 60 + 59};
    const When later{chr::sys_days(today) + chr::days(2), 23 * 60 + 59};
    using Tag = Checkpoint::Tag;
    const auto checkpoint = [](Tag tag, std::optional<When> due, std::optional<When> student_due,
                               double points, const char* score) {
        // The `missing` flag stays unset, as if no teacher had touched it, so missing() must
        // decide from date, points and score alone.
        Checkpoint c;
        c.tag = tag;
        c.due = due;
        c.student_due = student_due;
        c.points = points;
        c.score = score;
        return c;
    };
    const auto topic = [&](std::optional<When> due, double points, const char* score) {
        return checkpoint(Tag::reply_to_topic, due, std::nullopt, points, score);
    };
    const auto replies = [&](std::optional<When> due, std::optional<When> student_due,
                             double points, const char* score) {
        return checkpoint(Tag::reply_to_entry, due, student_due, points, score);
    };
    const std::nullopt_t none = std::nullopt;
    struct Case {
        const char* name;
        Checkpoint topic;
        Checkpoint replies;
        Bucket bucket;
        bool topic_missing;
    };
    // The expected bucket is the more pressing of the two checkpoints'. A topic past but handed in
    // counts as past, so replies still to come make the discussion upcoming; an undated checkpoint
    // likewise outranks a graded past one. In the last row nothing was handed in, yet with 0
    // points nothing is expected, so it is past and not overdue.
    const Case cases[] = {
        {"topic past, nothing handed in", topic(past, 5, "-"), replies(later, none, 5, "-"),
         Bucket::overdue, true},
        {"topic past, handed in", topic(past, 5, "submitted"), replies(later, none, 5, "-"),
         Bucket::upcoming, false},
        {"the student's own date to come", topic(none, 5, "-"), replies(none, later, 5, "-"),
         Bucket::upcoming, false},
        {"no dates", topic(none, 5, "-"), replies(none, none, 5, "-"), Bucket::undated, false},
        {"one undated, one past and graded", topic(none, 5, "-"), replies(past, none, 5, "4"),
         Bucket::undated, false},
        {"both past, graded and excused", topic(past, 5, "5"), replies(none, past, 5, "excused"),
         Bucket::past, false},
        {"topic past, worth nothing", topic(past, 0, "-"), replies(past, none, 0, "-"),
         Bucket::past, false},
    };
    for (const Case& c : cases) {
        Assignment a;
        a.kind = Assignment::Kind::discussion;
        a.checkpoints = {c.topic, c.replies};
        EXPECT_EQ(bucket_of(a, now), c.bucket) << c.name;
        EXPECT_EQ(missing(c.topic, now), c.topic_missing) << c.name;
    }
}

TEST(SiteScenario, NonsenseInCheckpointsAndPeerReviewsIsRefusedWithTheFaultNamed) {
    // The assignment is taken by value, so week_3 and essay stay unchanged from row to row. The
    // key is added or, if present, replaced, and calls can be nested to set two keys.
    const auto with = [](json assignment, const char* key, json value) {
        assignment[key] = std::move(value);
        return assignment;
    };
    // Keys in the patch override the defaults or are added to them; an empty object leaves a plain
    // topic worth 5 points.
    const auto checkpoint = [](json patch) {
        json topic = {{"tag", "reply_to_topic"}, {"points", 5}};
        topic.update(patch);
        return topic;
    };
    const json replies = {{"tag", "reply_to_entry"}, {"points", 5}};
    const json essay = {{"id", 20}, {"name", "Essay"}, {"due", {{"days", 2}}}, {"points", 10}};
    struct Case {
        const char* name;
        json assignment;
        const char* fault;  // a part of the message
    };
    const Case cases[] = {
        {"unknown tag",
         with(week_3, "checkpoints", json::array({checkpoint({{"tag", "reply"}}), replies})),
         "tag \"reply\" is not reply_to_topic or reply_to_entry"},
        {"one checkpoint", with(week_3, "checkpoints", json::array({replies})),
         "checkpoints must be two, one reply_to_topic and one reply_to_entry"},
        {"two topics",
         with(week_3, "checkpoints",
              json::array({checkpoint(json::object()), checkpoint(json::object())})),
         "checkpoints must be two"},
        {"both dates",
         with(week_3, "checkpoints",
              json::array(
                  {checkpoint({{"due", {{"days", 1}}}, {"student_due", {{"days", 2}}}}), replies})),
         "not both"},
        {"a due date of its own", with(week_3, "due", {{"days", 1}}), "has no \"due\" of its own"},
        {"points of its own", with(week_3, "points", 10), "has no \"points\" of its own"},
        {"a quiz", with(week_3, "kind", "quiz"), "only a discussion has checkpoints"},
        {"replies required of the topic",
         with(week_3, "checkpoints", json::array({checkpoint({{"required_replies", 2}}), replies})),
         "required_replies belongs to reply_to_entry"},
        {"no replies required",
         with(week_3, "checkpoints",
              json::array({checkpoint(json::object()), with(replies, "required_replies", 0)})),
         "required_replies must be 1 or more"},
        {"a checkpoint's score",
         with(week_3, "checkpoints", json::array({checkpoint({{"score", "done"}}), replies})),
         "score \"done\" is not a number"},
        {"a checkpoint without points",
         with(week_3, "checkpoints", json::array({{{"tag", "reply_to_topic"}}, replies})),
         "points"},
        {"no reviewee",
         with(essay, "peer_reviews", json::array({{{"reviewee", ""}, {"reviewee_id", 1}}})),
         "a peer review's reviewee is a classmate's name"},
        {"no reviewee id", with(essay, "peer_reviews", json::array({{{"reviewee", "Sam"}}})),
         "reviewee_id"},
        {"both kinds of peer review",
         with(with(essay, "peer_reviews", json::array({{{"reviewee", "Sam"}, {"reviewee_id", 1}}})),
              "peer_review_grading", {{"due", {{"days", 3}}}, {"points", 3}, {"count", 2}}),
         "give it or peer_reviews, not both"},
        {"no reviews to grade",
         with(essay, "peer_review_grading", {{"due", {{"days", 3}}}, {"points", 3}, {"count", 0}}),
         "a count of 1 or more"},
        {"peer reviews of a discussion in checkpoints",
         with(week_3, "peer_reviews", json::array({{{"reviewee", "Sam"}, {"reviewee_id", 1}}})),
         "a discussion in checkpoints has no peer reviews"},
    };
    for (const Case& c : cases) {
        // Only std::runtime_error is caught. The JSON library's own exceptions do not derive from
        // it, so a fault reported by one of them would leave the loop and fail the test.
        try {
            parse_scenario(scenario_of(json::array({c.assignment})), today);
            ADD_FAILURE() << c.name << ": was taken";
        } catch (const std::runtime_error& e) {
            // Looks for a part of the message, so the words around it may change freely, but
            // rewording the fault itself means changing the table too.
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos)
                << c.name << ": " << e.what();
        }
    }
}

// The site a week later: what "next_week" changes, adds and takes off, and
// nothing else; an id it names that the scenario lacks is refused.
TEST(NextWeek, ChangesAddsAndTakesOffAssignmentsById) {
    const nlohmann::json scenario = nlohmann::json::parse(R"({
      "courses": [{"id": 1, "name": "Bio", "term": "Fall", "groups": [
        {"id": 11, "name": "A", "assignments": [
          {"id": 101, "name": "Essay", "due": {"days": 2}, "points": 10},
          {"id": 102, "name": "Lab", "points": 10, "score": "submitted"},
          {"id": 103, "name": "Poster", "points": 5}]}]}],
      "next_week": {"changed": {"101": {"due": {"days": 4}}, "102": {"score": 9}},
                    "added": {"11": [{"id": 104, "name": "Form", "points": 2}]},
                    "removed": [103]}})");
    // The essay's due date is replaced, the lab's score turns from a string into a number, the
    // poster goes and the form is appended to group 11.
    const nlohmann::json later = week_after(scenario);
    EXPECT_FALSE(later.contains("next_week"));
    // The comparison covers whole objects, so names and points that the change does not mention
    // must survive. Array order counts, while the order of keys within an object does not.
    EXPECT_EQ(later["courses"][0]["groups"][0]["assignments"], nlohmann::json::parse(R"([
        {"id": 101, "name": "Essay", "due": {"days": 4}, "points": 10},
        {"id": 102, "name": "Lab", "points": 10, "score": 9},
        {"id": 104, "name": "Form", "points": 2}])"));

    nlohmann::json unknown = scenario;
    // The braces make an array of one id. The rest of "next_week" still names existing ids, so 999
    // alone must cause the refusal.
    unknown["next_week"]["removed"] = {999};
    EXPECT_THROW(week_after(unknown), std::runtime_error);
    // A scenario with no "next_week" at all is refused as well, not returned unchanged.
    unknown.erase("next_week");
    EXPECT_THROW(week_after(unknown), std::runtime_error);
}

}  // namespace
}  // namespace tidewren::site
