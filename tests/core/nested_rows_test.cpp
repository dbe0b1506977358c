// The rows nested in an assignment's row on the Assignments page: a graded
// discussion's checkpoints, which stand for the discussion, and the peer
// reviews a student must do; read with the LMS's record as the walk reads it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "days_left.h"
#include "fakes/fake_browser.h"
#include "lms/pages.h"
#include "lms/row.h"
#include "support/printers.h"

namespace tidewren::lms {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::HasSubstr;

// Feeds hand-written page rows and a scripted JSON record through the row reader and compares the
// assignment rows, notes and reasons that come out. Each test builds its record with record_of,
// usually around record_with, and its page from own and nested parts, then passes both to
// read_page. The parts are in page order, and a nested part names its parent by position in that
// list. Day counts are measured from one fixed date, so the expected numbers do not depend on the
// day the tests run.
const std::string lms = "https://lms.test";
const std::string page = lms + "/courses/1/assignments";
// Every expected days_left counts from here: Dec 21 gives 3, Dec 30 gives 12, and Jan 3 of the
// next year gives 16.
constexpr year_month_day today{year{2026}, December, day{18}};

// Course 1's record as the record's script answers it.
CourseRecord record_of(const std::string& answer) {
    fake::FakeBrowser browser;
    browser.add_page(page, fake::element());
    browser.navigate(page);
    browser.answer_script(page, answer);
    // The course is asked for by its id, "1", but its record is looked up by its path.
    return read_course_records(browser, {"1"}).at("/courses/1");
}

// The assignments are spliced into the JSON array as they stand, so a caller with several must put
// the commas between them. User 1001 is the student whom an override has to list to apply.
std::string record_with(const std::string& assignments) {
    return R"({"language": "en", "user": "1001", "courses": [{"course": "/courses/1",
               "assignments": [)" +
           assignments + "]}]}";
}

// An assignment's own row.
RowParts own(const std::string& text, const std::string& path,
             std::optional<std::string> due = std::nullopt) {
    // The last field, left without a value, is what marks the row as not nested.
    return {text, lms + path, std::move(due), std::nullopt};
}
// A row nested in the `parent`-th row, in the block `block`.
RowParts nested(const std::string& text, std::size_t parent, const std::string& block,
                std::optional<std::string> href = std::nullopt,
                std::optional<std::string> due = std::nullopt) {
    // The host is put before the link only when there is one. A row without a link must stay
    // without one, since the reader then falls back on its parent's.
    return {text, href ? std::optional(lms + *href) : std::nullopt, std::move(due),
            Nesting{parent, block}};
}

struct Read {
    std::vector<AssignmentRow> rows;
    std::vector<std::string> notes;
    // Positions here can differ from those in rows, because a row without a date adds no entry.
    std::vector<std::string> unknown_because;  // in English, per row with a date
};

// Reads the parts in page order with a single reader and keeps what a walk would keep. A row that
// its nested rows stand for is dropped, so the four parts of discussion_page give three rows.
Read read_page(const std::vector<RowParts>& parts, const CourseRecord& record) {
    std::vector<std::optional<Nesting>> nesting;
    for (const RowParts& p : parts) {
        nesting.push_back(p.nested);
    }
    // The reader gets the nesting of all rows before it reads the first, so what is nested in a
    // row is already known when that row's turn comes. The index passed to read must match the
    // position in this list.
    PageReader reader(nesting, "Biology 110", record, today);
    Read read;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        ScriptRow source(parts[k]);
        ReadRow row = reader.read(k, source);
        // Notes are gathered before the check for replaced rows, so a note on a row that is then
        // dropped still counts.
        if (!row.note.empty()) {
            read.notes.push_back(row.note);
        }
        if (row.row && !row.replaced) {
            read.rows.push_back(*row.row);
            if (!row.row->due_date.empty()) {
                read.unknown_because.push_back(row.unknown_because.english());
            }
        }
    }
    return read;
}

// The number at the end of the block's name is the assignment's id, the same 11 as in the path
// below and in the record entries of the checkpoint tests.
const std::string checkpoints_block = "assignment_student_checkpoints_11";
const std::string discussion = "/courses/1/assignments/11";

