// One assignment as the course walk reads it and assignments.csv writes it.
#pragma once

#include <optional>
#include <string>

namespace tidewren {

// The first seven fields are the CSV columns, in their order.
struct AssignmentRow {
    std::string assignment_name;
    std::string due_date;          // exactly as the page shows it; empty when undated
    std::optional<int> days_left;  // none when undated
    std::string points;            // the points line, or "None"
    std::optional<std::string> course_name;
    std::optional<std::string> assignment_link;
    // What the LMS records of the student's submission, in the file's own words
    // (lms::status_of); empty when it records nothing to act on, or when the
    // record could not be had.
    std::string status = {};
    // The due instant as the LMS's own record wrote it ("2026-12-13T06:59:59Z");
    // empty when the record did not give one for the row. Not a column.
    std::string due_at = {};
    // What tells this row's calendar event from the others of the same link: a
    // graded discussion's checkpoint's tag ("reply_to_topic"), a peer review's
    // number; empty for an assignment's own row. Not a column.
    std::string event_tag = {};

    friend bool operator==(const AssignmentRow&, const AssignmentRow&) = default;
};

}  // namespace tidewren
