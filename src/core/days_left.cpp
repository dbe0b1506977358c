// Days from today to an assignment's due date, read from the LMS's date text.
#include "days_left.h"

#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string_view>

#include "ascii.h"
#include "platform/calendar.h"
#include "sentences.h"

namespace tidewren {
namespace {

using namespace std::chrono;

constexpr std::array<std::string_view, 12> month_names = {
    "january", "february", "march",     "april",   "may",      "june",
    "july",    "august",   "september", "october", "november", "december"};

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (to_lower(a[i]) != b[i]) {
            return false;
        }
    }
    return true;
}

// A cursor over the date text; each read consumes what it matched.
class Reader {
  public:
    explicit Reader(std::string_view text) : rest_(text) {}

    bool at_end() const { return rest_.empty(); }

    // English month name, abbreviated or full, in any letter case: the POSIX
    // locale's "%b", whatever locale the machine is set to.
    std::optional<unsigned> month() {
        std::size_t n = 0;
        while (n < rest_.size() && std::isalpha(static_cast<unsigned char>(rest_[n])) != 0) {
            ++n;
        }
        const std::string_view word = rest_.substr(0, n);
        for (unsigned m = 0; m < month_names.size(); ++m) {
            if (iequals(word, month_names[m]) || iequals(word, month_names[m].substr(0, 3))) {
                rest_.remove_prefix(n);
                return m + 1;
            }
        }
        return std::nullopt;
    }

    // At least `min` white-space characters.
    bool blanks(std::size_t min) {
        std::size_t n = 0;
        while (n < rest_.size() && is_space(rest_[n])) {
            ++n;
        }
        rest_.remove_prefix(n);
        return n >= min;
    }

    bool literal(char c) {
        if (!rest_.empty() && rest_.front() == c) {
            rest_.remove_prefix(1);
            return true;
        }
        return false;
    }

    // Between `min_digits` and `max_digits` decimal digits.
    std::optional<int> number(std::size_t min_digits, std::size_t max_digits) {
        std::size_t n = 0;
        int value = 0;
        while (n < rest_.size() && n < max_digits && is_digit(rest_[n])) {
            value = value * 10 + (rest_[n] - '0');
            ++n;
        }
        if (n < min_digits || (n < rest_.size() && is_digit(rest_[n]))) {
            return std::nullopt;
        }
        rest_.remove_prefix(n);
        return value;
    }

  private:
    std::string_view rest_;
};

struct MonthDay {
    month m;
    day d;
    std::optional<year> y;  // only when the text names one
};

// "<month> <day>", optionally followed by a year as ", 2027" or " 2027";
// nothing else but trailing white space.
std::optional<MonthDay> parse_month_day(std::string_view text) {
    Reader in(text);
    const auto m = in.month();
    if (!m || !in.blanks(1)) {
        return std::nullopt;
    }
    const auto d = in.number(1, 2);
    if (!d || *d < 1 || *d > 31) {
        return std::nullopt;
    }
    MonthDay result{month{*m}, day{static_cast<unsigned>(*d)}, std::nullopt};
    const bool comma = in.literal(',');
    const bool space = in.blanks(comma ? 0 : 1);
    if (in.at_end()) {
        return comma ? std::nullopt : std::optional(result);
    }
    if (!space && !comma) {
        return std::nullopt;
    }
    const auto y = in.number(4, 4);
    in.blanks(0);
    if (!y || !in.at_end()) {
        return std::nullopt;
    }
    result.y = year{*y};
    return result;
}

[[noreturn]] void fail(const std::string& due_text, const Sentence& why) {
    throw DueDateError(Said(sentences::cannot_read_due_date, {"\"" + due_text + "\"", Said(why)}));
}

}  // namespace

year_month_day local_today() {
    const std::tm local = platform::local_time(std::time(nullptr));
    return year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
           day{static_cast<unsigned>(local.tm_mday)};
}

int days_until(year_month_day due, year_month_day today) {
    return static_cast<int>((sys_days{due} - sys_days{today}).count());
}

int get_days_left(const std::string& due_text) {
    return get_days_left(due_text, local_today());
}

int get_days_left(const std::string& due_text, year_month_day today) {
    std::string_view month_day = due_text;
    if (const auto at = month_day.find(" at "); at != std::string_view::npos) {
        month_day = month_day.substr(0, at);
    }

    auto parsed = parse_month_day(month_day);
    int days_left = 0;
    // The LMS writes a year only for dates outside the current year. Without
    // one, "Feb 29" is counted as the day after Feb 28 of this year, which is
    // Feb 29 in a leap year and Mar 1 otherwise.
    if (!(parsed && parsed->y) && month_day.find("Feb 29") != std::string_view::npos) {
        parsed = MonthDay{February, day{28}, std::nullopt};
        days_left = 1;
    }
    if (!parsed) {
        fail(due_text, sentences::expected_month_and_day);
    }

    const year_month_day due{parsed->y.value_or(today.year()), parsed->m, parsed->d};
    if (!due.ok()) {
        fail(due_text, sentences::no_such_day);
    }
    return days_left + days_until(due, today);
}

std::optional<int> days_to_nearest(const std::string& month_day, year_month_day today) {
    const std::optional<MonthDay> parsed = parse_month_day(month_day);
    if (!parsed || parsed->y) {
        return std::nullopt;
    }
    std::optional<int> nearest;
    for (const int offset : {-1, 0, 1}) {
        const year_month_day due{today.year() + years{offset}, parsed->m, parsed->d};
        if (!due.ok()) {
            continue;  // Feb 29 outside a leap year
        }
        const int days = days_until(due, today);
        if (!nearest || std::abs(days) < std::abs(*nearest)) {
            nearest = days;
        }
    }
    return nearest;
}

}  // namespace tidewren