// A discussion in checkpoints as the page draws it: its name alone, then its
// checkpoints, the topic first.
std::vector<RowParts> discussion_page(const std::string& topic_date,
                                      const std::string& replies_date) {
    // The discussion is the second part, at position 1, which is the parent both checkpoints name.
    // Adding a row before it means changing that number too.
    return {own("Essay 1\nDue Dec 20 at 11:59pm\nDec 20 at 11:59pm\n-/10 pts",
                "/courses/1/assignments/10", "Dec 20 at 11:59pm"),
            own("Week 3 Discussion", discussion),
            nested("Reply To Topic\n" + topic_date, 1, checkpoints_block),
            nested("Required Replies (2)\n" + replies_date, 1, checkpoints_block)};
}

// The checkpoints in the record's own order (replies first), each with its
// own submission.
const std::string week3 = R"({"id": 11, "html_url": "https://lms.test/courses/1/assignments/11",
    "due_at": null, "day": null,
    "submission": {"workflow_state": "submitted", "excused": false, "late": false, "missing": false,
        "checkpoints": [
            {"tag": "reply_to_topic", "workflow_state": "graded", "score": 4, "excused": false,
             "late": false, "missing": false},
            {"tag": "reply_to_entry", "workflow_state": "unsubmitted", "score": null,
             "excused": false, "late": false, "missing": false}]},
    "checkpoints": [
        {"tag": "reply_to_entry", "points": 5, "due_at": "2026-12-25T06:59:59Z", "day": "2026-12-24",
         "overrides": []},
        {"tag": "reply_to_topic", "points": 5, "due_at": "2026-12-22T06:59:59Z", "day": "2026-12-21",
         "overrides": []}]})";

// The page lists the topic first and the record lists the replies first, so the two can only be
// matched by tag. Pairing them by position would swap the two instants.
TEST(Checkpoints, StandForTheirDiscussionWithTheRecordsInstantsPointsAndStatus) {
    const Read read = read_page(discussion_page("Dec 21", "Dec 24"), record_of(record_with(week3)));

    ASSERT_EQ(read.rows.size(), 3u);
    EXPECT_EQ(read.rows[0].assignment_name, "Essay 1");
    const std::optional<std::string> link = lms + discussion;
    // The score of 4 comes from the submission's checkpoint and the 5 points from the assignment's
    // checkpoint with the same tag. The status is the checkpoint's own: the discussion as a whole
    // is only "submitted".
    AssignmentRow topic{"Week 3 Discussion: Reply To Topic",
                        "Dec 21",
                        3,
                        "4/5 pts",
                        "Biology 110",
                        link,
                        "Graded",
                        "2026-12-22T06:59:59Z",
                        "reply_to_topic"};
    // A null score shows as a dash before the points.
    AssignmentRow replies{"Week 3 Discussion: Required Replies (2)",
                          "Dec 24",
                          6,
                          "-/5 pts",
                          "Biology 110",
                          link,
                          "",
                          "2026-12-25T06:59:59Z",
                          "reply_to_entry"};
    EXPECT_EQ(read.rows[1], topic);
    EXPECT_EQ(read.rows[2], replies);
    EXPECT_THAT(read.notes, testing::IsEmpty());
}

// The replies have no date of their own but two overrides. The first is for student 2002, so
// taking the first one found would give Dec 19 instead of the Dec 28 meant for 1001.
TEST(Checkpoints, TakeTheDateOfTheOverrideThatNamesTheStudentAndShowNoDueDateAsNone) {
    const std::string week5 = R"({"id": 11, "html_url": "https://lms.test/courses/1/assignments/11",
        "due_at": null, "day": null,
        "submission": {"workflow_state": "unsubmitted"},
        "checkpoints": [
            {"tag": "reply_to_topic", "points": 2.5, "due_at": null, "day": null, "overrides": []},
            {"tag": "reply_to_entry", "points": 5, "due_at": null, "day": null, "overrides": [
                {"due_at": "2026-12-20T06:59:59Z", "day": "2026-12-19", "students": [2002]},
                {"due_at": "2026-12-29T06:59:59Z", "day": "2026-12-28", "students": [1001]}]}]})";

    const Read read =
        read_page(discussion_page("No Due Date", "Dec 28"), record_of(record_with(week5)));

    ASSERT_EQ(read.rows.size(), 3u);
    EXPECT_EQ(read.rows[1].due_date, "");
    EXPECT_EQ(read.rows[1].days_left, std::nullopt);
    EXPECT_EQ(read.rows[1].due_at, "");
    // Points keep their fraction, and without a submission for the checkpoint the score is a dash.
    EXPECT_EQ(read.rows[1].points, "-/2.5 pts");
    EXPECT_EQ(read.rows[2].due_date, "Dec 28");
    EXPECT_EQ(read.rows[2].days_left, 10);
    EXPECT_EQ(read.rows[2].due_at, "2026-12-29T06:59:59Z");
}

