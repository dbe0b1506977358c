// An earlier assignments.csv read back into its rows.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "assignment_row.h"

namespace tidewren {

// The rows of a file write_csv wrote: its columns found by the header's names,
// quoted fields (RFC 4180) over CRLF or LF, the zero-width space that kept a
// cell text taken off again. None when the text does not start with that
// header (not such a file, or a damaged one). The rows have no due instant:
// the file holds none.
std::optional<std::vector<AssignmentRow>> read_csv(std::string_view text);

}  // namespace tidewren
