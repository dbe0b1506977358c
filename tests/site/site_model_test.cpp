// The demo site's dates: as its pages write them in each language, and as its
// JSON interface writes them, in UTC from the student's time zone.
#include "site_model.h"
#include "site_next_week.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace tidewren::site {
namespace {

namespace chr = std::chrono;

When at(int year, unsigned month, unsigned day, int hour, int minute) {
    return When{chr::year(year) / chr::month(month) / chr::day(day), hour * 60 + minute};
}

TEST(SiteDates, PagesWriteDatesAsTheLmsDoesInEachLanguage) {
    struct Case {
        Language language;
        When when;
        const char* text;
    };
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
        use_time_zone(c.zone);
        EXPECT_EQ(local_time_zone(), c.zone);
        EXPECT_EQ(utc_timestamp(c.when), c.utc) << c.zone;
    }
}

TEST(SiteDates, AZoneTheSystemDoesNotKnowIsRefused) {
    EXPECT_THROW(use_time_zone("Mars/Olympus_Mons"), std::runtime_error);
    EXPECT_THROW(use_time_zone("../../etc/passwd"), std::runtime_error);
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
    const nlohmann::json later = week_after(scenario);
    EXPECT_FALSE(later.contains("next_week"));
    EXPECT_EQ(later["courses"][0]["groups"][0]["assignments"], nlohmann::json::parse(R"([
        {"id": 101, "name": "Essay", "due": {"days": 4}, "points": 10},
        {"id": 102, "name": "Lab", "points": 10, "score": 9},
        {"id": 104, "name": "Form", "points": 2}])"));

    nlohmann::json unknown = scenario;
    unknown["next_week"]["removed"] = {999};
    EXPECT_THROW(week_after(unknown), std::runtime_error);
    unknown.erase("next_week");
    EXPECT_THROW(week_after(unknown), std::runtime_error);
}

}  // namespace
}  // namespace tidewren::site
