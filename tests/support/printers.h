// How GoogleTest shows the course walk's records when an expectation fails, and
// what the walk said, in English, for comparing with the texts a test expects.
#pragma once

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "assignment_row.h"
#include "coursetest.h"

namespace tidewren {

inline void PrintTo(const AssignmentRow& row, std::ostream* out) {
    *out << "{" << testing::PrintToString(row.assignment_name) << ", "
         << testing::PrintToString(row.due_date) << ", " << testing::PrintToString(row.days_left)
         << ", " << testing::PrintToString(row.points) << ", "
         << testing::PrintToString(row.course_name) << ", "
         << testing::PrintToString(row.assignment_link) << ", "
         << testing::PrintToString(row.status) << ", " << testing::PrintToString(row.due_at) << "}";
}

inline void PrintTo(const Said& said, std::ostream* out) {
    *out << testing::PrintToString(said.english());
}

inline void PrintTo(const MissedCourse& course, std::ostream* out) {
    *out << "{" << testing::PrintToString(course.name) << ", "
         << testing::PrintToString(course.reason) << "}";
}

// The courses as the English completion box names them, each a plain text.
inline std::vector<MissedCourse> in_english(const std::vector<MissedCourse>& missed) {
    std::vector<MissedCourse> english;
    for (const MissedCourse& course : missed) {
        english.push_back({course.name.english(), course.reason.english()});
    }
    return english;
}

}  // namespace tidewren
