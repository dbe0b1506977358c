// assignments.ics as RFC 5545 has it: the exact bytes of an event, lines folded
// at 75 octets never inside a character, text escaped, instants in UTC.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ics.h"
#include "ics_read.h"
#include "instant.h"
#include "support/cases.h"

namespace tidewren {
namespace {

namespace chr = std::chrono;
using testing::ElementsAre;

constexpr chr::sys_seconds stamp = chr::sys_days{chr::year{2026} / 12 / 1} + chr::hours{8};

std::string ics_of(const std::vector<AssignmentRow>& rows, const std::string& term = "Fall 2026") {
    std::ostringstream out;
    write_ics(out, rows, term, stamp);
    return out.str();
}

AssignmentRow row(
    std::string name, std::string due_at,
    std::optional<std::string> link = "https://lms.example.edu/courses/42/assignments/55") {
    return {std::move(name), "Dec 12 at 11:59pm", 3,  "-/10 pts",
            "Biology 101",   std::move(link),     "", std::move(due_at)};
}

// The physical lines, each without its CRLF; fails the test on a bare CR or LF.
std::vector<std::string> physical_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
        EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos) << lines.back();
    }
    EXPECT_EQ(start, text.size()) << "the text does not end with CRLF";
    return lines;
}

// RFC 5545 3.1's unfolding: a CRLF followed by one space is removed.
std::vector<std::string> content_lines(const std::string& text) {
    std::vector<std::string> lines;
    for (const std::string& line : physical_lines(text)) {
        if (!line.empty() && line[0] == ' ') {
            lines.back() += line.substr(1);
        } else {
            lines.push_back(line);
        }
    }
    return lines;
}

std::string value_of(const std::string& text, const std::string& name) {
    for (const std::string& line : content_lines(text)) {
        if (line.starts_with(name + ":")) {
            return line.substr(name.size() + 1);
        }
    }
    return "(no " + name + ")";
}

TEST(WriteIcs, AnEventHoldsTheRowAtItsInstantInUtcWithAReminderADayBefore) {
    AssignmentRow essay = row("Essay 1", "2026-12-12T23:59:59-07:00");
    essay.status = "Missing";
    EXPECT_EQ(ics_of({essay}),
              "BEGIN:VCALENDAR\r\n"
              "VERSION:2.0\r\n"
              "PRODID:-//Tidewren//Assignments//EN\r\n"
              "CALSCALE:GREGORIAN\r\n"
              "METHOD:PUBLISH\r\n"
              "NAME:Fall 2026 assignments\r\n"
              "X-WR-CALNAME:Fall 2026 assignments\r\n"
              "BEGIN:VEVENT\r\n"
              "UID:courses-42-assignments-55@lms.example.edu\r\n"
              "DTSTAMP:20261201T080000Z\r\n"
              "SEQUENCE:0\r\n"
              "DTSTART:20261213T065959Z\r\n"
              "SUMMARY:Essay 1 (Biology 101)\r\n"
              // Folded at 75 octets, wherever that falls: here inside an escape.
              "DESCRIPTION:Due Date: Dec 12 at 11:59pm\\nPoints: -/10 pts\\nStatus: Missing\\\r\n"
              " nLink: https://lms.example.edu/courses/42/assignments/55\r\n"
              "URL:https://lms.example.edu/courses/42/assignments/55\r\n"
              "TRANSP:TRANSPARENT\r\n"
              "BEGIN:VALARM\r\n"
              "ACTION:DISPLAY\r\n"
              "DESCRIPTION:Essay 1 (Biology 101)\r\n"
              "TRIGGER:-P1D\r\n"
              "END:VALARM\r\n"
              "END:VEVENT\r\n"
              "END:VCALENDAR\r\n");
}

// Rows the calendar cannot place are left to the CSV; the others keep their order.
TEST(WriteIcs, HoldsOnlyRowsWithADueInstantAndAnAddress) {
    const std::vector<AssignmentRow> rows = {
        row("Dated", "2026-12-13T06:59:59Z", "https://lms.example.edu/courses/1/assignments/1"),
        row("Undated", ""),
        row("No zone", "2026-12-12T23:59:00"),
        row("No link", "2026-12-13T06:59:59Z", std::nullopt),
        row("Quiz", "2026-12-14T10:00:00Z", "https://lms.example.edu/courses/1/quizzes/7?x=1#y"),
    };
    std::vector<std::string> uids;
    for (const std::string& line : content_lines(ics_of(rows))) {
        if (line.starts_with("UID:")) {
            uids.push_back(line.substr(4));
        }
    }
    EXPECT_THAT(uids, ElementsAre("courses-1-assignments-1@lms.example.edu",
                                  "courses-1-quizzes-7@lms.example.edu"));
    std::vector<bool> in;
    for (const AssignmentRow& r : rows) {
        in.push_back(in_calendar(r));
    }
    EXPECT_THAT(in, ElementsAre(true, false, false, false, true));
}

