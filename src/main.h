// The desktop front end: the window, the Submit run and the CSV export.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "coursetest.h"
#include "error.h"

class QWidget;

namespace tidewren {

// assignments.csv could not be written; the message names the file and why.
class CsvWriteError : public Error {
  public:
    using Error::Error;
};

// Writes the header and one record per row, RFC 4180, CRLF, UTF-8 with BOM.
void write_csv(std::ostream& out, const std::vector<AssignmentRow>& assignments);
// Replaces assignments.csv in the working directory, all or nothing.
void create_csv(const std::vector<AssignmentRow>& assignments);
// Throws CsvWriteError, saying what to do, when create_csv could not write the
// file: a folder by its name, or a folder that takes no new file and holds no
// assignments.csv that can be written. Writes nothing.
void check_csv_target();

// The working directory joined with `relative_path` by the platform's separator.
std::string resource_path(const std::string& relative_path);

// Makes the course manager of a Submit run from the term; by default a Courses
// on a new Chrome session. Tests and the demo point it elsewhere.
using CourseManagerFactory = std::function<std::unique_ptr<Courses>(const std::string& quarter)>;
void set_course_manager_factory(CourseManagerFactory factory);

// Start-up up to the event loop: appearance, window, widgets, pictures.
// Throws when a picture is missing or unreadable.
void build_window();

// The Submit run.
void start_collection();
// The modal "Finished processing" box; returns when the user dismisses it.
void display_end_message();

// The window `app` that build_window made, or nullptr before it; it owns the
// other widgets, found by their object names. Errors of a Submit run are shown
// in a modal box named "error_box", the completion box is "end_message_box".
QWidget* main_window();
// Deletes the window and its pictures, which must go before the application
// object; run() does this when the event loop ends. Tests call it too.
void close_window();

// Start-up and the event loop; the process entry calls this.
int run(int argc, char** argv);

}  // namespace tidewren
