// The app: start-up, the window's Submit run and the event-loop boundary
// where a run's errors are reported; the one place that names Chrome.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "coursetest.h"

class QUrl;
class QWidget;

namespace tidewren {

// The LMS and sign-in service that the program's runs open, and that the
// window names between runs: by default those it was built for. Call before
// build_window; tests point it elsewhere.
void set_origins(Origins origins);

// Makes the course manager of a Submit run from the term, the run's pause and
// its stop, on the run's thread; by default a Courses on a new Chrome session.
// The stop is asked for when the window closes: whatever waits on the browser
// ends then (the pause throws by itself). Tests and the demo point it elsewhere.
using CourseManagerFactory = std::function<std::unique_ptr<Courses>(
    const std::string& quarter, Pause pause, std::stop_token stop)>;
void set_course_manager_factory(CourseManagerFactory factory);

// Hears every text the status line shows, on the window's thread (tests).
using StatusListener = std::function<void(const std::string& text)>;
void set_status_listener(StatusListener listener);

// Opens a file in the program the system has for it, as the completion box's
// Open buttons ask, and calls `no_program` on the window's thread, at once or a
// moment later, when none took it. By default the system's own opener (on
// freedesktop systems xdg-open, whose failure Qt does not report); tests listen
// instead of starting a program.
using FileOpener = std::function<void(const QUrl& file, std::function<void()> no_program)>;
void set_file_opener(FileOpener opener);

// Start-up up to the event loop: appearance, then the window with its Submit
// run. Throws when a picture is missing or unreadable.
void build_window();

// The Submit run: takes the term from the entry and starts collecting on a
// thread of its own; the window takes no input until the run has ended.
void start_collection();
// From Submit until the run has ended and its box has been answered.
bool run_in_progress();
// The "Finished processing" box: the folder assignments.csv is in, a line for
// each course not read whole (also written to standard error), how many rows
// (`csv_only`) are not in the calendar, and buttons that open assignments.csv
// and assignments.ics; returns when the user dismisses it, or when the window
// is closed, which closes it.
void display_end_message(const std::vector<MissedCourse>& missed = {}, std::size_t csv_only = 0);

// The window `app` that build_window made, or nullptr before it; it owns the
// other widgets, found by their object names. Errors of a Submit run are shown
// in a box named "error_box", the completion box is "end_message_box" (its
// Open buttons "open_file_button" and "open_calendar_button"; it shows again
// after either, saying there when no program opened the file, or in
// "open_failed_box" once it is gone); the window takes no input while one shows.
QWidget* main_window();
// Stops a run that is going on, then deletes the window and its pictures, which
// must go before the application object; run() does this when the event loop
// ends. Tests call it too.
void close_window();

// Start-up and the event loop; the process entry calls this.
int run(int argc, char** argv);

}  // namespace tidewren