// Names of every width of UTF-8 character, at every place against the fold.
TEST(WriteIcs, FoldsAt75OctetsNeverInsideACharacter) {
    const std::vector<std::string> characters = {"a", "é", "小", "\xF0\x9F\x93\x9A"};  // 1-4 octets
    for (const std::string& character : characters) {
        for (std::size_t lead = 0; lead < 4; ++lead) {
            SCOPED_TRACE(character + " after " + std::to_string(lead) + " letters");
            std::string name(lead, 'x');
            for (int k = 0; k < 60; ++k) {
                name += character;
            }
            const std::string text = ics_of({row(name, "2026-12-13T06:59:59Z")});

            for (const std::string& line : physical_lines(text)) {
                EXPECT_LE(line.size(), 75u) << line;
                // Neither end of a line falls inside a UTF-8 sequence.
                const std::size_t body = line.starts_with(" ") ? 1 : 0;
                ASSERT_GT(line.size(), body);
                EXPECT_NE(static_cast<unsigned char>(line[body]) & 0xC0, 0x80) << line;
                const std::size_t last = line.size() - 1;
                std::size_t start = last;
                while (start > 0 && (static_cast<unsigned char>(line[start]) & 0xC0) == 0x80) {
                    --start;
                }
                const auto first = static_cast<unsigned char>(line[start]);
                const std::size_t length = first < 0x80   ? 1
                                           : first < 0xE0 ? 2
                                           : first < 0xF0 ? 3
                                                          : 4;
                EXPECT_EQ(start + length, line.size()) << "a character cut at the end of " << line;
            }
            EXPECT_EQ(value_of(text, "SUMMARY"), name + " (Biology 101)");
        }
    }
}

