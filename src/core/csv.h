// assignments.csv: the rows of one collection, as spreadsheet programs read them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "assignment_row.h"

namespace tidewren {

// Writes the header and one record per row, RFC 4180, CRLF, UTF-8 with BOM.
void write_csv(std::ostream& out, const std::vector<AssignmentRow>& assignments);
// The whole of assignments.csv for these rows, as create_files puts it in place.
std::string create_csv(const std::vector<AssignmentRow>& assignments);

}  // namespace tidewren
