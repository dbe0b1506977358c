// The app: start-up, the Submit run on a thread of its own, and the boundary
// where a run's errors are reported on the window's thread.
#include "app.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QSessionManager>
#include <QSettings>
#include <QThread>
#include <QUrl>

#include "appearance.h"
#include "open_chrome.h"
#include "output_files.h"
#include "platform/desktop.h"
#include "platform/thread_ends.h"
#include "window.h"
#include "words.h"

namespace tidewren {
namespace {

bool has_display() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

void report_start_up_failure(const std::string& what) {
    std::cerr << "tidewren: cannot start: " << what << std::endl;
    // Without a screen nobody could answer the box, and it would never return.
    if (has_display()) {
        QMessageBox box(QMessageBox::Critical, Words::cannot_start_title(),
                        QString::fromStdString(what));
        box.setObjectName("start_up_error_box");
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

// Thrown by a run's pause once the run is to stop. Not one of our Errors, so
// the walk, which handles only those, lets it through.
class RunStopped final : public std::exception {
  public:
    const char* what() const noexcept override { return "the run was stopped"; }
};

// How long a stopped run's thread may take to end. Every wait of the run ends
// when the stop is asked for, so the thread ends well within a second or two;
// this is only the bound on the program's own faults.
constexpr int stop_limit_ms = 5000;

// Calls `on_close` whenever the object it filters (the window) is closed.
class WhenClosed final : public QObject {
  public:
    WhenClosed(QObject* parent, std::function<void()> on_close)
        : QObject(parent), on_close_(std::move(on_close)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            on_close_();
        }
        return false;
    }

  private:
    std::function<void()> on_close_;
};

}  // namespace

// A box's button besides OK.
struct Program::BoxButton {
    const char* object_name;
    QString text;
};

// What the error box needs of a failed run, taken on the run's thread.
struct Program::RunFailure {
    std::optional<Error> ours;  // one of our errors, said in the student's language
    std::string other;          // any other failure, as it described itself
    // False when the run's files are not as before it, which the error says.
    bool earlier_files_kept = true;

    static RunFailure of(const std::exception& error) {
        if (const auto* ours = dynamic_cast<const Error*>(&error)) {
            const auto* files = dynamic_cast<const FileWriteError*>(&error);
            return {*ours, {}, files == nullptr || files->earlier_files_kept()};
        }
        return {std::nullopt, error.what()};
    }
};

// One Submit run, on a thread that Qt manages: the browser is used only there.
// The window's thread starts it and may stop it; the run tells the window's
// thread where it is and how it ended by queued calls only, so the window keeps
// painting and answering for the whole run.
class Program::SubmitRun {
  public:
    SubmitRun(Program& program, std::string quarter, bool stay_signed_in)
        : program_(program), quarter_(std::move(quarter)), stay_signed_in_(stay_signed_in) {
        thread_.reset(QThread::create([this] { work(); }));
        QObject::connect(
            thread_.get(), &QThread::finished, program_.events_.get(),
            [&program = program_] { program.end_run_if_done(); }, Qt::QueuedConnection);
        thread_->start();
    }
    ~SubmitRun() { stop(); }
    SubmitRun(const SubmitRun&) = delete;
    SubmitRun& operator=(const SubmitRun&) = delete;

    // Ends the run as soon as it can, with no box and no file written. The stop
    // reaches whatever the run waits on: its pauses, Chrome's version, the
    // driver's download and check, the driver's and Chrome's start, the browser's
    // commands (the driver and Chrome are ended at once). True once its thread is
    // gone, having ended all it started and removed all it wrote.
    bool stop() {
        stop_.request_stop();
        return thread_->wait(QDeadlineTimer(stop_limit_ms));
    }

    bool finished() const { return thread_->isFinished(); }

