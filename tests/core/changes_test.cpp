// What changed since the earlier run: assignments.csv read back as written,
// and its rows compared with a run's, assignment by assignment.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "changes.h"
#include "csv.h"
#include "csv_read.h"
#include "ics.h"
#include "output_files.h"
#include "support/cases.h"
#include "support/portable.h"

namespace tidewren {
namespace {

namespace fs = std::filesystem;
using Kind = Change::Kind;

// Checks how a run's assignments are compared with those an earlier run left on disk. The path
// goes from CSV text through `read_csv` to rows, from an `EarlierRun` and the current rows through
// `changes_since` to a list of `Change`, and from there to readable lines by `change_lines` and
// `describe`. The comparison cases start from the shared `week` rows, built with `row` and altered
// with `with`. The last test writes real files through `create_files`, which works in the current
// directory, so it moves the process into a temporary folder and back.
std::string csv_of(const std::vector<AssignmentRow>& rows) {
    std::ostringstream out;
    write_csv(out, rows);
    return out.str();
}

TEST(ReadCsv, GivesBackTheRowsWriteCsvWrote) {
    // The values strain the round trip: a comma, quotes and a line break within one field,
    // non-ASCII text, texts starting with the signs spreadsheets take for formulas, a negative and
    // an absent day count, and an absent course and link. Whatever quoting `write_csv` adds has to
    // be undone by `read_csv`.
    const std::vector<AssignmentRow> rows = {
        {"Essay 1", "Jan 10 at 11:59pm", 3, "9/10 pts", "Biology 101",
         "https://lms.example.edu/courses/42/assignments/55", "Graded"},
        {"Lab, part \"B\"\r\nsecond line", "", std::nullopt, "None", "Café – résumé", std::nullopt},
        {"=SUM(A1)", "-", -3, "+1", "@home", "-x", "Missing"},
        {"", "Feb 29 at 12am", 0, "", std::nullopt, std::nullopt},
    };
    EXPECT_EQ(read_csv(csv_of(rows)), rows);
}

TEST(ReadCsv, FindsTheColumnsByTheirNamesAndTakesNothingElse) {
    // Another order, LF line ends, no BOM, and no Status column (an earlier version's file).
    EXPECT_EQ(
        read_csv("Link,Assignments,Course Name,Due Date,Days Left,Points\n"
                 "https://l/1,Essay,Bio,Jan 10,3,None\n"),
        (std::vector<AssignmentRow>{{"Essay", "Jan 10", 3, "None", "Bio", "https://l/1", ""}}));
    // Text without the expected columns gives no value instead of an empty list, so an unreadable
    // file is not mistaken for a run that found no assignments.
    EXPECT_EQ(read_csv(""), std::nullopt);
    EXPECT_EQ(read_csv("Name,Date\r\nEssay,Jan 10\r\n"), std::nullopt);
    // Cutting a valid file after 80 bytes and adding a quote that never closes makes the whole
    // text unreadable; the part before the cut is not returned.
    EXPECT_EQ(read_csv(csv_of({{"a", "b", 1, "c", "d", "e"}}).substr(0, 80) + "\"open"),
              std::nullopt);
}

// The `link` argument has three meanings: left out, it gives an address ending in the name; empty,
// it gives a row without a link; otherwise it is used as it is. Rows with the same name therefore
// share a link by default and count as the same assignment.
AssignmentRow row(std::string name, std::string due, std::string status = "",
                  std::optional<std::string> course = "Biology 101",
                  std::optional<std::string> link = std::nullopt) {
    if (!link) {
        // This has to come before the return statement, which moves `name` away.
        link = "https://lms.example.edu/courses/1/assignments/" + name;
    } else if (link->empty()) {
        link = std::nullopt;
    }
    return {std::move(name), std::move(due),   1, "-/10 pts", std::move(course),
            std::move(link), std::move(status)};
}

struct ChangeCase : test::NamedCase {
    // No value stands for a run without an earlier CSV, which is different from an earlier CSV
    // with no rows.
    std::optional<std::vector<AssignmentRow>> before;
    std::vector<AssignmentRow> now;
    // Courses the current run could not read. Earlier rows of these courses must not be reported
    // as gone, since their absence now proves nothing.
    std::vector<MissedCourse> missed = {};
    // The earlier calendar's name; none for a folder without the calendar file.
    std::optional<std::string> calendar = "Fall 2026 assignments";
    std::vector<Change> expected = {};
};

class ChangesSince : public testing::TestWithParam<ChangeCase> {};

TEST_P(ChangesSince, NamesEachAssignmentThatChanged) {
    const ChangeCase& c = GetParam();
    // The earlier calendar gets a name but no events, so these cases compare the CSV rows alone.
    EarlierRun earlier{c.before, {c.calendar, {}}};
    EXPECT_EQ(changes_since(earlier, c.now, "Fall 2026", c.missed), c.expected);
}

// Cases refer to these rows by position: 0 is Essay, 1 is Lab, 2 is Quiz. Reordering them changes
// what the cases test.
const std::vector<AssignmentRow> week = {row("Essay", "Jan 10 at 11:59pm"),
                                         row("Lab", "Jan 12 at 9am", "Submitted"),
                                         row("Quiz", "", "", "Chemistry 100")};

// Takes the rows by value, so the shared `week` stays as it was. `k` must be a valid index, as
// nothing checks it.
std::vector<AssignmentRow> with(std::vector<AssignmentRow> rows, std::size_t k,
                                AssignmentRow replaced) {
    rows[k] = std::move(replaced);
    return rows;
}

// A case that gives no `expected` says that nothing is reported. One assignment can yield two
// changes, the move first and then the status. Going from Submitted to Graded is reported, but
// going from no status to Submitted is not. Rows without links are matched by name and course
// together, so the two Essays stay apart. A calendar named for another term stops the comparison
// altogether, while an absent calendar does not.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangesSince,
    testing::Values(
        ChangeCase{{"first_run"}, std::nullopt, week}, ChangeCase{{"nothing_changed"}, week, week},
        ChangeCase{{"by_assignment_not_by_place"}, week, {week[2], week[0], week[1]}},
        ChangeCase{{"days_left_and_points_are_no_change"},
                   week,
                   with(week, 0,
                        [] {
                            // Only the day count and the points differ from the earlier row. The
                            // day count falls by itself as time passes, so reporting it would flag
                            // almost every row on a later run.
                            AssignmentRow r = week[0];
                            r.days_left = -1;
                            r.points = "9/10 pts";
                            return r;
                        }())},
        ChangeCase{{"new"},
                   week,
                   {week[0], week[1], week[2], row("Poster", "Jan 20 at 5pm")},
                   {},
                   "Fall 2026 assignments",
                   {{Kind::added, "Poster", "Biology 101"}}},
        ChangeCase{
            {"moved"},
            week,
            with(week, 0, row("Essay", "Jan 12 at 11:59pm")),
            {},
            "Fall 2026 assignments",
            {{Kind::moved, "Essay", "Biology 101", "Jan 10 at 11:59pm", "Jan 12 at 11:59pm"}}},
        ChangeCase{{"dated"},
                   week,
                   with(week, 2, row("Quiz", "Jan 15 at 10am", "", "Chemistry 100")),
                   {},
                   "Fall 2026 assignments",
                   {{Kind::moved, "Quiz", "Chemistry 100", "", "Jan 15 at 10am"}}},
        ChangeCase{{"graded"},
                   week,
                   with(week, 1, row("Lab", "Jan 12 at 9am", "Graded")),
                   {},
                   "Fall 2026 assignments",
                   {{Kind::graded, "Lab", "Biology 101", "Submitted", "Graded"}}},
        ChangeCase{{"missing_and_moved"},
                   week,
                   with(week, 0, row("Essay", "Jan 9 at 11:59pm", "Missing")),
                   {},
                   "Fall 2026 assignments",
                   {{Kind::moved, "Essay", "Biology 101", "Jan 10 at 11:59pm", "Jan 9 at 11:59pm"},
                    {Kind::graded, "Essay", "Biology 101", "", "Missing"}}},
        ChangeCase{{"submitted_is_no_news"},
                   week,
                   with(week, 0, row("Essay", "Jan 10 at 11:59pm", "Submitted"))},
        ChangeCase{{"gone"},
                   week,
                   {week[0], week[2]},
                   {},
                   "Fall 2026 assignments",
                   {{Kind::gone, "Lab", "Biology 101"}}},
        ChangeCase{{"a_missed_courses_rows_are_not_gone"},
                   week,
                   {week[2]},
                   {{"Biology 101", "its Assignments page is hidden or empty"}}},
        ChangeCase{{"an_untitled_missed_courses_rows_are_not_gone"},
                   {{row("Untitled work", "", "", std::nullopt), week[0]}},
                   {},
                   {{Said::ordinal(2), "it has no link"}},
                   "Fall 2026 assignments",
                   {{Kind::gone, "Essay", "Biology 101"}}},
        ChangeCase{{"without_links_by_name_and_course"},
                   {{row("Essay", "Jan 10", "", "Biology 101", ""),
                     row("Essay", "Jan 10", "", "Chemistry 100", "")}},
                   {row("Essay", "Jan 11", "", "Chemistry 100", ""),
                    row("Essay", "Jan 10", "", "Biology 101", "")},
                   {},
                   "Fall 2026 assignments",
                   {{Kind::moved, "Essay", "Chemistry 100", "Jan 10", "Jan 11"}}},
        ChangeCase{{"another_term_is_not_compared"},
                   week,
                   {row("Poster", "Jan 20 at 5pm")},
                   {},
                   "Spring 2027 assignments"},
        ChangeCase{{"without_a_calendar_the_csv_is_compared"},
                   week,
                   {week[0], week[1]},
                   {},
                   std::nullopt,
                   {{Kind::gone, "Quiz", "Chemistry 100"}}}),
    test::by_name);

TEST(ChangeLines, CountEachKindUnderOneLineAndSayNothingOfNoChange) {
    EXPECT_THAT(change_lines({}), testing::IsEmpty());
    // "A" is both added and graded and counts once under each kind. The two added rows make the
    // plural line, and the single ones check the singular wording.
    const std::vector<Change> changes = {{Kind::added, "A", "C"},
                                         {Kind::added, "B", "C"},
                                         {Kind::graded, "A", "C", "", "Graded"},
                                         {Kind::gone, "D", std::nullopt}};
    std::vector<std::string> english;
    for (const Said& line : change_lines(changes)) {
        english.push_back(line.english());
    }
    EXPECT_THAT(english,
                testing::ElementsAre("Since the last run:", "2 new assignments",
                                     "1 assignment graded, or now missing, late or excused",
                                     "1 assignment no longer listed"));
    // An empty earlier date is shown as "(none)".
    EXPECT_EQ(describe({Kind::moved, "Essay", "Biology 101", "", "Jan 12 at 9am"}),
              "moved: \"Essay\" (Biology 101): (none) -> Jan 12 at 9am");
    // Without a course name the brackets are left out too.
    EXPECT_EQ(describe(changes[3]), "gone: \"D\"");
}

// The files are read as create_files finds them, before it replaces them.
TEST(CreateFiles, ReadsTheFilesItReplacesFirst) {
    const fs::path folder = test::make_temporary_folder("tidewren-changes-");
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    // A fixed time keeps the test independent of the day it runs; December 2026 lies before both
    // due dates.
    const auto now =
        std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{2026} / 12 / 1}};
    AssignmentRow essay = row("Essay", "Jan 10 at 11:59pm");
    // The page's 11:59pm on Jan 10 in a zone eight hours behind UTC: 07:59:59 on Jan 11 minus
    // eight hours is 23:59:59 on Jan 10.
    essay.due_at = "2027-01-11T07:59:59Z";

    const WrittenFiles first = create_files({essay}, "Fall 2026", now);
    // The folder is still empty, so there is nothing to hand back.
    EXPECT_EQ(first.replaced.rows, std::nullopt);
    AssignmentRow moved = essay;
    moved.due_date = "Jan 12 at 11:59pm";
    moved.due_at = "2027-01-13T07:59:59Z";
    const WrittenFiles second = create_files({moved}, "Fall 2026", now);
    // Restored before the assertions, because a failing `ASSERT_EQ` returns at once and would
    // leave later tests in the temporary folder.
    fs::current_path(previous);

    AssignmentRow read_back = essay;
    // The CSV does not carry the UTC instant, so a row read back has it empty.
    read_back.due_at.clear();
    EXPECT_EQ(second.replaced.rows, std::vector<AssignmentRow>{read_back});
    EXPECT_EQ(second.replaced.calendar.name, "Fall 2026 assignments");
    ASSERT_EQ(second.replaced.calendar.events.size(), 1u);
    // This is the first run's instant, not the moved one, which shows that the calendar was read
    // before it was overwritten.
    EXPECT_EQ(second.replaced.calendar.events.begin()->second.content.start, "20270111T075959Z");
    std::ifstream calendar(folder / "assignments.ics");
    std::stringstream text;
    text << calendar.rdbuf();
    // The moved event is written with a raised sequence number, by which iCalendar programs tell a
    // newer revision from the one they hold. The line breaks on both sides make the match cover
    // the whole line, so that "SEQUENCE:10" would not pass.
    EXPECT_THAT(text.str(), testing::HasSubstr("\r\nSEQUENCE:1\r\n"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace tidewren