TEST(Checkpoints, WithoutTheRecordKeepThePagesDateInTheYearNearestToday) {
    // The course answers with a failure in place of its assignments, so points, status and instant
    // have no source.
    const CourseRecord record = record_of(R"({"language": "en", "courses": [{"course": "/courses/1",
        "failure": {"kind": "rate_limited", "path": "/api/v1/courses/1/assignment_groups"}}]})");

    const Read read = read_page(discussion_page("Dec 30", "Jan 3"), record);

    ASSERT_EQ(read.rows.size(), 3u);
    EXPECT_EQ(read.rows[1].days_left, 12);
    // From Dec 18, 2026, Jan 3 is 16 days ahead in 2027 but 349 days back in 2026, so the nearer
    // one is taken.
    EXPECT_EQ(read.rows[2].days_left, 16);  // next year's
    for (const AssignmentRow& row : {read.rows[1], read.rows[2]}) {
        EXPECT_EQ(row.points, "None");
        EXPECT_EQ(row.status, "");
        EXPECT_EQ(row.due_at, "");
    }
    // The tag is set without the record's help, so the two checkpoints can still be told apart.
    EXPECT_EQ(read.rows[2].event_tag, "reply_to_entry");
    // All three rows have a date here, so entry 1 belongs to the topic. Its text comes from the
    // "rate_limited" kind of the failure.
    EXPECT_THAT(read.unknown_because[1], HasSubstr("slow down"));
}

TEST(PeerReviews, AreRowsOfTheirOwnNamedWithTheirAssignmentAndLinkingToTheReview) {
    const std::string block = "assignment_student_peer_review_12";
    const std::string bibliography = R"({"id": 12,
        "html_url": "https://lms.test/courses/1/assignments/12", "due_at": "2026-12-27T06:59:59Z",
        "day": "2026-12-26", "submission": {"workflow_state": "graded"}})";
    const std::vector<RowParts> parts = {
        own("Annotated Bibliography\nDue Dec 26 at 11:59pm\nDec 26 at 11:59pm\n18/20 pts",
            "/courses/1/assignments/12", "Dec 26 at 11:59pm"),
        nested("Required Peer Review 1\nJane Doe", 0, block,
               "/courses/1/assignments/12?reviewee_id=7"),
        nested("Required Peer Review 2\nAnonymous Student", 0, block,
               "/courses/1/assignments/12?anonymous_asset_id=x9"),
        // The newer kind, with a date and points of its own.
        nested("Annotated Bibliography Peer Reviews (2)\nDue Dec 30 at 11:59pm\nDec 30 at "
               "11:59pm\n3 pts",
               0, block, "/courses/1/assignments/12/peer_reviews", "Dec 30 at 11:59pm")};

    const Read read = read_page(parts, record_of(record_with(bibliography)));

    // Unlike checkpoints, peer reviews do not replace their assignment: four parts give four rows.
    ASSERT_EQ(read.rows.size(), 4u);
    EXPECT_EQ(read.rows[0].status, "Graded");
    // The name joins the assignment's name, the row's first line and, in parentheses, its second.
    // The assignment's date, points and grade are not passed down to the review.
    EXPECT_EQ(
        read.rows[1],
        (AssignmentRow{"Annotated Bibliography: Required Peer Review 1 (Jane Doe)", "",
                       std::nullopt, "None", "Biology 110",
                       lms + "/courses/1/assignments/12?reviewee_id=7", "", "", "peer_review_1"}));
    EXPECT_EQ(read.rows[2].assignment_name,
              "Annotated Bibliography: Required Peer Review 2 (Anonymous Student)");
    EXPECT_EQ(read.rows[2].assignment_link,
              lms + "/courses/1/assignments/12?anonymous_asset_id=x9");
    // This row's first line already starts with the assignment's name, and it is kept without a
    // prefix.
    EXPECT_EQ(read.rows[3].assignment_name, "Annotated Bibliography Peer Reviews (2)");
    EXPECT_EQ(read.rows[3].due_date, "Dec 30 at 11:59pm");
    EXPECT_EQ(read.rows[3].days_left, 12);
    EXPECT_EQ(read.rows[3].points, "3 pts");
    EXPECT_EQ(read.rows[3].status, "");
}

