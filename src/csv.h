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

}  // namespace tidewren