  private:
    void work() {
        Program& program = program_;
        try {
            program.on_window_thread([&program] { program.show_status(Words::starting_chrome()); });
            std::vector<MissedCourse> missed;
            CsvOnly csv_only;
            std::vector<Change> changes;
            std::vector<Said> notices;
            {
                const std::unique_ptr<Courses> course_manager = program.make_course_manager(
                    quarter_,
                    {[this](std::chrono::milliseconds time) { pause(time); }, stop_.get_token(),
                     [&program](const Progress& progress) {
                         program.on_window_thread(
                             [&program, progress] { program.show_progress(progress); });
                     },
                     stay_signed_in_,
                     [&notices](const Said& notice) {
                         std::cerr << "tidewren: " << notice.english() << std::endl;
                         notices.push_back(notice);
                     }});
                throw_if_stopping();
                course_manager->start_program();
                const std::vector<AssignmentRow> assignments =
                    course_manager->get_all_assignments();
                // A window closed now keeps the old file as it was.
                throw_if_stopping();
                program.on_window_thread(
                    [&program] { program.show_status(Words::writing_file()); });
                const WrittenFiles written = create_files(assignments, quarter_);
                csv_only = written.csv_only;
                missed = course_manager->missed_courses();
                changes = changes_since(written.replaced, assignments, quarter_, missed);
            }
            // The run's browser has ended (its session, its driver, its signed-in
            // profile) before the box shows, as it has before an error box.
            throw_if_stopping();
            program.on_window_thread([&program, missed = std::move(missed), csv_only,
                                      changes = std::move(changes), notices = std::move(notices)] {
                program.finish_run(missed, csv_only, changes, notices);
            });
        } catch (const RunStopped&) {
        } catch (const std::exception& error) {
            if (!stopping()) {
                program.on_window_thread([&program, failure = RunFailure::of(error)] {
                    program.report_run_failure(failure);
                });
            }
        } catch (...) {
            if (!stopping()) {
                program.on_window_thread([&program] {
                    program.report_run_failure(
                        {std::nullopt, Words::unknown_error().toStdString()});
                });
            }
        }
    }

    // The walk's pauses, cut short when the run is to stop.
    void pause(std::chrono::milliseconds time) {
        std::unique_lock lock(mutex_);
        wake_.wait_for(lock, stop_.get_token(), time, [] { return false; });
        lock.unlock();
        throw_if_stopping();
    }

    bool stopping() const { return stop_.stop_requested(); }

    void throw_if_stopping() {
        if (stopping()) {
            throw RunStopped();
        }
    }

