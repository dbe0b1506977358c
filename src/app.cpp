// The app: start-up, the Submit run and the boundary where its errors are reported.
#include "app.h"

#include <iostream>
#include <utility>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>

#include "appearance.h"
#include "csv.h"
#include "webdriver/chrome_browser.h"
#include "webdriver/driver_process.h"
#include "window.h"

namespace tidewren {
namespace {

// The window, from build_window until close_window.
std::unique_ptr<MainWindow> window;

CourseManagerFactory& course_manager_factory() {
    static CourseManagerFactory factory;
    return factory;
}

// The one place that names Chrome: a run's course manager works a new session of it.
std::unique_ptr<Courses> make_course_manager(const std::string& quarter) {
    if (course_manager_factory()) {
        return course_manager_factory()(quarter);
    }
    return std::make_unique<Courses>(quarter, webdriver::open_chrome());
}

bool has_display() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

void show_error_box(const QString& object_name, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, main_window());
    box.setObjectName(object_name);
    // The text may quote a web page; it is never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void report_start_up_failure(const std::string& what) {
    std::cerr << "tidewren: cannot start: " << what << std::endl;
    // Without a screen nobody could answer the box, and it would never return.
    if (has_display()) {
        show_error_box("start_up_error_box", "Tidewren cannot start", QString::fromStdString(what));
    }
}

void report_run_failure(const std::string& what) {
    std::cerr << "tidewren: the collection stopped: " << what << std::endl;
    show_error_box("error_box", "Collection stopped",
                   "The collection stopped:\n\n" + QString::fromStdString(what) +
                       "\n\nThe term is still in the entry; press Submit to try again.");
}

// The event-loop boundary of the Submit run. Qt must never see an exception
// cross its event loop, so every one that escapes the run ends here: it is
// reported and dropped, and the window goes back to waiting for input.
void run_submit() {
    try {
        start_collection();
    } catch (const std::exception& error) {
        report_run_failure(error.what());
    } catch (...) {
        report_run_failure("an error of unknown kind");
    }
}

}  // namespace

void set_course_manager_factory(CourseManagerFactory factory) {
    course_manager_factory() = std::move(factory);
}

void close_window() {
    window.reset();
}

QWidget* main_window() {
    return window ? window->app.get() : nullptr;
}

void build_window() {
    close_window();
    set_appearance_mode_system();
    window = std::make_unique<MainWindow>([] { run_submit(); });
}

void start_collection() {
    const std::string quarter = window->entry_quarter->text().toStdString();
    const std::unique_ptr<Courses> course_manager = make_course_manager(quarter);
    course_manager->start_program();
    const std::vector<AssignmentRow> assignments = course_manager->get_all_assignments();
    create_csv(assignments);
    window->entry_quarter->clear();
    display_end_message(course_manager->missed_courses);
}

void display_end_message(const std::vector<MissedCourse>& missed) {
    QString text = "Data collection finished. Please view 'assignments.csv'.";
    if (!missed.empty()) {
        text += "\n";
    }
    for (const MissedCourse& course : missed) {
        const std::string line = course.name + ": " + course.reason;
        std::cerr << line << std::endl;
        text += "\n" + QString::fromStdString(line);
    }
    QMessageBox box(QMessageBox::Information, "Finished processing", text, QMessageBox::Ok,
                    main_window());
    box.setObjectName("end_message_box");
    // Course names come from the LMS's pages; they are never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

int run(int argc, char** argv) {
    // Ending the program by a signal must not leave its browser behind.
    webdriver::end_drivers_on_termination();
    QApplication application(argc, argv);
    try {
        build_window();
    } catch (const std::exception& error) {
        report_start_up_failure(error.what());
        return 1;
    }
    main_window()->show();
    const int status = QApplication::exec();
    close_window();
    return status;
}

}  // namespace tidewren
