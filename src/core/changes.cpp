// What changed since the earlier run, read from the files the run replaces.
#include "changes.h"

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "csv_read.h"
#include "ics.h"
#include "output_files.h"
#include "sentences.h"
#include "text.h"

namespace tidewren {
namespace {

namespace say = sentences;

std::optional<std::string> contents_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(bytes).str();
}

// The same assignment from run to run: its link, which holds its ids; else
// its name in its course.
std::string key_of(const AssignmentRow& row) {
    if (row.assignment_link && !row.assignment_link->empty()) {
        return "link " + *row.assignment_link;
    }
    return "name " + row.assignment_name + '\n' + row.course_name.value_or("");
}

// The Status values that are news to the student: the rest (Submitted, or
// nothing) is what the student did, or nothing to act on.
bool is_news(const std::string& status) {
    return status == "Graded" || status == "Missing" || status == "Late" || status == "Excused";
}

// Whether the rows of `course` may be missing because its course was not read whole.
bool was_missed(const std::optional<std::string>& course, const std::vector<MissedCourse>& missed) {
    for (const MissedCourse& m : missed) {
        // A course without a title is named by its place; its rows have no course name.
        const bool titled = m.name.kind() == Said::Kind::fact;
        if (titled ? course == m.name.text() : !course) {
            return true;
        }
    }
    return false;
}

Change change_of(Change::Kind kind, const AssignmentRow& row, std::string before = {},
                 std::string after = {}) {
    return {kind, row.assignment_name, row.course_name, std::move(before), std::move(after)};
}

}  // namespace

EarlierRun read_earlier_run(const std::filesystem::path& folder) {
    EarlierRun earlier;
    if (const std::optional<std::string> csv = contents_of(folder / csv_file_name)) {
        earlier.rows = read_csv(*csv);
    }
    if (const std::optional<std::string> ics = contents_of(folder / calendar_file_name)) {
        earlier.calendar = read_earlier_calendar(*ics);
    }
    return earlier;
}

std::vector<Change> changes_since(const EarlierRun& earlier, const std::vector<AssignmentRow>& rows,
                                  const std::string& term,
                                  const std::vector<MissedCourse>& missed) {
    if (!earlier.rows || (earlier.calendar.name && *earlier.calendar.name != calendar_name(term))) {
        return {};
    }
    // The earlier rows by assignment; two of one key are matched in order.
    std::multimap<std::string, std::size_t> before;
    for (std::size_t k = 0; k < earlier.rows->size(); ++k) {
        before.emplace(key_of((*earlier.rows)[k]), k);
    }
    std::vector<Change> changes;
    std::set<std::size_t> matched;
    for (const AssignmentRow& row : rows) {
        const auto found = before.find(key_of(row));
        if (found == before.end()) {
            changes.push_back(change_of(Change::Kind::added, row));
            continue;
        }
        const AssignmentRow& old = (*earlier.rows)[found->second];
        matched.insert(found->second);
        before.erase(found);
        if (old.due_date != row.due_date) {
            changes.push_back(change_of(Change::Kind::moved, row, old.due_date, row.due_date));
        }
        if (old.status != row.status && is_news(row.status)) {
            changes.push_back(change_of(Change::Kind::graded, row, old.status, row.status));
        }
    }
    for (std::size_t k = 0; k < earlier.rows->size(); ++k) {
        const AssignmentRow& old = (*earlier.rows)[k];
        if (matched.count(k) == 0 && !was_missed(old.course_name, missed)) {
            changes.push_back(change_of(Change::Kind::gone, old));
        }
    }
    return changes;
}

std::vector<Said> change_lines(const std::vector<Change>& changes) {
    if (changes.empty()) {
        return {};
    }
    std::map<Change::Kind, std::size_t> counts;
    for (const Change& change : changes) {
        ++counts[change.kind];
    }
    std::vector<Said> lines = {Said(say::since_last_run)};
    const std::pair<Change::Kind, const CountedSentence*> kinds[] = {
        {Change::Kind::added, &say::new_assignments},
        {Change::Kind::moved, &say::new_due_dates},
        {Change::Kind::graded, &say::new_statuses},
        {Change::Kind::gone, &say::assignments_gone}};
    for (const auto& [kind, sentence] : kinds) {
        if (counts[kind] > 0) {
            lines.emplace_back(*sentence, counts[kind]);
        }
    }
    return lines;
}

std::string describe(const Change& change) {
    std::string text = text::quoted(change.assignment);
    if (change.course) {
        text += " (" + *change.course + ")";
    }
    const auto or_none = [](const std::string& value) {
        return value.empty() ? std::string("(none)") : value;
    };
    switch (change.kind) {
        case Change::Kind::added:
            return "new: " + text;
        case Change::Kind::moved:
            return "moved: " + text + ": " + or_none(change.before) + " -> " +
                   or_none(change.after);
        case Change::Kind::graded:
            return "status: " + text + ": " + or_none(change.before) + " -> " + change.after;
        case Change::Kind::gone:
            return "gone: " + text;
    }
    return text;
}

}  // namespace tidewren
