// What changed since the earlier run: the files a run replaces are read first,
// and their rows compared with the new ones, assignment by assignment.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "assignment_row.h"
#include "coursetest.h"
#include "ics_read.h"
#include "said.h"

namespace tidewren {

// What the files of the earlier run in a folder hold.
struct EarlierRun {
    // Of its assignments.csv; none when there is none, or none that reads as one.
    std::optional<std::vector<AssignmentRow>> rows;
    // Of its assignments.ics; without a name or events when there is none.
    EarlierCalendar calendar;
};

// Reads assignments.csv and assignments.ics in `folder`; a file that cannot be
// read is as none.
EarlierRun read_earlier_run(const std::filesystem::path& folder);

// An assignment that is new, moved, graded or gone since the earlier run.
struct Change {
    enum class Kind {
        added,   // not in the earlier file
        moved,   // its Due Date is another
        graded,  // its Status became Graded, Missing, Late or Excused
        gone,    // in the earlier file, and not listed now in a course read whole
    };
    Kind kind = Kind::added;
    std::string assignment;
    std::optional<std::string> course;
    // Moved: the due texts, empty when undated. Graded: the Status values.
    std::string before = {};
    std::string after = {};

    friend bool operator==(const Change&, const Change&) = default;
};

// The changes from `earlier` to `rows`, the rows of the run of `term`,
// matched by their link, else by name and course; each new row, then each
// gone one, in file order. None on the first run, nor when the earlier files
// are another term's (the calendar's name tells). The rows of a course in
// `missed` are not gone: it was not read whole.
std::vector<Change> changes_since(const EarlierRun& earlier, const std::vector<AssignmentRow>& rows,
                                  const std::string& term, const std::vector<MissedCourse>& missed);

// The completion box's lines for them: how many of each kind, under a line
// that says since when; nothing when nothing changed.
std::vector<Said> change_lines(const std::vector<Change>& changes);

// One change for standard error, in English: `moved: "Essay 1" (Biology 101):
// Dec 9 at 11pm -> Dec 12 at 11pm`.
std::string describe(const Change& change);

}  // namespace tidewren
