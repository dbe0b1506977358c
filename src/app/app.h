// The app: start-up, the window's Submit run and the event-loop boundary
// where a run's errors are reported; the one place that names Chrome.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include <QMessageBox>

#include "changes.h"
#include "coursetest.h"
#include "output_files.h"

class QObject;
class QSettings;
class QString;
class QUrl;
class QWidget;

namespace tidewren {

class MainWindow;

// What a Submit run gives the course manager it makes.
struct RunContext {
    Pause pause;            // the walk's pauses; they throw once the run is to stop
    std::stop_token stop;   // asked for when the window closes: whatever waits on the browser ends
    ProgressSink progress;  // where the run is, for the status line
    // The window's "Stay signed in on this computer": the browser runs on the
    // profile kept for the LMS; unticked, on a new one, the kept one deleted.
    bool stay_signed_in = false;
    // Hears, on the run's thread, what the student is to know of the run's
    // browser beside its rows (a kept profile set aside): standard error and the
    // completion box say it.
    std::function<void(const Said&)> tell;
};

// Makes the course manager of a Submit run from the term, on the run's thread.
using CourseManagerFactory =
    std::function<std::unique_ptr<Courses>(const std::string& quarter, RunContext run)>;

// Hears every text the status line shows, on the window's thread.
using StatusListener = std::function<void(const std::string& text)>;

// Opens a file in the program the system has for it, as the completion box's
// Open buttons ask, and calls `no_program` on the window's thread, at once or a
// moment later, when none took it.
using FileOpener = std::function<void(const QUrl& file, std::function<void()> no_program)>;

// What the program reaches beyond itself, each with the program's own default;
// the demo and tests give theirs.
struct Surroundings {
    // The LMS and sign-in service the runs open and the window names between
    // runs: by default those the program was built for.
    Origins origins = default_origins();
    // By default a Courses on a new Chrome session.
    CourseManagerFactory make_course_manager;
    // By default nobody.
    StatusListener status_listener;
    // By default the system's own opener (on freedesktop systems xdg-open,
    // whose failure Qt does not report).
    FileOpener open_file;
    // What the window remembers from run to run (the last term, whether to stay
    // signed in): by default in the student's settings place (QSettings of
    // Tidewren's own name), else in this INI file.
    std::string settings_file;
};

// The window and its Submit runs, one at a time.
//
// The window `app` owns the other widgets, found by their object names. Errors
// of a Submit run are shown in a box named "error_box", the completion box is
// "end_message_box" (its Open buttons "open_file_button" and
// "open_calendar_button"; it shows again after either, saying there when no
// program opened the file, or in "open_failed_box" once it is gone); the window
// takes no input while one shows.
class Program {
  public:
    // Start-up up to the event loop: appearance, then the window with its Submit
    // run. Throws when a picture is missing or unreadable.
    explicit Program(Surroundings surroundings = {});
    // Stops a run that is going on, then deletes the window and its pictures,
    // which must go before the application object.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    QWidget* main_window() const;

    // The Submit run: takes the term from the entry and starts collecting on a
    // thread of its own; the window takes no input until the run has ended.
    void start_collection();
    // From Submit until the run has ended and its box has been answered.
    bool run_in_progress() const;
    // The "Finished processing" box: the folder assignments.csv is in, a line for
    // each course not read whole (also written to standard error), how many rows
    // (`csv_only`: undated, and dated without an instant) are not in the
    // calendar, how many assignments of each kind of
    // `changes` there are (each written to standard error), what the run's
    // browser had to say (`notices`, after an empty line), and buttons that open
    // assignments.csv and assignments.ics; returns when the user dismisses it, or
    // when the window is closed, which closes it.
    void display_end_message(const std::vector<MissedCourse>& missed = {}, CsvOnly csv_only = {},
                             const std::vector<Change>& changes = {},
                             const std::vector<Said>& notices = {});

    // Closing the window, logging off, shutting down or a signal to end ends a
    // run at once: no box, no file, nothing of the browser left.
    void stop_run();
    // What an earlier run left and could not be removed, said where it keeps
    // nobody waiting: on standard error and in the status line, never in a box.
    void report_leftovers(const Said& what);

  private:
    class SubmitRun;
    struct BoxButton;
    struct RunFailure;

    std::unique_ptr<Courses> make_course_manager(const std::string& quarter, RunContext run);
    void open_file(const QUrl& file, std::function<void()> no_program);
    void show_status(const QString& text);
    void show_lms();
    void show_progress(const Progress& progress);
    std::optional<std::size_t> show_box(QMessageBox::Icon icon, const QString& object_name,
                                        const QString& title, const QString& text,
                                        const std::vector<BoxButton>& others);
    void report_run_failure(const RunFailure& failure);
    void finish_run(const std::vector<MissedCourse>& missed, CsvOnly csv_only,
                    const std::vector<Change>& changes, const std::vector<Said>& notices);
    std::unique_ptr<QSettings> settings() const;
    void remember_choices();
    void show_no_run();
    void end_run_if_done();
    // Runs `call` on the window's thread, after what is already queued there;
    // never once the program has gone.
    void on_window_thread(std::function<void()> call);

    Surroundings surroundings_;
    // The target of the run's queued calls: what is still queued goes with it.
    std::unique_ptr<QObject> events_;
    std::unique_ptr<MainWindow> window_;
    // A box is open: the end of a run waits until it is answered.
    bool box_showing_ = false;
    // The box that is open, which closing the window closes.
    QMessageBox* open_box_ = nullptr;
    // The run going on, from Submit until its thread has ended and its box is answered.
    std::unique_ptr<SubmitRun> current_run_;
};

// Start-up and the event loop; the process entry calls this.
int run(int argc, char** argv, Surroundings surroundings = {});

}  // namespace tidewren
