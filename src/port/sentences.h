// The catalogue of what the core and the browser side tell the student: every
// sentence in its English form, with %1, %2, ... where its facts go (said.h).
// The app says them in the student's language; a comment starting with //:
// just above a sentence is shown to its translators.
//
// Sentences are made whole here, never by joining pieces of English: a
// sentence that needs another inside it takes it as a fact.
#pragma once

#include <vector>

#include "said.h"

namespace tidewren::sentences {

// ---- Shared ----

// `items` one after another, as the language lists them: "a, b, c" in English.
inline Said listed(const std::vector<Said>& items) {
    return Said::list(items);
}

//: Where something failed, then what failed there: %1 is a place ("opening course
//: "Biology"") or a host, %2 what failed (for a host, the network library's words, English).
inline constexpr Sentence where_then_what{TIDEWREN_SENTENCE("Sentences", "%1: %2")};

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
inline constexpr Sentence assignments_page_unfinished{TIDEWREN_SENTENCE(
    "Sentences", "its Assignments page did not finish loading within %1 s, so it was not read")};
//: %1 is a number of seconds.
inline constexpr Sentence assignments_page_showed_nothing{TIDEWREN_SENTENCE(
    "Sentences",
    "its Assignments page showed none of its assignments within %1 s, so none was read")};
//: %1 is how many assignments the page did not show, %n how many the LMS lists
//: for the course, %2 a number of seconds.
inline constexpr CountedSentence assignments_page_rows_missing{TIDEWREN_COUNTED_SENTENCE(
    "Sentences",
    "its Assignments page did not show %1 of the %n assignments the LMS lists for it within %2 "
    "s; the rows it showed are kept")};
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
//: %n is a number of assignments.
inline constexpr CountedSentence hidden_rows{TIDEWREN_COUNTED_SENTENCE(
    "Sentences",
    "%n of its assignments are hidden by the page's own filters, so they were not read")};
//: %1 says why, %n is a number of assignments. Days Left is the name of a column
//: of assignments.csv.
inline constexpr CountedSentence unknown_due_dates{TIDEWREN_COUNTED_SENTENCE(
    "Sentences",
    "its due dates could not be read (%1), so Days Left is empty for %n of its assignments")};
//: %1 says why. Status is the name of a column of assignments.csv.
inline constexpr Sentence record_unread{TIDEWREN_SENTENCE(
    "Sentences",
    "the LMS's record of its assignments could not be read (%1), so its rows keep what its "
    "page shows, without a Status and without a calendar event")};

// Errors that end a run.
inline constexpr Sentence no_course_at_all{TIDEWREN_SENTENCE(
    "Sentences",
    "Your course list shows no course, so there is nothing to collect. Check that you signed "
    "in with your student account.")};
//: %1 is the term the student typed.
inline constexpr Sentence no_course_of_term{TIDEWREN_SENTENCE(
    "Sentences",
    "No course on your course list has '%1' in it. Type the term as it is written there; "
    "capitals count.")};
//: %1 is the term the student typed, %2 the terms the course list shows, listed.
inline constexpr Sentence no_course_of_term_but{TIDEWREN_SENTENCE(
    "Sentences",
    "No course on your course list has '%1' in it. Terms shown there: %2. Type the term as it "
    "is written there; capitals count.")};
//: %1 is the LMS's address.
inline constexpr Sentence lms_unreachable{TIDEWREN_SENTENCE(
    "Sentences",
    "The LMS at %1 could not be reached: Chrome shows its own error page instead of the LMS's.")};
//: %1 is the LMS's address, or another site's (https://host).
inline constexpr Sentence check_connection{TIDEWREN_SENTENCE(
    "Sentences",
    "Check your internet connection and that %1 opens in Chrome, then press Submit again.")};
//: Ends the text that the LMS could not be reached: %1 is what the walk saw when it found
//: Chrome's error page (one of the sentences that follow).
inline constexpr Sentence unreachable_detail{TIDEWREN_SENTENCE("Sentences", "(Detail: %1)")};
//: %1 is a course.
inline constexpr Sentence assignments_page_without_list{
    TIDEWREN_SENTENCE("Sentences", "the Assignments page of %1 has no assignment list")};
//: %1 is a course.
inline constexpr Sentence assignments_page_did_not_load{
    TIDEWREN_SENTENCE("Sentences", "the Assignments page of %1 did not finish loading")};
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
inline constexpr Sentence lms_rate_limited{TIDEWREN_SENTENCE(
    "Sentences",
    "the LMS asked Tidewren to slow down; wait a few minutes, then run Tidewren again")};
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
//: %1 is an assignment's number in the LMS, %2 the address of another assignment, each in
//: double quotes.
inline constexpr Sentence record_names_another{TIDEWREN_SENTENCE(
    "Sentences",
    "the LMS's own list gives its assignment %1 the address of another, %2, so Tidewren "
    "trusts neither its due date nor its status")};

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
inline constexpr Sentence link_in_the_way{
    TIDEWREN_SENTENCE("Sentences",
                      "it is a link to a file elsewhere, and the folder takes no new file to put "
                      "in its place.")};
inline constexpr Sentence replace_the_link{TIDEWREN_SENTENCE(
    "Sentences",
    "Replace the link with a copy of the file, or run the tool from a folder you may write to, "
    "then press Submit again")};
inline constexpr Sentence another_run_writing{
    TIDEWREN_SENTENCE("Sentences", "another Tidewren is writing its files there.")};
inline constexpr Sentence wait_for_other_run{
    TIDEWREN_SENTENCE("Sentences", "Wait until it has finished, then press Submit again")};
//: After a file could not be written: %1 is a file the run had written or begun to
//: write (assignments.csv), %2 why the earlier file could not be put back.
inline constexpr Sentence not_put_back{TIDEWREN_SENTENCE(
    "Sentences",
    "%1 is no longer the earlier one, and Tidewren could not put the earlier one back: %2")};

// ---- What changed since the earlier run: lines of the completion box ----

//: Above the lines that count what changed since the earlier assignments.csv.
inline constexpr Sentence since_last_run{TIDEWREN_SENTENCE("Sentences", "Since the last run:")};
//: %n is a number of assignments that were not in the earlier file.
inline constexpr CountedSentence new_assignments{
    TIDEWREN_COUNTED_SENTENCE("Sentences", "%n new assignments"), "%n new assignment"};
//: %n is a number of assignments whose due date the LMS now gives another.
inline constexpr CountedSentence new_due_dates{
    TIDEWREN_COUNTED_SENTENCE("Sentences", "%n assignments with a new due date"),
    "%n assignment with a new due date"};
//: %n is a number of assignments whose Status (a column of assignments.csv) is
//: now Graded, Missing, Late or Excused.
inline constexpr CountedSentence new_statuses{
    TIDEWREN_COUNTED_SENTENCE("Sentences",
                              "%n assignments graded, or now missing, late or excused"),
    "%n assignment graded, or now missing, late or excused"};
//: %n is a number of assignments of the earlier file that the LMS no longer lists.
inline constexpr CountedSentence assignments_gone{
    TIDEWREN_COUNTED_SENTENCE("Sentences", "%n assignments no longer listed"),
    "%n assignment no longer listed"};

// ---- Chrome and ChromeDriver ----

// Chrome's session would not start.

//: %1 is the Chrome version that this ChromeDriver works with. What to do follows the colon.
inline constexpr Sentence driver_for_other_chrome{TIDEWREN_SENTENCE(
    "Sentences",
    "ChromeDriver and Chrome are of different major versions: this ChromeDriver works only with "
    "Chrome %1. Both need the same major version:")};
//: %1 is the Chrome version that this ChromeDriver works with, %2 the installed Chrome's. What
//: to do follows the colon.
inline constexpr Sentence driver_for_other_chrome_than{TIDEWREN_SENTENCE(
    "Sentences",
    "ChromeDriver and Chrome are of different major versions: this ChromeDriver works only with "
    "Chrome %1, but Chrome is %2. Both need the same major version:")};
//: Follows "Both need the same major version:". %1 is a command to type.
inline constexpr Sentence update_chrome_and_driver_together{TIDEWREN_SENTENCE(
    "Sentences", "update them together (on Debian: %1), then press Submit again.")};
//: Follows "Both need the same major version:". %1 is the driver's file name.
inline constexpr Sentence put_driver_of_chrome_on_path{TIDEWREN_SENTENCE(
    "Sentences",
    "put the %1 of your Chrome's major version on PATH, or take the other one off PATH so that "
    "Tidewren gets the right one itself, then press Submit again.")};
inline constexpr Sentence chrome_not_found{TIDEWREN_SENTENCE("Sentences", "Chrome was not found.")};
//: %1 is a command to type.
inline constexpr Sentence install_chromium{
    TIDEWREN_SENTENCE("Sentences", "Install Chromium (on Debian: %1), then press Submit again.")};
inline constexpr Sentence install_google_chrome{
    TIDEWREN_SENTENCE("Sentences", "Install Google Chrome, then press Submit again.")};
inline constexpr Sentence chrome_did_not_start{
    TIDEWREN_SENTENCE("Sentences", "Chrome could not start.")};
//: %1 is what is known of why, in a sentence or two.
inline constexpr Sentence chrome_did_not_start_because{
    TIDEWREN_SENTENCE("Sentences", "Chrome could not start. %1")};
inline constexpr Sentence check_chrome_opens{TIDEWREN_SENTENCE(
    "Sentences", "Check that Chrome opens by itself on this computer, then press Submit again.")};
inline constexpr Sentence no_display{TIDEWREN_SENTENCE(
    "Sentences",
    "There is no display to show Chrome's window on (DISPLAY is not set): run Tidewren in a "
    "desktop session.")};
//: %1 is a folder.
inline constexpr Sentence temp_folder_too_long{TIDEWREN_SENTENCE(
    "Sentences",
    "The temporary folder %1 has too long a path for Chrome's lock file: set TMPDIR to a shorter "
    "folder.")};
//: Two sentences, one after the other.
inline constexpr Sentence two_sentences{TIDEWREN_SENTENCE("Sentences", "%1 %2")};
//: What ChromeDriver reported when the browser went away, in brackets after the sentence.
inline constexpr Sentence in_brackets{TIDEWREN_SENTENCE("Sentences", "(%1)")};

// A page that would not load.

//: %1 is the site (https://host), %2 how long it was waited for ("5 minutes"), %3 the page's
//: address.
inline constexpr Sentence site_did_not_answer{TIDEWREN_SENTENCE(
    "Sentences", "the site at %1 did not answer for %2 (%3 had still not loaded).")};
//: %1 is how long it was waited for ("5 minutes").
inline constexpr Sentence site_did_not_answer_after_click{TIDEWREN_SENTENCE(
    "Sentences",
    "the site did not answer for %1 (the page that the click opened had still not loaded).")};
//: %1 is the site (https://host), %2 why, a clause with "it" for the site ("it did not
//: answer"), %3 Chrome's code for the failure.
inline constexpr Sentence site_unreachable_because{
    TIDEWREN_SENTENCE("Sentences", "the site at %1 could not be reached: %2 (Chrome says %3).")};
//: %1 is the site (https://host), %2 Chrome's code for the failure.
inline constexpr Sentence site_unreachable{
    TIDEWREN_SENTENCE("Sentences", "the site at %1 could not be reached (Chrome says %2).")};
//: Why a site could not be reached, after "could not be reached:"; "it" is the site.
inline constexpr Sentence site_refused_connection{
    TIDEWREN_SENTENCE("Sentences", "it refused the connection; it may be down")};
//: Why a site could not be reached, after "could not be reached:"; "it" is the site.
inline constexpr Sentence site_name_unknown{
    TIDEWREN_SENTENCE("Sentences", "its name could not be looked up")};
//: Why a site could not be reached, after "could not be reached:"; "it" is the site.
inline constexpr Sentence computer_offline{
    TIDEWREN_SENTENCE("Sentences", "this computer is not connected to the internet")};
//: Why a site could not be reached, after "could not be reached:"; "it" is the site.
inline constexpr Sentence site_silent{TIDEWREN_SENTENCE("Sentences", "it did not answer")};
//: Why a site could not be reached, after "could not be reached:"; "it" is the site.
inline constexpr Sentence site_out_of_reach{
    TIDEWREN_SENTENCE("Sentences", "it cannot be reached from this network")};
//: Why a site could not be reached, after "could not be reached:"; "it" is the site.
inline constexpr Sentence network_changed{
    TIDEWREN_SENTENCE("Sentences", "the network changed while Chrome was connecting")};
//: Why a site could not be reached, after "could not be reached:"; "it" is the site.
inline constexpr Sentence connection_cut{
    TIDEWREN_SENTENCE("Sentences", "the connection to it was cut off")};
//: Why a site could not be reached, after "could not be reached:"; "it" is the site.
inline constexpr Sentence proxy_cannot_reach_site{
    TIDEWREN_SENTENCE("Sentences", "the proxy server could not connect to it")};
//: Why a site could not be reached, after "could not be reached:"; "it" is the site.
inline constexpr Sentence proxy_silent{
    TIDEWREN_SENTENCE("Sentences", "the proxy server does not answer")};
//: Why a site could not be reached, after "could not be reached:"; "it" is the site.
inline constexpr Sentence certificate_not_trusted{
    TIDEWREN_SENTENCE("Sentences", "its certificate is not trusted")};
//: Why a site could not be reached, after "could not be reached:"; "it" is the site.
inline constexpr Sentence secure_connection_failed{
    TIDEWREN_SENTENCE("Sentences", "the secure connection to it failed")};
inline constexpr Sentence check_internet_connection{
    TIDEWREN_SENTENCE("Sentences", "Check your internet connection, then press Submit again.")};
//: How long a page was waited for.
inline constexpr CountedSentence duration_minutes{
    TIDEWREN_COUNTED_SENTENCE("Sentences", "%n minutes"), "%n minute"};
//: How long a page was waited for.
inline constexpr CountedSentence duration_seconds{
    TIDEWREN_COUNTED_SENTENCE("Sentences", "%n seconds"), "%n second"};

// The browser that went away or stopped answering, and what ChromeDriver says.

inline constexpr Sentence browser_closed{
    TIDEWREN_SENTENCE("Sentences", "the browser window was closed or Chrome stopped;")};
//: Follows "the browser window was closed or Chrome stopped;".
inline constexpr Sentence press_submit_to_start_again{
    TIDEWREN_SENTENCE("Sentences", "press Submit to start the run again")};
inline constexpr Sentence chrome_not_answering{
    TIDEWREN_SENTENCE("Sentences", "Chrome stopped answering;")};
//: Follows "Chrome stopped answering;".
inline constexpr Sentence end_chrome_and_start_again{TIDEWREN_SENTENCE(
    "Sentences",
    "close every Chrome window, or end Chrome in the Task Manager, then press Submit to start "
    "the run again")};
inline constexpr Sentence session_ended{
    TIDEWREN_SENTENCE("Sentences", "the browser session has ended")};
inline constexpr Sentence browser_without_address{
    TIDEWREN_SENTENCE("Sentences", "the browser has no address any more")};
//: %1 is what ChromeDriver said, mostly in its own words (English).
inline constexpr Sentence chromedriver_says{TIDEWREN_SENTENCE("Sentences", "ChromeDriver: %1")};
//: %1 is the reason, as the network library gives it (English).
inline constexpr Sentence driver_does_not_answer{
    TIDEWREN_SENTENCE("Sentences", "ChromeDriver does not answer (%1)")};
//: %1 is the command sent ("GET /session/.../url"), %2 what is wrong with the answer (English).
inline constexpr Sentence driver_answer_unreadable{TIDEWREN_SENTENCE(
    "Sentences",
    "ChromeDriver gave an answer to %1 that this program cannot read (%2); check that "
    "chromedriver is a W3C driver")};
//: %1 is the script's error, in the browser's words.
inline constexpr Sentence page_script_failed{
    TIDEWREN_SENTENCE("Sentences", "the page's script failed: %1")};
//: %1 is a folder, %2 the system's reason.
inline constexpr Sentence no_temp_folder{
    TIDEWREN_SENTENCE("Sentences", "cannot create a temporary folder for Chrome in %1: %2")};
inline constexpr Sentence run_stopped{TIDEWREN_SENTENCE("Sentences", "the run was stopped")};

// Finding or downloading the ChromeDriver of Chrome's version.

//: %1 is Chrome's major version, %2 what was wrong with the list.
inline constexpr Sentence driver_list_unusable{TIDEWREN_SENTENCE(
    "Sentences",
    "Tidewren needs ChromeDriver %1 for your Chrome %1, but the list of ChromeDriver downloads "
    "could not be used: %2.")};
//: %1 is the driver's file name, %2 Chrome's major version.
inline constexpr Sentence later_or_put_driver_on_path{TIDEWREN_SENTENCE(
    "Sentences", "Press Submit again later; if this keeps happening, put %1 %2 on PATH.")};
//: %1 is Chrome's major version, %2 why, %3 the driver's file name.
inline constexpr Sentence driver_download_refused{TIDEWREN_SENTENCE(
    "Sentences",
    "Tidewren needs ChromeDriver %1 for your Chrome %1 and did not download it: %2. Instead, put "
    "%3 %1 on PATH.")};
//: %1 is Chrome's major version, %2 why.
inline constexpr Sentence driver_download_distrusted{TIDEWREN_SENTENCE(
    "Sentences",
    "Tidewren needs ChromeDriver %1 for your Chrome %1 and could not download it: %2. A network "
    "that inspects HTTPS traffic, as some school and company networks do, can cause this.")};
//: %1 is the driver's file name, %2 Chrome's major version.
inline constexpr Sentence other_network_or_put_driver_on_path{
    TIDEWREN_SENTENCE("Sentences", "On another network press Submit again, or put %1 %2 on PATH.")};
//: %1 is Chrome's major version, %2 why.
inline constexpr Sentence driver_download_failed{TIDEWREN_SENTENCE(
    "Sentences",
    "Tidewren needs ChromeDriver %1 for your Chrome %1 and could not download it: %2.")};
//: %1 is the driver's file name, %2 Chrome's major version.
inline constexpr Sentence connect_or_put_driver_on_path{TIDEWREN_SENTENCE(
    "Sentences", "Connect to the internet and press Submit again, or put %1 %2 on PATH.")};
// Why a download failed, after "could not download it:" or "did not download it:" (the list of
// downloads or the driver's zip).
//: Why a download failed.
inline constexpr Sentence downloads_list_too_deep{TIDEWREN_SENTENCE(
    "Sentences",
    "Chrome for Testing's list of versions is not in the expected form (it nests deeper than any "
    "real one)")};
//: Why a download failed.
inline constexpr Sentence downloads_list_unreadable{TIDEWREN_SENTENCE(
    "Sentences", "Chrome for Testing's list of versions is not in the expected form")};
//: Why a download failed.
inline constexpr Sentence downloads_builds_unreadable{TIDEWREN_SENTENCE(
    "Sentences", "Chrome for Testing's list of builds is not in the expected form")};
//: Why a download was refused; %1 is an address.
inline constexpr Sentence download_not_https{
    TIDEWREN_SENTENCE("Sentences", "the address %1 is not an https address")};
//: Why a download was refused; %1 is an address, %2 its host, %3 the hosts Tidewren
//: downloads from, listed.
inline constexpr Sentence download_host_not_allowed{TIDEWREN_SENTENCE(
    "Sentences", "the address %1 is on %2, and Tidewren downloads ChromeDriver only from %3")};
//: Why a download failed; %1 is a host, %2 a number of seconds.
inline constexpr Sentence download_not_answered{
    TIDEWREN_SENTENCE("Sentences", "no answer from %1 within %2 seconds")};
//: Why a download failed; %1 is a host, %2 a number of seconds, %3 a number of kilobytes.
inline constexpr Sentence download_stalled{TIDEWREN_SENTENCE(
    "Sentences",
    "the download from %1 was too slow (nothing in %2 seconds, where at least %3 KB a second are "
    "needed)")};
//: Why a download failed; %1 is a host, %2 a number of bytes, %3 a number of seconds, %4 a
//: number of kilobytes.
inline constexpr Sentence download_too_slow{TIDEWREN_SENTENCE(
    "Sentences",
    "the download from %1 was too slow (%2 bytes in %3 seconds, where at least %4 KB a second are "
    "needed)")};
//: Why a download was refused; %1 is a host, %2 an address starting with http://.
inline constexpr Sentence download_redirected_unencrypted{TIDEWREN_SENTENCE(
    "Sentences",
    "%1 redirected the download to the unencrypted address %2, which Tidewren refuses")};
//: Why a download failed; %1 is a host, %2 an address.
inline constexpr Sentence download_redirect_loop{
    TIDEWREN_SENTENCE("Sentences", "%1 sent the download round in a loop of redirects (%2 again)")};
//: Why a download was refused; %1 is a host, %2 why the address it sent the download to is
//: refused (one of the sentences above).
inline constexpr Sentence download_redirected_to{
    TIDEWREN_SENTENCE("Sentences", "%1 redirected the download: %2")};
//: Why a download failed; %1 is a host, %2 a number.
inline constexpr Sentence download_redirected_too_often{
    TIDEWREN_SENTENCE("Sentences", "%1 redirected the download more than %2 times")};
//: Why a download failed; %1 is a host, %2 its HTTP status with the server's own words for it
//: ("404 Not Found"), %3 an address.
inline constexpr Sentence download_answered{
    TIDEWREN_SENTENCE("Sentences", "%1 answered HTTP %2 for %3")};
//: Why a download failed; %1 is an address, %2 a number of megabytes.
inline constexpr Sentence download_too_large{
    TIDEWREN_SENTENCE("Sentences", "%1 is larger than expected (over %2 MB)")};
//: Why a download failed; %1 is a host, %2 what the network library found wrong with its
//: certificate (English).
inline constexpr Sentence download_certificate_untrusted{
    TIDEWREN_SENTENCE("Sentences", "the certificate of %1 was not trusted (%2)")};
//: Why a download failed; %1 is a host, %2 the network library's reason (English).
inline constexpr Sentence download_broke_off{
    TIDEWREN_SENTENCE("Sentences", "the download from %1 broke off (%2)")};
//: Why a downloaded zip failed its check; %1 is the unpacking library's reason (English).
inline constexpr Sentence zip_damaged{TIDEWREN_SENTENCE("Sentences", "the zip is damaged (%1)")};
//: Why a downloaded zip failed its check.
inline constexpr Sentence zip_unreadable{
    TIDEWREN_SENTENCE("Sentences", "the zip is damaged (unreadable)")};
//: Why a downloaded zip failed its check; %1 is a file, %2 the system's reason.
inline constexpr Sentence zip_entry_not_written{
    TIDEWREN_SENTENCE("Sentences", "cannot write %1: %2")};
//: Why a downloaded zip failed its check; %1 is a file's path in the zip.
inline constexpr Sentence zip_entry_too_large{
    TIDEWREN_SENTENCE("Sentences", "%1 in the zip is implausibly large")};
//: Why a downloaded zip failed its check; %1 is a file's path in the zip.
inline constexpr Sentence zip_without_driver{TIDEWREN_SENTENCE("Sentences", "the zip holds no %1")};
//: %1 is Chrome's major version, %2 its whole version, %3 the system's name in the downloads'
//: list ("linux64").
inline constexpr Sentence driver_not_published_yet{TIDEWREN_SENTENCE(
    "Sentences",
    "Tidewren needs ChromeDriver %1 for your Chrome %1 (%2), but the ChromeDriver downloads "
    "(Chrome for Testing) list none for %3 yet; they usually follow a new Chrome within days.")};
//: %1 is the driver's file name, %2 Chrome's major version.
inline constexpr Sentence later_or_put_driver_on_path_now{
    TIDEWREN_SENTENCE("Sentences", "Press Submit again later, or put %1 %2 on PATH.")};
//: %1 is Chrome's major version; %2 and %3 name this system and its processor.
inline constexpr Sentence driver_not_published{TIDEWREN_SENTENCE(
    "Sentences",
    "Tidewren needs ChromeDriver %1 for your Chrome %1, and none is published for this system "
    "(%2, %3). Install ChromeDriver %1 and put it on PATH.")};
//: %1 is the driver's version, %2 Chrome's major version, %3 what was wrong.
inline constexpr Sentence driver_download_failed_check{TIDEWREN_SENTENCE(
    "Sentences",
    "Tidewren downloaded ChromeDriver %1 for your Chrome %2, but the download failed its check: "
    "%3. Nothing of it was kept.")};
//: %1 is the driver's file name, %2 Chrome's major version.
inline constexpr Sentence again_or_put_driver_on_path{TIDEWREN_SENTENCE(
    "Sentences", "Press Submit again; if this happens again, put %1 %2 on PATH.")};
//: Why a downloaded driver failed its check. %1 is a command, %2 a number of seconds.
inline constexpr Sentence downloaded_driver_silent{TIDEWREN_SENTENCE(
    "Sentences", "the driver in it did not answer when asked its version (%1) within %2 seconds")};
//: Why a downloaded driver failed its check.
inline constexpr Sentence downloaded_driver_of_other_version{
    TIDEWREN_SENTENCE("Sentences", "the driver in it reports version %1")};
//: Why a downloaded driver failed its check.
inline constexpr Sentence downloaded_driver_does_not_run{
    TIDEWREN_SENTENCE("Sentences", "the driver in it does not run on this system")};
//: %1 is Chrome's major version, %2 a folder, %3 why, %4 the driver's file name.
inline constexpr Sentence driver_not_kept{TIDEWREN_SENTENCE(
    "Sentences",
    "Tidewren needs ChromeDriver %1 for your Chrome %1 and could not keep it in %2: %3. Check that "
    "this folder can be written, or put %4 %1 on PATH.")};
//: Why a driver could not be kept in a folder.
inline constexpr Sentence folder_not_created{
    TIDEWREN_SENTENCE("Sentences", "the folder cannot be created")};
//: Why a driver could not be kept in a folder; %1 is a folder.
inline constexpr Sentence damaged_driver_stays{
    TIDEWREN_SENTENCE("Sentences", "a damaged %1 cannot be replaced")};
//: %1 is the Chrome program's file, %2 the driver's file name.
inline constexpr Sentence chrome_version_unknown_of{TIDEWREN_SENTENCE(
    "Sentences",
    "Tidewren cannot tell which version your Chrome (%1) is, so it cannot choose a ChromeDriver "
    "for it. Check that Chrome starts, or put the %2 that matches it on PATH.")};
//: %1 is the driver's file name.
inline constexpr Sentence chrome_version_unknown{TIDEWREN_SENTENCE(
    "Sentences",
    "Tidewren cannot tell which version your Chrome is, so it cannot choose a ChromeDriver for "
    "it. Check that Chrome starts, or put the %1 that matches it on PATH.")};

// Running ChromeDriver.

//: %1 is the driver's file.
inline constexpr Sentence driver_vanished{TIDEWREN_SENTENCE(
    "Sentences",
    "ChromeDriver (%1) was gone when Tidewren started it; antivirus software may have removed "
    "it.")};
inline constexpr Sentence look_for_driver_anew{TIDEWREN_SENTENCE(
    "Sentences",
    "Press Submit again: Tidewren then looks for ChromeDriver anew, and downloads it if need be.")};
//: %1 is the driver's file, %2 the system's reason.
inline constexpr Sentence driver_not_started{TIDEWREN_SENTENCE(
    "Sentences",
    "ChromeDriver (%1) could not be started: %2. Check that it is executable and built for this "
    "system.")};
//: %1 is the driver's file, %2 what it printed (one of the sentences "It printed nothing." and
//: "Its output: ...").
inline constexpr Sentence driver_ended_early{
    TIDEWREN_SENTENCE("Sentences", "ChromeDriver (%1) stopped before it was ready. %2")};
//: %1 is what it printed (one of the sentences "It printed nothing." and "Its output: ...").
inline constexpr Sentence running_driver_ended_early{
    TIDEWREN_SENTENCE("Sentences", "ChromeDriver stopped before it was ready. %1")};
//: %1 is the driver's file, %2 a number of seconds, %3 what it printed (one of the sentences "It
//: printed nothing." and "Its output: ...").
inline constexpr Sentence driver_port_unknown{TIDEWREN_SENTENCE(
    "Sentences", "ChromeDriver (%1) did not report its port within %2 seconds. %3")};
//: Of ChromeDriver.
inline constexpr Sentence printed_nothing{TIDEWREN_SENTENCE("Sentences", "It printed nothing.")};
//: Of ChromeDriver; %1 is the end of what it printed, in its own words.
inline constexpr Sentence printed_output{TIDEWREN_SENTENCE("Sentences", "Its output: %1")};
//: Of ChromeDriver; %1 is the end of what it printed as errors, in its own words.
inline constexpr Sentence printed_error_output{
    TIDEWREN_SENTENCE("Sentences", "Its error output: %1")};
//: Of ChromeDriver; %1 and %2 are the ends of what it printed, then of what it printed as errors.
inline constexpr Sentence printed_output_and_errors{
    TIDEWREN_SENTENCE("Sentences", "Its output: %1\nIts error output: %2")};
//: %1 is a number of seconds. What to do follows the semicolon.
inline constexpr Sentence driver_not_ready{
    TIDEWREN_SENTENCE("Sentences", "ChromeDriver did not become ready within %1 seconds;")};
//: Follows "ChromeDriver did not become ready within %1 seconds;".
inline constexpr Sentence close_driven_chrome_windows{TIDEWREN_SENTENCE(
    "Sentences", "close other Chrome windows it may be driving and press Submit again")};
//: %1 is the system's reason.
inline constexpr Sentence no_pipe_to_watcher{
    TIDEWREN_SENTENCE("Sentences", "cannot make a pipe to watch ChromeDriver: %1")};
//: %1 is the system's reason.
inline constexpr Sentence no_watcher{
    TIDEWREN_SENTENCE("Sentences", "cannot start a process to watch ChromeDriver: %1")};
//: %1 is the system's reason. A job object is what Windows calls a group of processes that
//: end together.
inline constexpr Sentence no_job_object{
    TIDEWREN_SENTENCE("Sentences", "cannot make a job object for ChromeDriver: %1")};
//: %1 is the system's reason.
inline constexpr Sentence job_object_not_set_up{
    TIDEWREN_SENTENCE("Sentences", "cannot set up a job object for ChromeDriver: %1")};
//: %1 is the system's reason.
inline constexpr Sentence driver_process_not_opened{
    TIDEWREN_SENTENCE("Sentences", "cannot open ChromeDriver's process: %1")};
//: %1 is the system's reason.
inline constexpr Sentence driver_not_tied{
    TIDEWREN_SENTENCE("Sentences", "cannot tie ChromeDriver to Tidewren's life (job object): %1")};

// What an earlier run left.

//: %1 is the list of folders, each as "folder (why)".
inline constexpr Sentence leftovers_not_removed{TIDEWREN_SENTENCE(
    "Sentences",
    "An earlier Tidewren run ended without cleaning up, and Tidewren could not remove what it "
    "left: %1. Such a folder holds a signed-in browser profile: close any Chrome window that "
    "Tidewren opened, then delete the folder.")};
//: %1 is a folder, %2 the system's reason why it could not be removed.
inline constexpr Sentence folder_not_removed{TIDEWREN_SENTENCE("Sentences", "%1 (%2)")};
//: %1 is a folder that could not be removed.
inline constexpr Sentence folder_held_by_chrome{
    TIDEWREN_SENTENCE("Sentences", "%1 (a Chrome that used it would not end)")};

// The Chrome profile kept for the student from run to run.

//: %1 is the folder of the kept profile.
inline constexpr Sentence profile_in_use{TIDEWREN_SENTENCE(
    "Sentences",
    "The Chrome profile that keeps you signed in (%1) is in use by another Tidewren run or by "
    "the Chrome window it opened.")};
inline constexpr Sentence close_other_run{TIDEWREN_SENTENCE(
    "Sentences",
    "Close the other Tidewren window and the Chrome window it opened, then press Submit again.")};
//: %1 is a folder, %2 the system's reason.
inline constexpr Sentence profile_not_made{TIDEWREN_SENTENCE(
    "Sentences",
    "cannot create the folder %1 for the Chrome profile that keeps you signed in: %2")};
//: %1 is the folder of the profile, %2 where it was to go, %3 the system's reason.
inline constexpr Sentence profile_not_set_aside{TIDEWREN_SENTENCE(
    "Sentences", "cannot move the Chrome profile %1, which Chrome cannot open, to %2: %3")};
//: %1 is the folder the old profile was moved to.
inline constexpr Sentence profile_set_aside{TIDEWREN_SENTENCE(
    "Sentences",
    "Chrome could not open the profile that kept you signed in, so Tidewren moved it to %1 and "
    "started Chrome on a new one: sign in once more. You may delete the old folder.")};
//: %1 is the folder of the kept profile, %2 why it could not be deleted.
inline constexpr Sentence profile_not_deleted{TIDEWREN_SENTENCE(
    "Sentences",
    "Tidewren could not delete the Chrome profile that kept you signed in (%1: %2). To sign out, "
    "delete that folder yourself.")};
//: Why the kept profile could not be deleted.
inline constexpr Sentence profile_used_elsewhere{
    TIDEWREN_SENTENCE("Sentences", "another Tidewren run or its Chrome window uses it")};

}  // namespace tidewren::sentences
