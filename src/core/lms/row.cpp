// One assignment of the Assignments page made into a row of the file.
#include "lms/row.h"

#include <algorithm>
#include <sstream>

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

// Days left for a row, from the LMS's record of its due date (`known`; where
// the record has none for the row, `missing` says why), else from the page's
// own date text as `from_page` reads it (nullopt where it cannot), counted
// from `today`; nullopt when neither tells.
struct DaysLeft {
    std::optional<int> days;
    std::string due_at;  // the instant the record gave, where it gave one
    Said record_silent;  // why the record did not tell; empty when it did
};
template <typename FromPage>
DaysLeft days_left_of(const std::string& due_text, const DueDate* known, const Said& missing,
                      const CourseRecord& record, std::chrono::year_month_day today,
                      FromPage&& from_page) {
    Said silent = record.failure;
    std::string due_at;
    if (silent.empty()) {
        if (known == nullptr) {
            silent = missing;
        } else if (known->day) {
            return {days_until(*known->day, today), known->due_at, {}};
        } else {
            due_at = known->due_at;
            silent = known->problem.empty() ? Said(say::no_date_in_record) : known->problem;
        }
    }
    return {from_page(due_text), due_at, silent};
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

namespace {

bool has_digit(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return is_digit(c); });
}

// "5", "2.5": a number of points as the page writes it in English.
std::string number_text(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// A checkpoint of a graded discussion: "Reply To Topic" and its date ("Sep 5",
// or words such as "No Due Date"), everything else from the LMS's record of
// the checkpoint at the same place.
ReadRow read_checkpoint(const std::vector<std::string>& lines, const NestedIn& in,
                        const CourseRecord& record, std::chrono::year_month_day today) {
    const RecordedAssignment* const discussion = recorded_at(record, in.parent.assignment_link);
    const RecordedCheckpoint* const known = discussion != nullptr &&
                                                    discussion->untrusted.empty() &&
                                                    in.place < discussion->checkpoints.size()
                                                ? &discussion->checkpoints[in.place]
                                                : nullptr;
    AssignmentRow row = in.parent;
    row.assignment_name = in.parent.assignment_name + ": " + lines[0];
    row.due_date = lines.size() > 1 && has_digit(lines[1]) ? text::trimmed(lines[1]) : "";
    row.days_left.reset();
    row.due_at.clear();
    row.points = known != nullptr ? points_text(known->points, known->score, known->excused)
                                  : std::string("None");
    if (known != nullptr) {
        row.status = known->status;
    }
    row.event_tag = known != nullptr && !known->tag.empty() ? known->tag
                    : in.place == 0                         ? "reply_to_topic"
                                                            : "reply_to_entry";
    ReadRow read;
    if (!row.due_date.empty()) {
        const Said missing = discussion != nullptr && !discussion->untrusted.empty()
                                 ? discussion->untrusted
                                 : Said(say::not_in_record);
        // Else the page's month and day, in the year nearest today.
        const DaysLeft left = days_left_of(
            row.due_date, known != nullptr ? &known->due : nullptr, missing, record, today,
            [&](const std::string& text) { return days_to_nearest(text, today); });
        row.days_left = left.days;
        row.due_at = left.due_at;
        read.unknown_because = left.record_silent;
    }
    read.row = std::move(row);
    return read;
}

// The lines of a nested row after its title that are neither its due line
// nor the due item's date again (the copy for screen readers).
std::vector<std::string> other_lines(const std::vector<std::string>& lines,
                                     const std::string& due_shown) {
    std::vector<std::string> rest;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const std::string line = text::trimmed(lines[k]);
        if (!line.empty() && !(!due_shown.empty() && (is_due_line(line, due_shown) ||
                                                      line == text::trimmed(due_shown)))) {
            rest.push_back(line);
        }
    }
    return rest;
}

}  // namespace

std::string points_text(std::optional<double> points, std::optional<double> score, bool excused) {
    if (excused) {
        return "Excused";
    }
    if (!points) {
        return "None";
    }
    return (score ? number_text(*score) : std::string("-")) + "/" + number_text(*points) + " pts";
}

