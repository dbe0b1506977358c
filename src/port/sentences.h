// The catalogue of what the core and the browser side tell the student: every
// sentence in its English form, with %1, %2, ... where its facts go (said.h).
// The app says them in the student's language; a comment starting with //:
// just above a sentence is shown to its translators.
//
// Sentences are made whole here, never by joining pieces of English: a
// sentence that needs another inside it takes it as a fact.
#pragma once

#include "said.h"

namespace tidewren::sentences {

// ---- The course walk ----

// What a course and an assignment are called in the other sentences.
//: %1 is the course's title, in double quotes.
inline constexpr Sentence course_named{TIDEWREN_SENTENCE("Sentences", "course %1")};
//: %1 is the course's place on the course list, as a number (English: 3rd).
inline constexpr Sentence course_without_title{
    TIDEWREN_SENTENCE("Sentences", "the %1 course of the term (its link has no title)")};
//: How the completion box names a course whose title cannot be read. %1 is its
//: place on the course list, as a number (English: 3rd).
inline constexpr Sentence course_by_place{
    TIDEWREN_SENTENCE("Sentences", "The %1 course of the term")};
//: %1 is the assignment's name, in double quotes.
inline constexpr Sentence assignment_named{TIDEWREN_SENTENCE("Sentences", "assignment %1")};
//: %1 is the row's place on the page, as a number (English: 3rd).
inline constexpr Sentence assignment_by_place{
    TIDEWREN_SENTENCE("Sentences", "the %1 assignment on the Assignments page")};

// Where an error happened, in front of it: "reading the All Courses list: ...".
//: %1 is the course list's address.
inline constexpr Sentence opening_course_list{
    TIDEWREN_SENTENCE("Sentences", "opening the course list %1")};
inline constexpr Sentence waiting_for_sign_in{
    TIDEWREN_SENTENCE("Sentences", "waiting for you to sign in in the browser window")};
inline constexpr Sentence reading_course_list{
    TIDEWREN_SENTENCE("Sentences", "reading the All Courses list")};
//: %1 is the course's place on the course list, as a number (English: 3rd).
inline constexpr Sentence looking_for_course_link{
    TIDEWREN_SENTENCE("Sentences", "looking for the link of the %1 course of the term")};
//: %1 is the course's place on the course list, as a number (English: 3rd).
inline constexpr Sentence reading_course_title{
    TIDEWREN_SENTENCE("Sentences", "reading the title of the %1 course of the term")};
//: %1 is a course.
inline constexpr Sentence opening{TIDEWREN_SENTENCE("Sentences", "opening %1")};
//: %1 is a course.
inline constexpr Sentence looking_for_assignments_tab{
    TIDEWREN_SENTENCE("Sentences", "looking for the Assignments tab of %1")};
//: %1 is a course.
inline constexpr Sentence opening_assignments_page{
    TIDEWREN_SENTENCE("Sentences", "opening the Assignments page of %1")};
//: %1 is a course.
inline constexpr Sentence choosing_every_grading_period{
    TIDEWREN_SENTENCE("Sentences", "choosing every grading period on the Assignments page of %1")};
//: %1 is a course.
inline constexpr Sentence reading_assignments{
    TIDEWREN_SENTENCE("Sentences", "reading the assignments of %1")};
//: %1 is a course.
inline constexpr Sentence looking_for_assignment_lists{
    TIDEWREN_SENTENCE("Sentences", "looking for the assignment lists of %1")};
//: %1 is a course.
inline constexpr Sentence going_back_after{
    TIDEWREN_SENTENCE("Sentences", "going back to All Courses after %1")};
//: %1 is a course.
inline constexpr Sentence looking_for_courses_button{
    TIDEWREN_SENTENCE("Sentences", "looking for the Courses button after %1")};
//: %1 is a course.
inline constexpr Sentence opening_courses_menu{
    TIDEWREN_SENTENCE("Sentences", "opening the Courses menu after %1")};
//: %1 is a course.
inline constexpr Sentence looking_for_all_courses_link{
    TIDEWREN_SENTENCE("Sentences", "looking for the All Courses link after %1")};
//: %1 is an assignment on the page.
inline constexpr Sentence reading{TIDEWREN_SENTENCE("Sentences", "reading %1")};
//: %1 is an assignment.
inline constexpr Sentence looking_for_link_of{
    TIDEWREN_SENTENCE("Sentences", "looking for the link of %1")};
//: %1 is an assignment.
inline constexpr Sentence reading_link_of{TIDEWREN_SENTENCE("Sentences", "reading the link of %1")};
//: %1 is an assignment.
inline constexpr Sentence looking_for_due_date_of{
    TIDEWREN_SENTENCE("Sentences", "looking for the due date of %1")};
//: %1 is an assignment.
inline constexpr Sentence reading_due_date_of{
    TIDEWREN_SENTENCE("Sentences", "reading the due date of %1")};
//: %1 is an assignment.
inline constexpr Sentence due_date_of{TIDEWREN_SENTENCE("Sentences", "the due date of %1")};

// Why a course was not read whole: a line of the completion box after its name.
inline constexpr Sentence hidden_or_empty{
    TIDEWREN_SENTENCE("Sentences", "its Assignments page is hidden or empty")};
inline constexpr Sentence kept_changing{
    TIDEWREN_SENTENCE("Sentences", "its page kept changing while it was read; run Tidewren again")};
inline constexpr Sentence changed_while_opened{TIDEWREN_SENTENCE(
    "Sentences", "its pages changed while Tidewren opened them; run Tidewren again")};
inline constexpr Sentence no_course_link{TIDEWREN_SENTENCE(
    "Sentences",
    "it has no link on your course list (it is not published yet, or closed to students)")};
//: %1 is a number of seconds.
inline constexpr Sentence course_page_late{
    TIDEWREN_SENTENCE("Sentences", "its page did not open within %1 s, so it was not read")};
//: %1 is a number of seconds.
inline constexpr Sentence assignments_page_loading_late{TIDEWREN_SENTENCE(
    "Sentences",
    "its Assignments page did not finish loading within %1 s; its rows are as the page showed "
    "them")};
//: %1 is a number of seconds.
inline constexpr Sentence assignments_page_rows_late{TIDEWREN_SENTENCE(
    "Sentences",
    "its Assignments page did not show all of its assignments within %1 s; its rows are as the "
    "page showed them")};
//: %1 is a number of seconds. Points is the name of a column of assignments.csv.
inline constexpr Sentence grades_late{TIDEWREN_SENTENCE(
    "Sentences",
    "its grades did not arrive within %1 s; the Points shown may be the points possible")};
//: %1 is a number of assignments.
inline constexpr Sentence hidden_rows{TIDEWREN_SENTENCE(
    "Sentences",
    "%1 of its assignments are hidden by the page's own filters, so they were not read")};
//: %1 says why, %2 is a number of assignments. Days Left is the name of a column
//: of assignments.csv.
inline constexpr Sentence unknown_due_dates{TIDEWREN_SENTENCE(
    "Sentences",
    "its due dates could not be read (%1), so Days Left is empty for %2 of its assignments")};

// Errors that end a run.
//: %1 is the course's place (English: 3rd), %2 the number of the term's courses,
//: %3 the term in double quotes, %4 how many of them the page shows.
inline constexpr Sentence course_gone{TIDEWREN_SENTENCE(
    "Sentences",
    "the %1 of the %2 courses of term %3 is not on the page: the browser's page shows %4 of "
    "them. The browser has left the All Courses list; run again")};
inline constexpr Sentence no_course_at_all{TIDEWREN_SENTENCE(
    "Sentences",
    "Your course list shows no course, so there is nothing to collect. Check that you signed "
    "in with your student account.")};
//: %1 is the term the student typed.
inline constexpr Sentence no_course_of_term{TIDEWREN_SENTENCE(
    "Sentences",
    "No course on your course list has '%1' in it. Type the term as it is written there; "
    "capitals count.")};
//: %1 is the term the student typed, %2 the terms the course list shows, with
//: commas between them.
inline constexpr Sentence no_course_of_term_but{TIDEWREN_SENTENCE(
    "Sentences",
    "No course on your course list has '%1' in it. Terms shown there: %2. Type the term as it "
    "is written there; capitals count.")};
//: %1 is the LMS's address.
inline constexpr Sentence lms_unreachable{TIDEWREN_SENTENCE(
    "Sentences",
    "The LMS at %1 could not be reached: Chrome shows its own error page instead of the LMS's.")};
//: %1 is the LMS's address.
inline constexpr Sentence check_connection{TIDEWREN_SENTENCE(
    "Sentences",
    "Check your internet connection and that %1 opens in Chrome, then press Submit again.")};
//: %1 is a row of the page (an assignment by its place), %2 the one line it shows.
inline constexpr Sentence single_line_row{TIDEWREN_SENTENCE(
    "Sentences",
    "%1 shows a single line of text (%2), so it has no points line; expected its name first "
    "and its points on the second-to-last line")};
//: %1 is an assignment, %2 its place on the page, %3 a line number.
inline constexpr Sentence blank_points_line{
    TIDEWREN_SENTENCE("Sentences", "%1 (%2) has a blank points line (line %3 of its text)")};
//: %1 is an assignment.
inline constexpr Sentence no_link_with_name{
    TIDEWREN_SENTENCE("Sentences", "%1 has no link whose text is its name")};
//: %1 is the due text the page shows, in double quotes; %2 why it cannot be read.
inline constexpr Sentence cannot_read_due_date{
    TIDEWREN_SENTENCE("Sentences", "cannot read due date %1: %2")};
//: An English due text that is not a date; the example stays in English.
inline constexpr Sentence expected_month_and_day{
    TIDEWREN_SENTENCE("Sentences", "expected a month and a day such as \"Jan 10\"")};
inline constexpr Sentence no_such_day{
    TIDEWREN_SENTENCE("Sentences", "that day does not exist in the calendar")};

// ---- The LMS's record of a course: why a due date is not known ----

inline constexpr Sentence not_in_record{TIDEWREN_SENTENCE(
    "Sentences", "the LMS's own list of the course's assignments does not hold it")};
inline constexpr Sentence no_date_in_record{TIDEWREN_SENTENCE(
    "Sentences", "the LMS's own list of the course's assignments gives it no date")};
inline constexpr Sentence record_not_answered{TIDEWREN_SENTENCE(
    "Sentences", "the page did not answer Tidewren's question for the due dates")};
//: %1 is what the browser said of the script's failure, in English.
inline constexpr Sentence record_script_failed{
    TIDEWREN_SENTENCE("Sentences", "the page's script failed: %1")};
inline constexpr Sentence record_not_understood{TIDEWREN_SENTENCE(
    "Sentences", "the page's script answered something Tidewren does not understand")};
inline constexpr Sentence not_a_course_page{
    TIDEWREN_SENTENCE("Sentences", "the page is not a course's")};
inline constexpr Sentence no_time_zone{
    TIDEWREN_SENTENCE("Sentences", "the page does not say the student's time zone")};
//: %1 is a time zone's name (Europe/Berlin), or the next sentence.
inline constexpr Sentence unknown_time_zone{
    TIDEWREN_SENTENCE("Sentences", "the browser does not know the time zone %1")};
//: Stands for a time zone's name the page did not give.
inline constexpr Sentence the_zone_it_names{TIDEWREN_SENTENCE("Sentences", "it names")};
//: Stands for the address of the LMS's list where the page did not give it.
inline constexpr Sentence the_lms_list{TIDEWREN_SENTENCE("Sentences", "the LMS's list")};
//: %1 is an HTTP status (404), %2 an address on the LMS.
inline constexpr Sentence lms_answered{TIDEWREN_SENTENCE("Sentences", "the LMS answered %1 to %2")};
//: %1 is an address on the LMS.
inline constexpr Sentence not_a_json_list{
    TIDEWREN_SENTENCE("Sentences", "the LMS's answer to %1 is not a JSON list")};
//: %1 is an address on the LMS, %2 a number of pages.
inline constexpr Sentence too_many_pages{
    TIDEWREN_SENTENCE("Sentences", "the LMS's list at %1 has more than %2 pages")};
//: %1 is an address on the LMS, %2 another site's address.
inline constexpr Sentence next_page_elsewhere{
    TIDEWREN_SENTENCE("Sentences", "the LMS's next page of %1 is on another site (%2)")};
//: %1 is a number of seconds.
inline constexpr Sentence due_dates_late{
    TIDEWREN_SENTENCE("Sentences", "the LMS did not send its list of due dates within %1 s")};
//: %1 is a first failure, %2 an HTTP status (404), %3 an address on the LMS.
inline constexpr Sentence and_answered{TIDEWREN_SENTENCE("Sentences", "%1, and %2 to %3")};
//: %1 and %2 are two failures.
inline constexpr Sentence and_also{TIDEWREN_SENTENCE("Sentences", "%1, and %2")};
//: Stands for the reason of a script's failure where the page gave none.
inline constexpr Sentence without_a_reason{TIDEWREN_SENTENCE("Sentences", "without a reason")};
//: %1 is what the LMS wrote (an excerpt, in double quotes).
inline constexpr Sentence due_date_not_zoned{TIDEWREN_SENTENCE(
    "Sentences",
    "the LMS wrote a due date as %1, which is not a date and time with its time zone")};
//: %1 is what the LMS wrote (an excerpt, in double quotes).
inline constexpr Sentence due_date_not_placed{TIDEWREN_SENTENCE(
    "Sentences", "the browser could not place the due date %1 in the student's time zone")};
inline constexpr Sentence due_date_not_text{
    TIDEWREN_SENTENCE("Sentences", "the LMS wrote a due date that is not a text")};

// ---- assignments.csv ----

//: %1 is the file's name (assignments.csv), %2 its folder, %3 why.
inline constexpr Sentence could_not_write{
    TIDEWREN_SENTENCE("Sentences", "could not write %1 in %2: %3")};
inline constexpr Sentence folder_in_the_way{
    TIDEWREN_SENTENCE("Sentences", "there is a folder of that name there.")};
inline constexpr Sentence move_that_folder{
    TIDEWREN_SENTENCE("Sentences", "Rename or move that folder, then press Submit again")};
inline constexpr Sentence access_denied{TIDEWREN_SENTENCE("Sentences", "access was denied.")};
inline constexpr Sentence close_the_file{TIDEWREN_SENTENCE(
    "Sentences",
    "If the file is open in another program, such as a spreadsheet, close it; otherwise run "
    "the tool from a folder you may write to. Then press Submit again")};
inline constexpr Sentence disk_full{TIDEWREN_SENTENCE("Sentences", "the disk is full.")};
inline constexpr Sentence free_some_space{
    TIDEWREN_SENTENCE("Sentences", "Free some space and press Submit again")};
inline constexpr Sentence read_only_disk{TIDEWREN_SENTENCE(
    "Sentences", "the folder is on a read-only disk. Run the tool from another folder")};

// ---- Chrome and ChromeDriver ----

}  // namespace tidewren::sentences
