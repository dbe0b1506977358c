// assignments.csv: the rows of one collection, replaced whole or not at all.
#pragma once

#include <ostream>
#include <vector>

#include "assignment_row.h"
#include "error.h"

namespace tidewren {

// assignments.csv could not be written; the message names the file and why.
class CsvWriteError : public Error {
  public:
    using Error::Error;
};

// Writes the header and one record per row, RFC 4180, CRLF, UTF-8 with BOM.
void write_csv(std::ostream& out, const std::vector<AssignmentRow>& assignments);
// Replaces assignments.csv in the working directory, all or nothing.
void create_csv(const std::vector<AssignmentRow>& assignments);
// Throws CsvWriteError, saying what to do, when create_csv could not write the
// file: a folder by its name, or a folder that takes no new file and holds no
// assignments.csv that can be written. Writes nothing.
void check_csv_target();

}  // namespace tidewren