TEST(WriteIcs, EscapesBackslashSemicolonCommaAndLineBreaksInText) {
    struct Case {
        const char* name;
        const char* written;
    };
    const Case cases[] = {
        {R"(C:\path)", R"(C:\\path)"},           {"a;b,c", R"(a\;b\,c)"},
        {"two\nlines", R"(two\nlines)"},         {"two\r\nlines", R"(two\nlines)"},
        {"bell\x07 and\ttab", "bell  and\ttab"}, {"plain: text", "plain: text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AssignmentRow r = row(c.name, "2026-12-13T06:59:59Z");
        r.course_name = std::nullopt;
        EXPECT_EQ(value_of(ics_of({r}, c.name), "SUMMARY"), c.written);
        EXPECT_EQ(value_of(ics_of({r}, c.name), "X-WR-CALNAME"),
                  std::string(c.written) + " assignments");
    }
}

// An event's SEQUENCE from one file to the next: the earlier file, as written
// (then changed as the case says), is all the memory there is.
struct SequenceCase : test::NamedCase {
    // The row the earlier file was written of, and this run's.
    AssignmentRow before;
    AssignmentRow now;
    // What becomes of the earlier file once written, with SEQUENCE:3 in it.
    std::function<std::string(std::string)> earlier;
    int sequence;
};

class Sequence : public testing::TestWithParam<SequenceCase> {};

// Comma, semicolon, backslash and a line break: escaped in the file, the same after reading.
AssignmentRow essay() {
    AssignmentRow essay = row("Essay 1, part A; see \\notes", "2026-12-12T23:59:59-07:00");
    essay.assignment_name += "\nsecond line";
    return essay;
}

TEST_P(Sequence, GoesUpWhenTheEventsContentChangedAndStaysWhenNot) {
    const SequenceCase& c = GetParam();
    std::string earlier = ics_of({c.before});
    const std::string written = "SEQUENCE:0\r\n";
    ASSERT_NE(earlier.find(written), std::string::npos);
    earlier.replace(earlier.find(written), written.size(), "SEQUENCE:3\r\n");
    earlier = c.earlier(earlier);

    std::ostringstream out;
    // A week later: DTSTAMP is another, which is no change of the event.
    write_ics(out, {c.now}, "Fall 2026", stamp + chr::days{7},
              read_earlier_calendar(earlier).events);
    EXPECT_EQ(value_of(out.str(), "SEQUENCE"), std::to_string(c.sequence));
}

const auto as_is = [](std::string text) { return text; };

AssignmentRow changed(AssignmentRow row, const std::function<void(AssignmentRow&)>& change) {
    change(row);
    return row;
}

// The earlier file as another program may write the same calendar: LF line
// ends, lines folded every 20 octets with a tab, names in lower case.
std::string rewritten(std::string text) {
    std::string lines;
    for (std::string line : content_lines(text)) {
        if (line.starts_with("SUMMARY:")) {
            line = "summary;LANGUAGE=en:" + line.substr(8);
        }
        for (std::size_t at = 0; at < line.size(); at += 20) {
            lines += (at == 0 ? "" : "\t") + line.substr(at, 20) + "\n";
        }
    }
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    WriteIcs, Sequence,
    testing::Values(
        SequenceCase{{"new"},
                     essay(),
                     changed(essay(),
                             [](AssignmentRow& r) {
                                 r.assignment_link =
                                     "https://lms.example.edu/courses/42/assignments/56";
                             }),
                     as_is,
                     0},
        SequenceCase{{"same"}, essay(), essay(), as_is, 3},
        SequenceCase{{"same_written_otherwise"}, essay(), essay(), rewritten, 3},
        SequenceCase{{"same_but_days_left"},
                     essay(),
                     changed(essay(), [](AssignmentRow& r) { r.days_left = 1; }),
                     as_is,
                     3},
        SequenceCase{{"changed_time"},
                     essay(),
                     changed(essay(), [](AssignmentRow& r) { r.due_at = "2026-12-14T06:59:59Z"; }),
                     as_is,
                     4},
        SequenceCase{{"changed_notes"},
                     essay(),
                     changed(essay(), [](AssignmentRow& r) { r.status = "Graded"; }),
                     as_is,
                     4},
        SequenceCase{{"changed_title"},
                     essay(),
                     changed(essay(), [](AssignmentRow& r) { r.course_name = "Biology 102"; }),
                     as_is,
                     4},
        SequenceCase{{"old_file_without_sequence_same"},
                     essay(),
                     essay(),
                     [](std::string text) {
                         text.erase(text.find("SEQUENCE:3\r\n"), 12);
                         return text;
                     },
                     0},
        SequenceCase{{"old_file_without_sequence_changed"},
                     essay(),
                     changed(essay(), [](AssignmentRow& r) { r.status = "Missing"; }),
                     [](std::string text) {
                         text.erase(text.find("SEQUENCE:3\r\n"), 12);
                         return text;
                     },
                     1},
        SequenceCase{{"unreadable_old_file"},
                     essay(),
                     essay(),
                     [](const std::string&) { return std::string("\x00\xFF not a calendar", 17); },
                     0},
        SequenceCase{{"sequence_not_a_number"},
                     essay(),
                     changed(essay(), [](AssignmentRow& r) { r.status = "Missing"; }),
                     [](std::string text) {
                         text.replace(text.find("SEQUENCE:3"), 10, "SEQUENCE:x3");
                         return text;
                     },
                     1}),
    test::by_name);

TEST(ReadEarlierCalendar, NamesTheCalendarAndPassesOverAlarmsAndOtherComponents) {
    const EarlierCalendar calendar = read_earlier_calendar(
        "BEGIN:VCALENDAR\r\nX-WR-CALNAME:Fall 2026 assignments\r\n"
        "BEGIN:VTIMEZONE\r\nTZID:x\r\nEND:VTIMEZONE\r\n"
        "BEGIN:VEVENT\r\nUID:a@lms\r\nSEQUENCE:2\r\nDESCRIPTION:its notes\\, kept\r\n"
        "BEGIN:VALARM\r\nDESCRIPTION:the alarm's\r\nEND:VALARM\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nSUMMARY:no UID\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    EXPECT_EQ(calendar.name, "Fall 2026 assignments");
    ASSERT_EQ(calendar.events.size(), 1u);
    EXPECT_EQ(calendar.events.at("a@lms").sequence, 2);
    EXPECT_EQ(calendar.events.at("a@lms").content.description, "its notes, kept");
}

TEST(DueInstant, IsTheSameMomentInUtcWhateverTheOffsetWritten) {
    struct Case {
        const char* due_at;
        std::optional<chr::sys_seconds> utc;
    };
    const chr::sys_seconds moment = chr::sys_days{chr::year{2026} / 12 / 13} + chr::hours{6} +
                                    chr::minutes{59} + chr::seconds{59};
    const Case cases[] = {
        {"2026-12-13T06:59:59Z", moment},
        {"2026-12-12T23:59:59-07:00", moment},
        {"2026-12-13T12:29:59+0530", moment},
        {"2026-12-13T06:59:59.999Z", moment},
        {"2026-12-13T06:59Z", moment - chr::seconds{59}},
        {"2026-12-31T23:00:00-02:00", chr::sys_days{chr::year{2027} / 1 / 1} + chr::hours{1}},
        {"2026-12-12T23:59:59", std::nullopt},
        {"2026-02-30T10:00:00Z", std::nullopt},
        {"2026-12-12T24:00:00Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.due_at);
        EXPECT_EQ(zoned_instant(c.due_at), c.utc);
    }
}

}  // namespace
}  // namespace tidewren
