// What a run leaves in the working folder: assignments.csv and, beside it,
// assignments.ics; replaced together, and both kept as they were when either
// cannot be written.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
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
    explicit FileWriteError(Said message, Said advice = {}, bool earlier_files_kept = true)
        : Error(std::move(message), std::move(advice)), earlier_files_kept_(earlier_files_kept) {}

    // Whether the folder's files are as they were before the run: false when an
    // earlier file could not be put back (the message says which), or when
    // another run was writing them.
    bool earlier_files_kept() const noexcept { return earlier_files_kept_; }

  private:
    bool earlier_files_kept_;
};

// The rows of assignments.csv that assignments.ics cannot hold.
struct CsvOnly {
    std::size_t undated = 0;  // no due date at all
    std::size_t dated = 0;    // a due date, but no instant from the LMS's record
};

struct WrittenFiles {
    CsvOnly csv_only;
    // What the files replaced held, read before they were.
    EarlierRun replaced;
};

// Replaces assignments.csv and assignments.ics (the calendar of `term`, made
// at `now`, its events' SEQUENCE going on from the replaced file's) in the
// working folder, as replace_files does.
WrittenFiles create_files(const std::vector<AssignmentRow>& assignments, const std::string& term,
                          std::chrono::sys_seconds now = std::chrono::floor<std::chrono::seconds>(
                              std::chrono::system_clock::now()));

// One file of a run, whole.
struct OutputFile {
    std::string name;
    std::string bytes;
};

// What tests change of replace_files: how long it waits for another run that
// writes in the same folder, and a step after each file but the last is in place.
struct ReplaceSeams {
    std::chrono::milliseconds other_run_wait = std::chrono::seconds(5);
    std::function<void(const std::string& replaced)> after_replacing = {};
};

// Replaces `files` in the working folder together or not at all: each is
// written whole beside its earlier file, then each takes its place; when one
// cannot, those already replaced are put back as they were. A folder that takes
// no new file has its files rewritten where they are, put back the same way. A
// link in a file's place is replaced, never written through. One run at a time
// writes into a folder: another waits for it, at most `seams.other_run_wait`.
// Throws FileWriteError.
void replace_files(const std::vector<OutputFile>& files, const ReplaceSeams& seams = {});

// Throws FileWriteError, saying what to do, when create_files could not write
// the files: a folder by one of their names, or a folder that takes no new
// file and does not hold both files writable, as files rather than links.
// Writes nothing.
void check_targets();

}  // namespace tidewren
