// One assignment of the Assignments page made into a row of the file.
#include "lms/row.h"

#include "ascii.h"
#include "context.h"
#include "days_left.h"
#include "sentences.h"
#include "text.h"

namespace tidewren::lms {
namespace {

using text::quoted;
namespace say = sentences;

// Whether `line` is a row's due line: the due label, in whatever language,
// then the date the due item shows. English pages' label is known by its word.
bool is_due_line(const std::string& line, const std::string& due_shown) {
    if (text::first_word(line) == "Due") {
        return true;
    }
    const std::string date = text::trimmed(due_shown);
    const std::string shown = text::trimmed(line);
    return !date.empty() && shown.size() > date.size() && shown.ends_with(date) &&
           is_space(shown[shown.size() - date.size() - 1]);
}

// "en", "en-GB", ...: pages whose due text the English reading understands.
bool is_english(const std::string& language) {
    const std::string code = lower(language);
    return code == "en" || code.starts_with("en-");
}

// Days left for a row, from the LMS's record of its due date (`known`, what the
// record says of the row's assignment, if anything), else from an English
// page's due text, counted from `today`; nullopt, with the reason, when
// neither tells.
struct DaysLeft {
    std::optional<int> days;
    std::string due_at;  // the instant the record gave, where it gave one
    Said unknown_because;
};
DaysLeft days_left_of(const std::string& due_text, const RecordedAssignment* known,
                      const CourseRecord& record, std::chrono::year_month_day today) {
    Said unknown_because = record.failure;
    std::string due_at;
    if (unknown_because.empty()) {
        if (known != nullptr) {
            due_at = known->due.due_at;
        }
        if (known == nullptr) {
            unknown_because = say::not_in_record;
        } else if (known->due.day) {
            return {days_until(*known->due.day, today), due_at, {}};
        } else if (!known->due.problem.empty()) {
            unknown_because = known->due.problem;
        } else {
            unknown_because = say::no_date_in_record;
        }
    }
    if (is_english(record.language)) {
        return {get_days_left(due_text, today), due_at, {}};
    }
    return {std::nullopt, due_at, unknown_because};
}

}  // namespace

std::string ElementRow::text() {
    return in_context({say::reading, {position_}}, [&] { return driver_.text(hw_); });
}

std::optional<std::string> ElementRow::link_href(const std::string& name, const Said& which) {
    const Element link =
        find_or_explain({say::no_link_with_name, {which}}, {say::looking_for_link_of, {which}},
                        [&] { return driver_.find_element(hw_, By::link_text, name); });
    return in_context({say::reading_link_of, {which}},
                      [&] { return driver_.property(link, "href"); });
}

std::optional<std::string> ElementRow::due_text(const Said& which) {
    const std::vector<Element> due = in_context({say::looking_for_due_date_of, {which}}, [&] {
        return driver_.find_elements(hw_, By::css_selector, due_date);
    });
    if (due.empty()) {
        return std::nullopt;
    }
    return in_context({say::reading_due_date_of, {which}}, [&] { return driver_.text(due[0]); });
}

std::optional<std::string> ScriptRow::link_href(const std::string&, const Said& which) {
    if (!parts_.link_href) {
        throw NoSuchElementError("no such element", Said(say::no_link_with_name, {which}));
    }
    return parts_.link_href;
}

ReadRow read_row(std::size_t k, RowSource& source, const std::optional<std::string>& course_name,
                 const CourseRecord& record, std::chrono::year_month_day today) {
    const Said position(say::assignment_by_place, {Said::ordinal(k + 1)});
    const std::string shown = source.text();
    if (shown.empty()) {
        // Hidden by the page's own filters (its search box, say): nothing to read.
        return {};
    }
    const std::vector<std::string> lines = text::split_lines(shown);
    const std::string& assignment_name = lines[0];
    if (lines.size() < 2) {
        throw Error(Said(say::single_line_row, {position, quoted(assignment_name)}));
    }
    const Said which(say::assignment_named, {quoted(assignment_name)});

    std::string points = lines[lines.size() - 2];
    if (text::first_word(points).empty()) {
        throw Error(
            Said(say::blank_points_line, {which, position, std::to_string(lines.size() - 1)}));
    }

    // The address as the browser resolves it, so that it opens as it stands.
    // An anchor's href property is empty exactly when it has no href attribute
    // (an empty attribute resolves to the page's own address), so one read
    // tells both.
    std::optional<std::string> assignment_link = source.link_href(assignment_name, which);
    if (assignment_link && assignment_link->empty()) {
        assignment_link.reset();
    }

    // Undated: no due item, or one that shows no date (several dates hide
    // theirs behind a "Multiple Dates" link).
    const std::optional<std::string> due = source.due_text(which);
    const RecordedAssignment* const recorded = recorded_at(record, assignment_link);
    ReadRow read;
    std::string due_shown;
    std::optional<int> days_left;
    std::string due_at;
    if (due && !text::trimmed(*due).empty()) {
        due_shown = *due;
        const DaysLeft left = in_context({say::due_date_of, {which}}, [&] {
            return days_left_of(due_shown, recorded, record, today);
        });
        days_left = left.days;
        due_at = left.due_at;
        read.unknown_because = left.unknown_because;
    }
    // A row without a score ends with its due line.
    if (is_due_line(points, due_shown)) {
        points = "None";
    }

    read.row = AssignmentRow{assignment_name,
                             due_shown,
                             days_left,
                             points,
                             course_name,
                             assignment_link,
                             recorded != nullptr ? recorded->status : std::string(),
                             due_at};
    return read;
}

}  // namespace tidewren::lms
