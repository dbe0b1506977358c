// Days from today to an assignment's due date, read from the LMS's date text.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "error.h"

namespace tidewren {

// A due-date text that is not a month and a day.
class DueDateError : public Error {
  public:
    using Error::Error;
};

// Whole days from today (local calendar) to the date in `due_text`, such as
// "Jan 10 at 11:59pm" or "Jan 10, 2027 at 11:59pm". Throws DueDateError.
int get_days_left(const std::string& due_text);
// The same, with today given.
int get_days_left(const std::string& due_text, std::chrono::year_month_day today);

// Whole days from `today` to a month and day written without a year ("Sep 5",
// as the page writes a discussion's checkpoint), in the year that puts it
// nearest today; nullopt for a text that is not an English month and day.
std::optional<int> days_to_nearest(const std::string& month_day, std::chrono::year_month_day today);

// Today's date on the local calendar.
std::chrono::year_month_day local_today();
// Whole days from `today` to `due`: 0 on the day, negative once it has passed.
int days_until(std::chrono::year_month_day due, std::chrono::year_month_day today = local_today());

}  // namespace tidewren
