// assignments.csv read back, and the rows a scenario of the demo site makes: what
// the end-to-end tests, on Linux and under Wine, compare.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "site_model.h"

namespace tidewren::test {

namespace chr = std::chrono;

// The records as a spreadsheet shows them: the zero-width space that keeps a cell
// such as "-/10 pts" text is not seen (csv_calc_test checks that it is so).
inline std::vector<std::vector<std::string>> parse_csv(std::string text) {
    const std::string bom = "\xEF\xBB\xBF";
    if (text.rfind(bom, 0) == 0) {
        text.erase(0, bom.size());
    }
    const std::string zero_width_space = "\xE2\x80\x8B";
    const auto shown = [&](std::string field) {
        if (field.rfind(zero_width_space, 0) == 0) {
            field.erase(0, zero_width_space.size());
        }
        return field;
    };
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        any = true;
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.push_back(shown(field));
            field.clear();
        } else if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            record.push_back(shown(field));
            records.push_back(record);
            record.clear();
            field.clear();
            any = false;
        } else {
            field += c;
        }
    }
    if (any) {
        record.push_back(shown(field));
        records.push_back(record);
    }
    return records;
}

// The file's first record.
inline const std::vector<std::string> csv_header = {
    "Assignments", "Due Date", "Days Left", "Points", "Course Name", "Link", "Status"};

// Days from today to the due date. The LMS writes the year of a date outside the
// current one, and the program counts to that year; otherwise the date is this year's.
inline int expected_days_left(const site::When& when, chr::year_month_day today) {
    return static_cast<int>((chr::sys_days(when.date) - chr::sys_days(today)).count());
}

// `offset` days from today at that time of day.
inline site::When day(chr::year_month_day today, int offset, int hour, int minute) {
    return site::When{chr::sys_days(today) + chr::days(offset), hour * 60 + minute};
}

// One row of assignments.csv as the site's scenario makes it.
struct ExpectedRow {
    std::string name;
    std::optional<site::When> due;  // none: undated, or several dates
    std::string points;
    std::string course;
    std::string path;         // the assignment's page on the LMS
    std::string status = {};  // as the LMS records the student's submission
};

// How a scenario's dates come out: written in the site's language, the year
// left out when it is the site's own; Days Left counted from the program's
// today, that of the machine it runs on, to the date the page shows, which is
// the date in the student's time zone.
struct Calendar {
    site::Language language = site::Language::en;
    chr::year_month_day site_today;   // in the scenario's time zone
    chr::year_month_day local_today;  // where the program runs
};

inline std::vector<std::string> record_of(const ExpectedRow& e, const std::string& lms,
                                          const Calendar& calendar) {
    return {e.name,
            e.due ? site::lms_date_text(*e.due, calendar.site_today.year(), calendar.language) : "",
            e.due ? std::to_string(expected_days_left(*e.due, calendar.local_today)) : "",
            e.points,
            e.course,
            lms + e.path,
            e.status};
}

// A site in English on the machine's own time zone.
inline std::vector<std::string> record_of(const ExpectedRow& e, const std::string& lms,
                                          chr::year_month_day today) {
    return record_of(e, lms, Calendar{site::Language::en, today, today});
}

}  // namespace tidewren::test