// An unknown block loses no row: it is still named after its parent, and the note carries the
// block's name so that the new kind can be recognised.
TEST(NestedRows, OfABlockNotKnownAreNamedWithTheirRowAndSaidWhatKindTheyWere) {
    const Read read =
        read_page({own("Lab 2\n-/10 pts\nNo submission.", "/courses/1/assignments/13"),
                   nested("Extra Step", 0, "div.student-extras")},
                  record_of(record_with("")));

    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[1].assignment_name, "Lab 2: Extra Step");
    // The nested row has no link, so it gets its parent's.
    EXPECT_EQ(read.rows[1].assignment_link, lms + "/courses/1/assignments/13");
    EXPECT_THAT(read.notes, ElementsAre(HasSubstr("div.student-extras")));
}

// The discussion's row also shows only its name, but it is dropped because checkpoints are nested
// in it. With nothing nested, such a row stays.
TEST(Rows, ThatShowTheirNameAloneAreAssignmentsWithoutDateOrPoints) {
    const Read read =
        read_page({own("Class Photo", "/courses/1/assignments/14")}, record_of(record_with("")));

    EXPECT_THAT(read.rows,
                ElementsAre(AssignmentRow{"Class Photo", "", std::nullopt, "None", "Biology 110",
                                          lms + "/courses/1/assignments/14"}));
}

// An entry counts only when its id and its address name the same assignment. Entry 20 must
// therefore supply data to neither quiz.
TEST(Record, AnEntryWhoseAddressNamesAnotherAssignmentIsNotTrusted) {
    // Entry 20 claims assignment 21's address, and comes first.
    const CourseRecord record = record_of(record_with(
        R"({"id": 20, "html_url": "https://lms.test/courses/1/assignments/21",
            "due_at": "2026-12-20T06:59:59Z", "day": "2026-12-19",
            "submission": {"workflow_state": "graded"}},
           {"id": 21, "html_url": "https://lms.test/courses/1/assignments/21",
            "due_at": "2026-12-24T06:59:59Z", "day": "2026-12-23",
            "submission": {"workflow_state": "unsubmitted", "missing": true}})"));

    const Read read = read_page({own("Quiz 20\nDue Dec 21 at 11:59pm\nDec 21 at 11:59pm\n5 pts",
                                     "/courses/1/assignments/20", "Dec 21 at 11:59pm"),
                                 own("Quiz 21\nDue Dec 23 at 11:59pm\nDec 23 at 11:59pm\n5 pts",
                                     "/courses/1/assignments/21", "Dec 23 at 11:59pm")},
                                record);

    ASSERT_EQ(read.rows.size(), 2u);
    EXPECT_EQ(read.rows[0].status, "");
    EXPECT_EQ(read.rows[0].due_at, "");
    // Dec 21 on the page gives 3, where the entry's Dec 19 would have given 1.
    EXPECT_EQ(read.rows[0].days_left, 3);  // the page's own date still counts
    // Matching by address alone would find entry 20 first and show this quiz as graded, with the
    // wrong instant.
    EXPECT_EQ(read.rows[1].status, "Missing");
    EXPECT_EQ(read.rows[1].due_at, "2026-12-24T06:59:59Z");
    // Just one note is expected, naming the row that lost its entry and the address the entry
    // gave.
    EXPECT_THAT(read.notes, ElementsAre(HasSubstr("\"Quiz 20\"")));
    EXPECT_THAT(read.notes[0], HasSubstr("/courses/1/assignments/21"));
}

}  // namespace
}  // namespace tidewren::lms
