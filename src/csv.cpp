// assignments.csv: the rows of one collection.
#include "main.h"

namespace tidewren {

void write_csv(std::ostream&, const std::vector<AssignmentRow>&) {}
void create_csv(const std::vector<AssignmentRow>&) {}

}  // namespace tidewren
