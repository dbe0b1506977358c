// How GoogleTest shows the course walk's records when an expectation fails.
#pragma once

#include <ostream>

#include <gtest/gtest.h>

#include "assignment_row.h"
#include "coursetest.h"

namespace tidewren {

inline void PrintTo(const AssignmentRow& row, std::ostream* out) {
    *out << "{" << testing::PrintToString(row.assignment_name) << ", "
         << testing::PrintToString(row.due_date) << ", " << testing::PrintToString(row.days_left)
         << ", " << testing::PrintToString(row.points) << ", "
         << testing::PrintToString(row.course_name) << ", "
         << testing::PrintToString(row.assignment_link) << "}";
}

inline void PrintTo(const MissedCourse& course, std::ostream* out) {
    *out << "{" << testing::PrintToString(course.name) << ", "
         << testing::PrintToString(course.reason) << "}";
}

}  // namespace tidewren
