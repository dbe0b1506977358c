// What a run leaves in the working folder: assignments.csv and, beside it,
// assignments.ics; each replaced whole, and both kept as they were when either
// cannot be written.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "assignment_row.h"
#include "changes.h"
#include "error.h"

namespace tidewren {

// The names of the run's files in the working folder.
inline constexpr const char* csv_file_name = "assignments.csv";
inline constexpr const char* calendar_file_name = "assignments.ics";

// A file of the run could not be written; the message names the file, its
// folder and why, and says what to do where the student can.
class FileWriteError : public Error {
  public:
    using Error::Error;
};

struct WrittenFiles {
    // How many rows are in the CSV only, having no due instant for the calendar.
    std::size_t csv_only = 0;
    // What the files replaced held, read before they were.
    EarlierRun replaced;
};

// Replaces assignments.csv and assignments.ics (the calendar of `term`, made
// at `now`, its events' SEQUENCE going on from the replaced file's) in the
// working folder.
WrittenFiles create_files(const std::vector<AssignmentRow>& assignments, const std::string& term,
                          std::chrono::sys_seconds now = std::chrono::floor<std::chrono::seconds>(
                              std::chrono::system_clock::now()));

// Throws FileWriteError, saying what to do, when create_files could not write
// the files: a folder by one of their names, or a folder that takes no new
// file and does not hold both files writable. Writes nothing.
void check_targets();

}  // namespace tidewren
