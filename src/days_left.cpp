// Days from today to an assignment's due date.
#include "coursetest.h"

namespace tidewren {

int get_days_left(const std::string& due_text, std::chrono::year_month_day) {
    throw DueDateError("not implemented: " + due_text);
}

}  // namespace tidewren