    Program& program_;
    const std::string quarter_;
    const bool stay_signed_in_;
    std::stop_source stop_;
    std::mutex mutex_;
    std::condition_variable_any wake_;  // woken by the stop
    std::unique_ptr<QThread> thread_;
};

Program::Program(Surroundings surroundings)
    : surroundings_(std::move(surroundings)), events_(std::make_unique<QObject>()) {
    set_appearance_mode_system();
    window_ = std::make_unique<MainWindow>([this] { start_collection(); });
    window_->app->installEventFilter(new WhenClosed(window_->app.get(), [this] {
        stop_run();
        if (open_box_ != nullptr) {
            open_box_->reject();
        }
    }));
    // As the student left them: the last term, ready to be typed over.
    const std::unique_ptr<QSettings> remembered = settings();
    window_->stay_signed_in->setChecked(remembered->value("stay_signed_in", false).toBool());
    window_->entry_quarter->setText(remembered->value("term").toString());
    window_->entry_quarter->selectAll();
    QObject::connect(window_->stay_signed_in, &QCheckBox::toggled, events_.get(),
                     [this](bool checked) { settings()->setValue("stay_signed_in", checked); });
    show_lms();
}

Program::~Program() {
    stop_run();
    window_.reset();
}

QWidget* Program::main_window() const {
    return window_ ? window_->app.get() : nullptr;
}

bool Program::run_in_progress() const {
    return current_run_ != nullptr;
}

void Program::on_window_thread(std::function<void()> call) {
    QMetaObject::invokeMethod(events_.get(), std::move(call), Qt::QueuedConnection);
}

// The one place that names Chrome: a run's course manager works a new session of
// it, on the profile kept for the LMS when the student stays signed in.
std::unique_ptr<Courses> Program::make_course_manager(const std::string& quarter, RunContext run) {
    if (surroundings_.make_course_manager) {
        return surroundings_.make_course_manager(quarter, std::move(run));
    }
    const bool kept = run.stay_signed_in;
    chrome::Signing signing{surroundings_.origins.lms, kept, std::move(run.tell)};
    auto courses = std::make_unique<Courses>(
        quarter, chrome::open_chrome(std::move(run.stop), std::move(signing)), std::move(run.pause),
        surroundings_.origins, std::move(run.progress));
    courses->may_be_signed_in = kept;
    return courses;
}

std::unique_ptr<QSettings> Program::settings() const {
    if (surroundings_.settings_file.empty()) {
        return std::make_unique<QSettings>(QSettings::UserScope, "Tidewren", "Tidewren");
    }
    return std::make_unique<QSettings>(QString::fromStdString(surroundings_.settings_file),
                                       QSettings::IniFormat);
}

// At Submit: what the next start of the program shows.
void Program::remember_choices() {
    if (!window_) {
        return;
    }
    const std::unique_ptr<QSettings> remembered = settings();
    remembered->setValue("stay_signed_in", window_->stay_signed_in->isChecked());
    remembered->setValue("term", window_->entry_quarter->text());
}

void Program::open_file(const QUrl& file, std::function<void()> no_program) {
    if (surroundings_.open_file) {
        surroundings_.open_file(file, std::move(no_program));
    } else {
        platform::open_in_program(file, std::move(no_program));
    }
}

// ---- Reporting, on the window's thread ----

void Program::show_status(const QString& text) {
    if (!window_ || window_->status->toolTip() == text) {
        return;
    }
    window_->show_status(text);
    if (surroundings_.status_listener) {
        surroundings_.status_listener(text.toStdString());
    }
}

// The status line while no run goes on: which LMS this copy of the program is
// for, since each institution's is built for its own.
void Program::show_lms() {
    show_status(Words::for_lms(QUrl(QString::fromStdString(surroundings_.origins.lms)).host()));
}

// Every box of the program: OK and the buttons `others`, its text never read
// as markup, since it may quote a web page or a course's name. Until it is
// answered the window takes no input, but it is not modal: a window that a modal
// box blocks cannot be closed, and closing the window ends the program (and the
// box) at any time. The place in `others` of the button pressed; none for OK.
std::optional<std::size_t> Program::show_box(QMessageBox::Icon icon, const QString& object_name,
                                             const QString& title, const QString& text,
                                             const std::vector<BoxButton>& others) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, main_window());
    box.setObjectName(object_name);
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::NonModal);
    std::vector<QPushButton*> other_buttons;
    for (const BoxButton& other : others) {
        // The reset role puts them on the left in every system's button order, so
        // OK stays where it is, at the bottom right, and Enter and Escape press OK.
        other_buttons.push_back(box.addButton(other.text, QMessageBox::ResetRole));
        other_buttons.back()->setObjectName(other.object_name);
    }
    if (!others.empty()) {
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    const bool took_input = window_ && window_->submit_button->isEnabled();
    if (window_) {
        window_->take_input(false);
    }
    QEventLoop answered;
    QObject::connect(&box, &QDialog::finished, &answered, &QEventLoop::quit);
    box_showing_ = true;
    open_box_ = &box;
    box.show();
    answered.exec();
    open_box_ = nullptr;
    box_showing_ = false;
    if (window_ && took_input) {
        window_->take_input(true);
    }
    for (std::size_t k = 0; k < other_buttons.size(); ++k) {
        if (box.clickedButton() == other_buttons[k]) {
            return k;
        }
    }
    return std::nullopt;
}

void Program::report_leftovers(const Said& what) {
    if (what.empty()) {
        return;
    }
    std::cerr << "tidewren: " << what.english() << std::endl;
    show_status(Words::said(what));
}

