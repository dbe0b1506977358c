// assignments.ics: the term's deadlines as iCalendar events (RFC 5545), for the
// student's calendar program.
#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "assignment_row.h"
#include "ics_read.h"

namespace tidewren {

// Whether the row is an event of the calendar: it has a due instant (its
// `due_at` read by zoned_instant) and an
// address, which names it from run to run. The others are in the CSV only.
bool in_calendar(const AssignmentRow& row);

// The calendar's name for `term`: "Fall 2026 assignments"; "Assignments" for no term.
std::string calendar_name(const std::string& term);

// Writes the calendar of `term`: one event per row in_calendar, at its due
// instant, with a reminder a day before. `stamp` is when the file is made.
// Each event's SEQUENCE goes on from the same UID's in `earlier`, the events of
// the file this one replaces, so that a calendar program takes in a change.
void write_ics(std::ostream& out, const std::vector<AssignmentRow>& assignments,
               const std::string& term, std::chrono::sys_seconds stamp,
               const EarlierEvents& earlier = {});

}  // namespace tidewren