ReadRow read_row(std::size_t k, RowSource& source, const std::optional<std::string>& course_name,
                 const CourseRecord& record, std::chrono::year_month_day today,
                 const std::optional<NestedIn>& nested) {
    const Said position(say::assignment_by_place, {Said::ordinal(k + 1)});
    const std::string shown = source.text();
    if (shown.empty()) {
        // Hidden by the page's own filters (its search box, say): nothing to read.
        return {};
    }
    const std::vector<std::string> lines = text::split_lines(shown);
    if (nested && nested->nesting.kind() == Nesting::Kind::checkpoint) {
        return read_checkpoint(lines, *nested, record, today);
    }
    std::string assignment_name = lines[0];
    const Said which(say::assignment_named, {quoted(assignment_name)});

    // A row that shows its name alone (an ungraded item without a date, say)
    // has no points line; nor has a nested row, whose lines are its own.
    std::string points = lines.size() > 1 && !nested ? lines[lines.size() - 2] : "None";
    if (text::first_word(points).empty()) {
        throw Error(
            Said(say::blank_points_line, {which, position, std::to_string(lines.size() - 1)}));
    }

    // The address as the browser resolves it, so that it opens as it stands.
    // An anchor's href property is empty exactly when it has no href attribute
    // (an empty attribute resolves to the page's own address), so one read
    // tells both. A nested row without a link of its own opens its assignment.
    std::optional<std::string> assignment_link;
    try {
        assignment_link = source.link_href(assignment_name, which);
    } catch (const NoSuchElementError&) {
        if (!nested) {
            throw;
        }
        assignment_link = nested->parent.assignment_link;
    }
    if (assignment_link && assignment_link->empty()) {
        assignment_link.reset();
    }

    // What the record says of the row; for a nested row, only what it says of
    // the row's own address, not of its assignment's (a review's address is
    // its assignment's with the classmate in its query).
    const RecordedAssignment* recorded = recorded_at(record, assignment_link);
    if (nested && recorded == recorded_at(record, nested->parent.assignment_link)) {
        recorded = nullptr;
    }

    // Undated: no due item, or one that shows no date (several dates hide
    // theirs behind a "Multiple Dates" link). A row of one line has none.
    const std::optional<std::string> due = lines.size() > 1 ? source.due_text(which) : std::nullopt;
    ReadRow read;
    std::string due_shown;
    std::optional<int> days_left;
    std::string due_at;
    if (due && !text::trimmed(*due).empty()) {
        due_shown = *due;
        const DaysLeft left = in_context({say::due_date_of, {which}}, [&] {
            // An English page's own date where the record does not tell.
            return days_left_of(
                due_shown,
                recorded != nullptr && recorded->untrusted.empty() ? &recorded->due : nullptr,
                recorded != nullptr ? recorded->untrusted : Said(say::not_in_record), record, today,
                [&](const std::string& text) -> std::optional<int> {
                    if (!is_english(record.language)) {
                        return std::nullopt;
                    }
                    return get_days_left(text, today);
                });
        });
        days_left = left.days;
        due_at = left.due_at;
        if (!days_left) {
            read.unknown_because = left.record_silent;
        }
    }
    // A row without a score ends with its due line.
    if (is_due_line(points, due_shown)) {
        points = "None";
    }
    std::string event_tag;
    if (nested) {
        // Named with its assignment: "Annotated Bibliography: Required Peer
        // Review 1 (the classmate)"; a title that names the assignment already
        // ("Lab Report Peer Reviews (2)") stands as it is. Its other lines are
        // the classmate, or, with a date of its own, its points.
        const std::string& parent_name = nested->parent.assignment_name;
        if (!assignment_name.starts_with(parent_name)) {
            assignment_name = parent_name + ": " + assignment_name;
        }
        const std::vector<std::string> rest = other_lines(lines, due_shown);
        if (due_shown.empty() && !rest.empty()) {
            assignment_name += " (" + rest.front() + ")";
        } else if (!due_shown.empty() && !rest.empty() && has_digit(rest.back())) {
            points = rest.back();
        }
        if (nested->nesting.kind() == Nesting::Kind::peer_review) {
            event_tag = "peer_review_" + std::to_string(nested->place + 1);
        } else {
            event_tag = "nested_" + std::to_string(nested->place + 1);
            read.note = "the row \"" + lines[0] + "\" is nested in assignment \"" + parent_name +
                        "\" in a block Tidewren does not know (" + nested->nesting.block +
                        "); it is named with that assignment";
        }
    }

    if (recorded != nullptr && !recorded->untrusted.empty()) {
        read.note = "the Status and due instant of assignment \"" + assignment_name +
                    "\" are left empty: " + recorded->untrusted.english();
    }
    read.row = AssignmentRow{assignment_name,
                             due_shown,
                             days_left,
                             points,
                             course_name,
                             assignment_link,
                             recorded != nullptr ? recorded->status : std::string(),
                             due_at,
                             event_tag};
    return read;
}

PageReader::PageReader(std::vector<std::optional<Nesting>> nesting,
                       std::optional<std::string> course_name, const CourseRecord& record,
                       std::chrono::year_month_day today)
    : nesting_(std::move(nesting)),
      course_name_(std::move(course_name)),
      record_(record),
      today_(today) {}

ReadRow PageReader::read(std::size_t k, RowSource& source) {
    const std::optional<Nesting> nesting = k < nesting_.size() ? nesting_[k] : std::nullopt;
    const auto parent = nesting ? own_.find(nesting->parent) : own_.end();
    if (parent == own_.end()) {
        // An assignment's own row, or one nested in a row that was not read
        // (hidden with it): read as an assignment's.
        ReadRow read = read_row(k, source, course_name_, record_, today_);
        if (read.row) {
            own_.emplace(k, *read.row);
            // A graded discussion in checkpoints is its checkpoints.
            read.replaced = std::any_of(
                nesting_.begin() + static_cast<std::ptrdiff_t>(std::min(k + 1, nesting_.size())),
                nesting_.end(), [&](const std::optional<Nesting>& n) {
                    return n && n->parent == k && n->kind() == Nesting::Kind::checkpoint;
                });
        }
        return read;
    }
    std::size_t& place = nested_so_far_[{nesting->parent, nesting->block}];
    ReadRow read = read_row(k, source, course_name_, record_, today_,
                            NestedIn{*nesting, place, parent->second});
    ++place;
    return read;
}

}  // namespace tidewren::lms