void Program::report_run_failure(const RunFailure& failure) {
    std::cerr << "tidewren: the collection stopped: "
              << (failure.ours ? failure.ours->what() : failure.other) << std::endl;
    show_lms();
    // A run replaces its files together or not at all: one there now is the
    // earlier one, unless the error says that it could not be put back.
    const bool earlier_file_kept =
        failure.earlier_files_kept && QFileInfo(QDir::current().filePath(csv_file_name)).isFile();
    // One thing to do: an error that advises one says it; the others get it here.
    const bool says_what_to_do = failure.ours && !failure.ours->advice().empty();
    show_box(QMessageBox::Critical, "error_box", Words::stopped_title(),
             Words::stopped(
                 failure.ours ? Words::error(*failure.ours) : QString::fromStdString(failure.other),
                 says_what_to_do, earlier_file_kept),
             {});
    end_run_if_done();
}

void Program::show_progress(const Progress& progress) {
    if (!window_) {
        return;
    }
    switch (progress.stage) {
        case Progress::Stage::waiting_for_sign_in:
            show_status(Words::sign_in(QUrl(QString::fromStdString(progress.lms)).host()));
            break;
        case Progress::Stage::reading_course:
            show_status(Words::reading_course(static_cast<qsizetype>(progress.course),
                                              static_cast<qsizetype>(progress.courses),
                                              Words::said(progress.course_name)));
            platform::show_taskbar_progress(*window_->app, static_cast<int>(progress.course) - 1,
                                            static_cast<int>(progress.courses));
            break;
    }
}

// ---- The run ----

void Program::finish_run(const std::vector<MissedCourse>& missed, CsvOnly csv_only,
                         const std::vector<Change>& changes, const std::vector<Said>& notices) {
    if (!window_ || !current_run_) {
        return;
    }
    show_lms();
    window_->entry_quarter->clear();
    display_end_message(missed, csv_only, changes, notices);
    end_run_if_done();
}

// The window as it is between runs: taking input, the LMS in the status line.
void Program::show_no_run() {
    if (window_) {
        show_lms();
        platform::show_taskbar_progress(*window_->app, 0, 0);
        window_->take_input(true);
    }
}

// Once the run's thread has ended and no box of it is open, the window takes
// input again.
void Program::end_run_if_done() {
    if (box_showing_ || !current_run_ || !current_run_->finished()) {
        return;
    }
    current_run_.reset();
    show_no_run();
}

void Program::stop_run() {
    if (!current_run_) {
        return;
    }
    if (!current_run_->stop()) {
        // A fault of the program's own: a thread that does not end cannot be
        // taken down safely, nor can the program end around it. The driver's
        // guard ends what it started once this process is gone.
        std::cerr << "tidewren: the run did not stop within " << stop_limit_ms / 1000
                  << " seconds; ending at once" << std::endl;
        std::cout.flush();
        std::_Exit(EXIT_FAILURE);
    }
    current_run_.reset();
    show_no_run();
}

void Program::start_collection() {
    // The event-loop boundary: no exception may cross into Qt.
    try {
        if (current_run_) {
            return;  // one run at a time
        }
        const std::string quarter = window_->entry_quarter->text().toStdString();
        remember_choices();
        // Found out now rather than after a whole walk through the LMS.
        check_targets();
        window_->take_input(false);
        current_run_ =
            std::make_unique<SubmitRun>(*this, quarter, window_->stay_signed_in->isChecked());
    } catch (const std::exception& error) {
        current_run_.reset();
        window_->take_input(true);
        report_run_failure(RunFailure::of(error));
    }
}

