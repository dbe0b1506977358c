// Days left to a due date: the count, the year the LMS adds, and what is refused.
#include <gtest/gtest.h>

#include "days_left.h"
#include "support/portable.h"

namespace tidewren {
namespace {

using namespace std::chrono;

struct Case {
    const char* due_text;
    year_month_day today;
    int expected;
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << '"' << c.due_text << "\" on " << static_cast<int>(c.today.year()) << '-'
               << static_cast<unsigned>(c.today.month()) << '-'
               << static_cast<unsigned>(c.today.day());
}

class DaysLeft : public testing::TestWithParam<Case> {};

TEST_P(DaysLeft, CountsWholeDaysFromToday) {
    const Case& c = GetParam();
    EXPECT_EQ(get_days_left(c.due_text, c.today), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    WithoutYear, DaysLeft,
    testing::Values(
        Case{"Mar 10 at 11:59pm", 2026y / March / 10, 0},
        Case{"Mar 11 at 11:59pm", 2026y / March / 10, 1},
        Case{"Mar 9 at 12am", 2026y / March / 10, -1},
        Case{"Mar 10", 2026y / March / 10, 0},  // no time part: parsed whole
        // The year is today's: a January date read on 31 December lies behind.
        Case{"Jan 1 at 9am", 2026y / December / 31, -364},
        Case{"Jan 1 at 9am", 2024y / December / 31, -365},
        Case{"Dec 31 at 9am", 2026y / January / 1, 364},
        Case{"Dec 31 at 9am", 2024y / January / 1, 365},
        Case{"Jan 10 at 11:59pm", 2026y / December / 15, -339},
        // "Feb 29" counts one day past Feb 28: the real day in a leap year,
        // Mar 1 otherwise.
        Case{"Feb 28 at 5pm", 2024y / January / 1, 58},
        Case{"Feb 29 at 5pm", 2024y / January / 1, 59},
        Case{"Feb 28 at 5pm", 2026y / January / 1, 58},
        Case{"Feb 29 at 5pm", 2026y / January / 1, 59}, Case{"Feb 29 at 5pm", 2026y / March / 1, 0},
        Case{"Feb 29 2pm", 2026y / March / 1, 0},  // text around "Feb 29" is not read
        Case{"Due Feb 29", 2026y / March / 1, 0},
        // Letter case, leading zeros, blanks, full names.
        Case{"Jan 05 at 1pm", 2026y / January / 1, 4}, Case{"jan 5 at 1pm", 2026y / January / 1, 4},
        Case{"JAN 5 at 1pm", 2026y / January / 1, 4},
        Case{"Jan  \t5 at 1pm", 2026y / January / 1, 4},
        Case{"January 5 at 1pm", 2026y / January / 1, 4}, Case{"Sep 5  ", 2026y / January / 1, 247},
        // Only the first " at " splits; the time of day is ignored.
        Case{"Apr 2 at 11:59pm at noon", 2026y / April / 1, 1},
        Case{"FEB 29", 2024y / February / 1, 28}));

// The LMS writes a year only when the date lies outside the current one.
INSTANTIATE_TEST_SUITE_P(WithYear, DaysLeft,
                         testing::Values(Case{"Jan 10, 2027 at 11:59pm", 2026y / December / 15, 26},
                                         Case{"Jan 10 2027 at 11:59pm", 2026y / December / 15, 26},
                                         Case{"Dec 20, 2025 at 8am", 2026y / January / 5, -16},
                                         Case{"Feb 29, 2028 at 1pm", 2027y / December / 31, 60},
                                         Case{"Mar 1, 2026", 2026y / March / 1, 0}));

TEST(DaysLeftErrors, RefusesTextThatIsNoMonthAndDay) {
    const char* refused[] = {
        "",
        "Multiple Dates",
        "No Due Date",
        " Jan 10",  // must begin with the month
        "10 Jan",
        "Jan",
        "Jan10",  // the blank is required
        "Jan 0",
        "Jan 32",
        "Jan 123",
        "Jan 10 11:59pm",  // text after the day that is not a year
        "Jan 10,",
        "Sept 10",
        "Apr 31 at 5pm",  // a day the month lacks
        "Feb 30",
        "FEB 29",        // not caught by the Feb 29 rule, and 2026 has no such day
        "Feb 29, 2027",  // a year given, and it has no such day
    };
    for (const char* text : refused) {
        EXPECT_THROW(get_days_left(text, 2026y / June / 1), DueDateError) << '"' << text << '"';
    }
}

TEST(DaysLeftErrors, MessageQuotesTheTextAndSaysWhatWasExpected) {
    try {
        get_days_left("Multiple Dates", 2026y / June / 1);
        FAIL() << "no error";
    } catch (const DueDateError& error) {
        EXPECT_STREQ(error.what(),
                     "cannot read due date \"Multiple Dates\": expected a month and a day such "
                     "as \"Jan 10\"");
    }
}

TEST(DaysLeftToday, ReadsTheLocalCalendar) {
    const std::time_t now = std::time(nullptr);
    const std::tm local = test::local_time(now);
    char text[32];
    std::strftime(text, sizeof text, "%b %d at 11:59pm", &local);
    const int days = get_days_left(text);
    // 0, unless midnight passed between the two readings of the clock.
    EXPECT_TRUE(days == 0 || days == -1) << text << " gave " << days;
}

}  // namespace
}  // namespace tidewren
