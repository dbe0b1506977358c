// One assignment as the course walk reads it and assignments.csv writes it.
#pragma once

#include <optional>
#include <string>

namespace tidewren {

// The fields are in the order of the CSV columns.
struct AssignmentRow {
    std::string assignment_name;
    std::string due_date;          // exactly as the page shows it; empty when undated
    std::optional<int> days_left;  // none when undated
    std::string points;            // the points line, or "None"
    std::optional<std::string> course_name;
    std::optional<std::string> assignment_link;

    friend bool operator==(const AssignmentRow&, const AssignmentRow&) = default;
};

}  // namespace tidewren