void Program::display_end_message(const std::vector<MissedCourse>& missed, CsvOnly csv_only,
                                  const std::vector<Change>& changes,
                                  const std::vector<Said>& notices) {
    QStringList lines;
    for (const MissedCourse& course : missed) {
        std::cerr << course.name.english() << ": " << course.reason.english() << std::endl;
        lines.append(Words::missed_course(course.name, course.reason));
    }
    QStringList changed;
    for (const Said& line : change_lines(changes)) {
        changed.append(Words::said(line));
    }
    if (!changes.empty()) {
        std::cerr << "Changes since the last run:" << std::endl;
        for (const Change& change : changes) {
            std::cerr << "  " << describe(change) << std::endl;
        }
    }
    const QString folder = QDir::toNativeSeparators(QDir::currentPath());
    QString text = Words::finished(folder, lines, static_cast<qsizetype>(csv_only.undated), changed,
                                   static_cast<qsizetype>(csv_only.dated));
    for (const Said& notice : notices) {
        text += "\n\n" + Words::said(notice);
    }
    // Where create_files wrote them, and what to say when no program takes one.
    struct Opening {
        BoxButton button;
        QString file;
        QString (*failed)(const QString& file);
    };
    const std::vector<Opening> openings = {
        {{"open_file_button", Words::open_file()}, csv_file_name, &Words::open_failed},
        {{"open_calendar_button", Words::open_calendar()},
         calendar_file_name,
         &Words::open_calendar_failed},
    };
    std::vector<BoxButton> buttons;
    for (const Opening& opening : openings) {
        buttons.push_back(opening.button);
    }
    // What became of the Open buttons pressed: said in the box, which shows again
    // after each, so that the other file can be opened too; in a box of its own
    // when the system gave up on the file after the box was answered.
    struct Outcome {
        QString said;
        bool answered = false;
    };
    auto outcome = std::make_shared<Outcome>();
    for (;;) {
        const std::optional<std::size_t> pressed =
            show_box(QMessageBox::Information, "end_message_box", Words::finished_title(),
                     text + outcome->said, buttons);
        if (!pressed || !window_) {
            outcome->answered = true;
            return;
        }
        const Opening& opening = openings[*pressed];
        const QString file = QDir::current().absoluteFilePath(opening.file);
        const QString failure = opening.failed(QDir::toNativeSeparators(file));
        // Told on the window's thread, while this program lives: the opener's
        // answer may come after the box, or the window, is gone.
        QPointer<QObject> alive = events_.get();
        open_file(QUrl::fromLocalFile(file), [this, alive, outcome, text, failure] {
            std::cerr << "tidewren: " << failure.toStdString() << std::endl;
            if (alive.isNull() || outcome->said.contains(failure)) {
                return;
            }
            outcome->said += "\n\n" + failure;
            if (!outcome->answered) {
                // Between two showings the next one says it.
                if (open_box_ != nullptr && open_box_->objectName() == "end_message_box") {
                    open_box_->setText(text + outcome->said);
                }
            } else if (open_box_ == nullptr && window_) {
                show_box(QMessageBox::Warning, "open_failed_box", "Tidewren", failure, {});
            }
        });
    }
}

int run(int argc, char** argv, Surroundings surroundings) {
    platform::prepare_thread_ends();
    // Ending the program by a signal must not leave its browser behind.
    chrome::prepare_signals();
    QApplication application(argc, argv);
    use_language(QLocale::system().uiLanguages());
    std::optional<Program> program;
    try {
        program.emplace(std::move(surroundings));
    } catch (const std::exception& error) {
        report_start_up_failure(error.what());
        return 1;
    }
    const auto stop_run = [&program] {
        if (program) {
            program->stop_run();
        }
    };
    // Logging off or shutting down ends a run as closing the window does.
    QObject::connect(&application, &QGuiApplication::commitDataRequest,
                     [stop_run](QSessionManager&) { stop_run(); });
    QObject::connect(&application, &QCoreApplication::aboutToQuit, stop_run);
    // A run that died with its watcher (both killed at once) left its Chrome
    // and the signed-in profile behind; only failing to remove them is news.
    program->report_leftovers(chrome::sweep_leftovers());
    program->main_window()->show();
    // A signal to end the program (SIGTERM, SIGINT, SIGHUP: logging off sends
    // them too) ends the run as closing the window does, then the program.
    chrome::route_end_signals(stop_run);
    const int status = QApplication::exec();
    program.reset();
    chrome::end_if_signalled();
    return status;
}

}  // namespace tidewren
