// The window, its widgets and the Submit run, driven through Qt's offscreen platform.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QRegion>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app.h"
#include "chrome_install.h"
#include "chrome_version.h"
#include "csv.h"
#include "driver_download.h"
#include "driver_lookup.h"
#include "messages.h"
#include "output_files.h"
#include "platform/desktop.h"
#include "sentences.h"
#include "support/cases.h"
#include "support/portable.h"
#include "support/read_file.h"
#include "support/student.h"
#ifndef _WIN32
#include "support/environment.h"
#endif
#include "window.h"
#include "words.h"

namespace fs = std::filesystem;

namespace tidewren {
namespace {

// gtest_main owns main(), so the application is made here; the program's window
// outlives every test and must go before it.
class QtEnvironment : public testing::Environment {
  public:
    void SetUp() override {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        static char name[] = "gui_tests";
        static char* argv[] = {name, nullptr};
        application_ = new QApplication(argc, argv);
    }
    void TearDown() override { delete application_; }

  private:
    QApplication* application_ = nullptr;
};
testing::Environment* const qt_environment = testing::AddGlobalTestEnvironment(new QtEnvironment);

const Origins test_origins{"https://lms.test", "https://idp.test"};

// Just enough browser for one run: the sign-in page at the first poll, the
// signed-in course list at the next, and what `Lms` says on it.
class StubBrowser final : public Browser {
  public:
    // What the stub's LMS shows after sign-in.
    enum class Lms {
        one_empty_course,       // one course, of every term, whose Assignments page lists nothing
        hidden_assignments,     // one course, of every term, without an Assignments page
        gone_after_sign_in,     // the browser window is closed once the user has signed in
        stopped_after_sign_in,  // as gone_after_sign_in, said with what to do about it
        never_signed_in,        // the sign-in wait goes on until the run is stopped
    };

    StubBrowser(int& alive, Lms lms) : alive_(alive), lms_(lms) { ++alive_; }
    ~StubBrowser() override { --alive_; }

    void navigate(const std::string&) override {}
    std::string current_url() override {
        if (lms_ == Lms::never_signed_in) {
            return test_origins.idp + "/idp/profile/SAML2/Redirect/SSO?execution=e1s1";
        }
        return polls_++ == 0 ? test_origins.idp + "/idp/profile/SAML2/Redirect/SSO?execution=e1s1"
                             : test_origins.lms + "/courses";
    }
    Element find_element(By, const std::string& value) override {
        gone_check();
        throw NoSuchElementError("no such element", "nothing matches " + value);
    }
    Element find_element(const Element& from, By by, const std::string& value) override {
        return find_element(by, from.id + " " + value);
    }
    std::vector<Element> find_elements(By, const std::string& value) override {
        gone_check();
        if (value == "course-list-table-row") {
            return {{"row"}};
        }
        if (value.ends_with("a.assignments") && lms_ != Lms::hidden_assignments) {
            return {{"assignments"}};
        }
        if (value == "assignment-list") {
            return {{"list"}};
        }
        return {};
    }
    std::vector<Element> find_elements(const Element& from, By, const std::string& value) override {
        gone_check();
        if (from.id == "row" && value == "a") {
            return {{"course"}};
        }
        return {};
    }
    // The one row holds every term the tests type.
    std::string text(const Element&) override { return "Biology 101\n  Fall 2024 \nStudent"; }
    std::optional<std::string> attribute(const Element&, const std::string& name) override {
        return name == "title" ? std::optional<std::string>("Biology 101") : std::nullopt;
    }
    // The course's link leads to its address.
    std::optional<std::string> property(const Element& element, const std::string& name) override {
        if (element.id == "course" && name == "href") {
            return test_origins.lms + "/courses/1";
        }
        return std::nullopt;
    }
    void click(const Element&) override {}
    // One answer for every script of the walk: an Assignments page, ready (or,
    // without one, the course's page in its place), and a record of the
    // course that lists nothing.
    ScriptValue run_script(const std::string&) override {
        gone_check();
        return ScriptValue::object()
            .with("complete", ScriptValue::of(true))
            .with("course_navigation", ScriptValue::of(true))
            .with("assignments_view", ScriptValue::of(lms_ != Lms::hidden_assignments))
            .with("by_date", ScriptValue::of(true))
            .with("language", ScriptValue::of(std::string("en")))
            .with("courses", ScriptValue::array(
                                 {ScriptValue::object()
                                      .with("course", ScriptValue::of(std::string("/courses/1")))
                                      .with("assignments", ScriptValue::array({}))}));
    }
    bool shows_error_page() override {
        gone_check();
        return false;
    }

  private:
    void gone_check() const {
        if (lms_ == Lms::gone_after_sign_in) {
            throw BrowserGoneError("no such window", "the browser window was closed");
        }
        if (lms_ == Lms::stopped_after_sign_in) {
            throw BrowserGoneError("no such window", "Chrome stopped;",
                                   "press Submit to start the run again", "(no such window)");
        }
    }

    int& alive_;
    Lms lms_;
    int polls_ = 0;
};

using test::BoxAnswerer;
using test::read_file;
using test::shown_box;

fs::path make_temporary_folder() {
    return test::make_temporary_folder("tidewren-gui-");
}

// Each test runs in a folder of its own that holds the pictures, as the
// program expects its working folder to, with the course manager replaced.
class GuiTest : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = make_temporary_folder();
        fs::copy(fs::path(TIDEWREN_SOURCE_DIR) / "assets", folder_ / "assets");
        previous_folder_ = fs::current_path();
        fs::current_path(folder_);
        use_course_managers();
        start_program();
    }

    void TearDown() override {
        program_.reset();
        fs::current_path(previous_folder_);
        fs::remove_all(folder_);
    }

    // The program anew, with the window shown, in the language in use and for
    // `origins`; its course managers are made by `course_manager_factory` and
    // what its status line shows goes to `status_listener`, both as they are
    // when the program asks.
    void start_program() {
        program_.reset();
        Surroundings surroundings = test::forwarding_to(course_manager_factory, status_listener);
        surroundings.origins = origins;
        // What the window remembers stays in the test's folder, from start to start.
        surroundings.settings_file = (folder_ / "settings.ini").string();
        // No test starts a program to open the file.
        surroundings.open_file = [this](const QUrl& file, const std::function<void()>& no_program) {
            opened.push_back(file);
            if (!opener_succeeds) {
                no_program();
            }
        };
        program_ = std::make_unique<Program>(std::move(surroundings));
        main_window()->show();
    }

    Program& program() { return *program_; }
    QWidget* main_window() const { return program_->main_window(); }
    bool run_in_progress() const { return program_->run_in_progress(); }

    // Every Submit gets a Courses of its own on a new stub browser.
    void use_course_managers(StubBrowser::Lms lms = StubBrowser::Lms::one_empty_course) {
        course_manager_factory = [this, lms](const std::string& quarter, RunContext run) {
            quarters.push_back(quarter);
            return std::make_unique<Courses>(
                quarter, std::make_unique<StubBrowser>(browsers_alive, lms),
                [](std::chrono::milliseconds) {}, test_origins, std::move(run.progress));
        };
    }

    // Runs whose sign-in never comes, each counted in `made`; their pauses are
    // real, so that closing the window is what ends them.
    void use_runs_that_wait_for_a_sign_in(int& made) {
        course_manager_factory = [this, &made](const std::string& quarter, RunContext run) {
            ++made;
            return std::make_unique<Courses>(
                quarter,
                std::make_unique<StubBrowser>(browsers_alive, StubBrowser::Lms::never_signed_in),
                std::move(run.pause), test_origins, std::move(run.progress));
        };
    }

    template <typename Widget>
    Widget* widget(const char* name) {
        auto* found = main_window()->findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Types `term` when one is given, presses Submit, answers the run's boxes
    // (by OK, or by the button named `press`) and waits until the run has ended.
    test::Submitted submit(const std::optional<std::string>& term = std::nullopt,
                           const char* press = nullptr) {
        test::Submitted run = test::submit_term(program(), term, std::chrono::seconds(30), press);
        EXPECT_TRUE(run.ended) << "the run did not end";
        return run;
    }

    fs::path csv() const { return folder_ / "assignments.csv"; }

    // The working folder as the completion box names it.
    std::string folder_shown() const {
        return QDir::toNativeSeparators(QDir::currentPath()).toStdString();
    }

    Origins origins = test_origins;
    CourseManagerFactory course_manager_factory;
    StatusListener status_listener;
    std::vector<std::string> quarters;
    int browsers_alive = 0;
    // The addresses the completion box's Open button gave the opener, and its answer.
    std::vector<QUrl> opened;
    bool opener_succeeds = true;

  private:
    fs::path folder_;
    fs::path previous_folder_;
    std::unique_ptr<Program> program_;
};

// A pixel of `widget` as the whole window shows it: a widget grabbed alone is
// drawn without what lies beneath it.
QRgb pixel(QWidget* widget, int x, int y) {
    QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint(x, y));
    return window->grab().toImage().pixel(at) & 0xFFFFFF;
}

TEST_F(GuiTest, WindowHasItsFixedSizeTitleAndPictureLayout) {
    QWidget* app = main_window();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->objectName(), "app");
    EXPECT_EQ(app->parentWidget(), nullptr);
    EXPECT_EQ(app->windowTitle(), "Tidewren");
    EXPECT_EQ(app->size(), QSize(600, 440));
    EXPECT_EQ(app->minimumSize(), QSize(600, 440));
    EXPECT_EQ(app->maximumSize(), QSize(600, 440));

    // Where each widget sits inside its parent, as the window shows it.
    struct Placement {
        const char* name;
        const char* parent;
        QRect geometry;  // a height of 0 means "whatever the widget needs"
    };
    const Placement placements[] = {
        {"label", "app", {0, 0, 600, 440}},
        {"frame", "label", {135, 99, 330, 242}},
        {"l2", "frame", {60, 75, 0, 0}},
        {"entry_quarter", "frame", {55, 135, 220, 0}},
        {"submit_button", "frame", {55, 180, 220, 0}},
        {"cvimg", "app", {283, 125, 35, 35}},
        // Under the card, below Submit and in line with it.
        {"stay_signed_in", "label", {190, 351, 0, 0}},
    };
    for (const auto& expected : placements) {
        SCOPED_TRACE(expected.name);
        auto* child = widget<QWidget>(expected.name);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->parentWidget()->objectName(), expected.parent);
        EXPECT_EQ(child->pos(), expected.geometry.topLeft());
        if (expected.geometry.width() > 0) {
            EXPECT_EQ(child->width(), expected.geometry.width());
        }
        if (expected.geometry.height() > 0) {
            EXPECT_EQ(child->height(), expected.geometry.height());
        }
    }

    // Its words whole, and inside the window.
    auto* stay = widget<QCheckBox>("stay_signed_in");
    EXPECT_GE(stay->width(), stay->sizeHint().width());
    EXPECT_LE(stay->x() + stay->width(), 600);
    EXPECT_LE(stay->y() + stay->height(), 440);

    auto* label = widget<QLabel>("label");
    EXPECT_EQ(label->pixmap().size(), QSize(600, 440));
    EXPECT_TRUE(label->text().isEmpty());

    // The logo is drawn over the card because it is made after the background.
    const QObjectList children = app->children();
    EXPECT_GT(children.indexOf(widget<QLabel>("cvimg")), children.indexOf(label));
    auto* cvimg = widget<QLabel>("cvimg");
    EXPECT_TRUE(cvimg->text().isEmpty());
    EXPECT_EQ(cvimg->pixmap().size(), QSize(100, 100));
    EXPECT_EQ(cvimg->pixmap().deviceIndependentSize(), QSizeF(35, 35));
}

TEST_F(GuiTest, WidgetsShowTheirTextsFontsAndColours) {
    auto* l2 = widget<QLabel>("l2");
    EXPECT_EQ(l2->text(), "Tidewren");
    EXPECT_EQ(l2->font().families().value(0), "Century Gothic");
    EXPECT_EQ(l2->font().pointSize(), 20);
    EXPECT_EQ(l2->palette().color(QPalette::WindowText), QColor(Qt::black));

    auto* entry = widget<QLineEdit>("entry_quarter");
    EXPECT_EQ(entry->placeholderText(), "Enter Your Quarter");
    EXPECT_TRUE(entry->text().isEmpty());
    EXPECT_EQ(entry->palette().color(QPalette::Text), QColor("#696969"));
    const int entry_middle = entry->height() / 2;
    EXPECT_EQ(pixel(entry, 0, entry_middle), 0xB2B2B2u) << "border";
    EXPECT_EQ(pixel(entry, entry->width() - 4, entry_middle), 0xF8F8F8u) << "fill";

    auto* button = widget<QPushButton>("submit_button");
    EXPECT_EQ(button->text(), "Submit");
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(Qt::white));
    const int button_middle = button->height() / 2;
    EXPECT_EQ(pixel(button, 4, button_middle), 0xE44545u) << "fill";
    EXPECT_NE(pixel(button, 0, 0), 0xE44545u) << "rounded corner";
    QTest::mouseMove(button, QPoint(button->width() / 2, button_middle));
    EXPECT_EQ(pixel(button, 4, button_middle), 0x993838u) << "hover";

    // White inside the rounded card, its corner colour outside the rounding.
    auto* frame = widget<QWidget>("frame");
    EXPECT_EQ(pixel(frame, 0, 0), 0xFFE0E0u);
    EXPECT_EQ(pixel(frame, 3, 3), 0xFFE0E0u);
    EXPECT_EQ(pixel(frame, 329, 241), 0xFFE0E0u);
    EXPECT_EQ(pixel(frame, 165, 1), 0xFFFFFFu);
    EXPECT_EQ(pixel(frame, 1, 121), 0xFFFFFFu);

    // The logo on white, in the card, above the heading.
    QWidget* app = main_window();
    EXPECT_EQ(pixel(app, 284, 126), 0xFFFFFFu) << "logo background";
    const QColor logo_middle = QColor(pixel(app, 300, 135));
    EXPECT_GT(logo_middle.red(), 200);
    EXPECT_LT(logo_middle.green(), 100) << "the logo's red disc";

    // Nothing in the window is the transparent colour, so nothing of it is cut away.
    const QImage window = app->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            ASSERT_NE(window.pixel(x, y) & 0xFFFFFF, 0xFF0000u) << x << "," << y;
        }
    }
}

// "Stay signed in on this computer" is off until ticked; the run is handed the
// choice; the next start of the program shows it as it was left, with the last
// term in the entry, selected, so that typing replaces it.
TEST_F(GuiTest, StayingSignedInAndTheLastTermAreRememberedFromStartToStart) {
    std::vector<bool> stay_signed_in;
    const CourseManagerFactory make = course_manager_factory;
    course_manager_factory = [&](const std::string& quarter, RunContext run) {
        stay_signed_in.push_back(run.stay_signed_in);
        return make(quarter, std::move(run));
    };
    auto* stay = widget<QCheckBox>("stay_signed_in");
    EXPECT_FALSE(stay->isChecked());
    EXPECT_TRUE(widget<QLineEdit>("entry_quarter")->text().isEmpty());

    submit("Fall 2026");
    QTest::mouseClick(stay, Qt::LeftButton);
    ASSERT_TRUE(stay->isChecked());
    start_program();

    stay = widget<QCheckBox>("stay_signed_in");
    auto* entry = widget<QLineEdit>("entry_quarter");
    EXPECT_TRUE(stay->isChecked());
    EXPECT_EQ(entry->text(), "Fall 2026");
    EXPECT_EQ(entry->selectedText(), "Fall 2026");
    QTest::keyClicks(entry, "Winter 2027");
    EXPECT_EQ(entry->text(), "Winter 2027");
    submit();

    QTest::mouseClick(stay, Qt::LeftButton);
    start_program();
    EXPECT_FALSE(widget<QCheckBox>("stay_signed_in")->isChecked());
    EXPECT_EQ(widget<QLineEdit>("entry_quarter")->text(), "Winter 2027");
    EXPECT_EQ(stay_signed_in, (std::vector<bool>{false, true}));
    EXPECT_EQ(quarters, (std::vector<std::string>{"Fall 2026", "Winter 2027"}));
}

TEST_F(GuiTest, PicturesAreLookedUpInTheWorkingFolder) {
    const std::string path = resource_path("assets/hwbg3.png");
    EXPECT_EQ(fs::path(path), fs::current_path() / "assets" / "hwbg3.png");
    EXPECT_TRUE(fs::path(path).is_absolute());
}

TEST_F(GuiTest, SubmitWritesTheFileClearsTheEntryAndSaysSoOnce) {
    // The term goes to the course manager exactly as typed.
    for (const std::string typed : {"", "  Fall 2024 "}) {
        SCOPED_TRACE("typed '" + typed + "'");
        quarters.clear();
        { std::ofstream(csv()) << "an earlier run"; }

        const test::Submitted run = submit(typed);

        EXPECT_EQ(quarters, std::vector<std::string>{typed});
        EXPECT_TRUE(widget<QLineEdit>("entry_quarter")->text().isEmpty());
        std::ostringstream no_rows;
        write_csv(no_rows, {});
        EXPECT_EQ(read_file(csv()), no_rows.str()) << "the stub's course lists nothing";
        ASSERT_EQ(run.boxes.size(), 1u);
        EXPECT_EQ(run.boxes[0].name, "end_message_box");
        EXPECT_EQ(run.boxes[0].title, "Finished processing");
        EXPECT_EQ(run.boxes[0].text,
                  "Data collection finished. Please view 'assignments.csv'.\n"
                  "It is in this folder: " +
                      folder_shown());
        ASSERT_EQ(run.boxes[0].button_texts.size(), 3u) << "OK and the two Open buttons";
        EXPECT_EQ(run.boxes[0].button_texts[1], "Open assignments.csv");
        EXPECT_EQ(run.boxes[0].button_texts[2], "Open in calendar");
        EXPECT_TRUE(fs::is_regular_file(csv().parent_path() / "assignments.ics"));
        EXPECT_TRUE(opened.empty()) << "OK opens nothing";
        EXPECT_EQ(browsers_alive, 0) << "the run's course manager is released";
    }
}

// What would stop the file being written is said before any browser starts.
TEST_F(GuiTest, AFolderWhereTheFileGoesIsReportedBeforeTheRunStarts) {
    fs::create_directory(csv());

    const test::Submitted run = submit("Fall 2024");

    EXPECT_TRUE(quarters.empty()) << "a course manager, and with it a browser, was made";
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].name, "error_box");
    // The error says what to do, and the box adds no second instruction.
    const std::u8string folder = fs::current_path().u8string();
    const std::string message = "could not write assignments.csv in " +
                                std::string(folder.begin(), folder.end()) +
                                ": there is a folder of that name there. Rename or move that "
                                "folder, then press Submit again";
    EXPECT_EQ(run.boxes[0].text,
              "The collection stopped:\n\n" + message + "\n\nThe term is still in the entry.");
    EXPECT_THAT(run.error_output,
                testing::HasSubstr("tidewren: the collection stopped: " + message));
    EXPECT_EQ(widget<QLineEdit>("entry_quarter")->text(), "Fall 2024");
    EXPECT_TRUE(fs::is_directory(csv()));
}

// A box takes no input from the window while it is up, though it does not block
// the window's closing: no second run starts behind it.
TEST_F(GuiTest, WhileABoxIsUpTheWindowTakesNoInput) {
    fs::create_directory(csv());
    BoxAnswerer answerer;

    submit();

    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].name, "error_box");
    EXPECT_FALSE(answerer.seen[0].window_took_input);
    EXPECT_TRUE(widget<QPushButton>("submit_button")->isEnabled()) << "once it is answered";
    EXPECT_TRUE(widget<QLineEdit>("entry_quarter")->isEnabled());
}

// The run's browser ends with the run, before the completion box shows; and
// closing the window while the box is up closes the box and ends the run, as
// closing it ends the program at any other time (tests/app/lifetime_test.cpp
// shows the program ending).
TEST_F(GuiTest, TheBrowserEndsBeforeTheCompletionBoxAndClosingTheWindowClosesTheBox) {
    int alive_at_box = -1;
    bool run_at_box = false;
    int outlived_the_window = 0;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QMessageBox* box = shown_box();
        if (box == nullptr) {
            return;
        }
        if (alive_at_box < 0) {
            alive_at_box = browsers_alive;
            run_at_box = run_in_progress();
            main_window()->close();
        } else {
            ++outlived_the_window;
            box->buttons().constFirst()->click();
        }
    });
    watch.start();

    QTest::mouseClick(widget<QPushButton>("submit_button"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alive_at_box >= 0 && shown_box() == nullptr; }, 30000))
        << "no completion box";

    EXPECT_EQ(alive_at_box, 0) << "the run's browser was held while the box was up";
    EXPECT_TRUE(run_at_box) << "the run ends once its box is answered";
    EXPECT_EQ(outlived_the_window, 0) << "the box stayed up after the window closed";
    EXPECT_FALSE(run_in_progress());
    EXPECT_FALSE(main_window()->isVisible());
    EXPECT_TRUE(fs::exists(csv()));
}

TEST_F(GuiTest, TheCompletionBoxNamesEachCourseNotReadWholeAndSoDoesStandardError) {
    use_course_managers(StubBrowser::Lms::hidden_assignments);

    const test::Submitted run = submit();

    const std::string line = "Biology 101: its Assignments page is hidden or empty";
    EXPECT_THAT(run.error_output, testing::StartsWith(line + "\n"));
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].name, "end_message_box");
    EXPECT_EQ(run.boxes[0].title, "Finished processing");
    EXPECT_EQ(run.boxes[0].text,
              "Data collection finished. Please view 'assignments.csv'.\nIt is in this folder: " +
                  folder_shown() + "\n\n" + line);
    EXPECT_TRUE(fs::exists(csv()));
}

// Each Open button gives the system the address of the file the run wrote; the
// box shows again, so that the other can be opened too, and says there when no
// program took the file, and where it is.
TEST_F(GuiTest, TheCompletionBoxsOpenButtonsOpenTheFilesTheyName) {
    struct Case {
        const char* button;
        const char* file;
        std::string no_program;  // what the box then says after the file's path
    };
    const Case cases[] = {
        {"open_file_button", "assignments.csv",
         ". Open it from its folder with a spreadsheet program."},
        {"open_calendar_button", "assignments.ics",
         ". Import it into your calendar (Google Calendar, Outlook, Apple Calendar) from its "
         "folder."},
    };
    for (const Case& c : cases) {
        for (const bool succeeds : {true, false}) {
            SCOPED_TRACE(std::string(c.button) + (succeeds ? ": a program opened it" : ": none"));
            opened.clear();
            opener_succeeds = succeeds;

            const test::Submitted run = submit(std::nullopt, c.button);

            const fs::path file = csv().parent_path() / c.file;
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_TRUE(opened[0].isLocalFile()) << opened[0].toString().toStdString();
            EXPECT_EQ(fs::path(opened[0].toLocalFile().toStdString()), file);
            EXPECT_TRUE(fs::is_regular_file(file));
            ASSERT_EQ(run.boxes.size(), 2u);
            EXPECT_EQ(run.boxes[0].name, "end_message_box");
            EXPECT_EQ(run.boxes[1].name, "end_message_box");
            const std::string said =
                "No program on this computer opened " +
                QDir::toNativeSeparators(QString::fromStdString(file.string())).toStdString() +
                c.no_program;
            EXPECT_EQ(run.boxes[1].text,
                      run.boxes[0].text + (succeeds ? std::string() : "\n\n" + said));
        }
    }
}

// A run writes the file whole or not at all: after an error the box says that
// the earlier file is kept, when there is one.
TEST_F(GuiTest, TheErrorBoxSaysTheEarlierFileIsKeptOnlyWhenThereIsOne) {
    course_manager_factory = [](const std::string&, RunContext) -> std::unique_ptr<Courses> {
        throw BrowserStartError("session not created", "chromedriver was not found");
    };
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "an earlier file" : "no earlier file");
        if (earlier) {
            std::ofstream(csv()) << "an earlier run";
        }

        const test::Submitted run = submit();

        ASSERT_EQ(run.boxes.size(), 1u);
        EXPECT_EQ(run.boxes[0].title, "Collection stopped");
        EXPECT_EQ(run.boxes[0].text,
                  std::string("The collection stopped:\n\nchromedriver was not found") +
                      (earlier ? "\n\nYour earlier assignments.csv was left as it was." : "") +
                      "\n\nThe term is still in the entry; press Submit to try again.");
    }
}

// Nor when the run could not put the earlier file back: the error says what
// happened instead.
TEST_F(GuiTest, TheErrorBoxDoesNotSayTheEarlierFileIsKeptWhenItWasNotPutBack) {
    course_manager_factory = [](const std::string&, RunContext) -> std::unique_ptr<Courses> {
        throw FileWriteError(
            "could not write assignments.ics: access was denied. assignments.csv "
            "is no longer the earlier one.",
            {}, false);
    };
    std::ofstream(csv()) << "this run's";

    const test::Submitted run = submit();

    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text,
              "The collection stopped:\n\ncould not write assignments.ics: access was denied. "
              "assignments.csv is no longer the earlier one.\n\nThe term is still in the entry; "
              "press Submit to try again.");
}

// Enter in the entry is Submit: the term as typed, the same checks, the same
// run; afterwards the keyboard is back in the entry for the next term.
TEST_F(GuiTest, EnterInTheEntrySubmitsAsTheButtonDoes) {
    auto* entry = widget<QLineEdit>("entry_quarter");
    main_window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_window()));
    auto press = [&](Qt::Key key) {
        QTest::keyClick(entry, key);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !run_in_progress(); }, 30000))
            << "the run did not end";
    };
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter on the keypad");
        quarters.clear();
        QTest::keyClicks(entry, " Fall 2024");
        BoxAnswerer answerer;

        press(key);

        EXPECT_EQ(quarters, std::vector<std::string>{" Fall 2024"});
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].name, "end_message_box");
        EXPECT_TRUE(fs::is_regular_file(csv()));
        EXPECT_TRUE(entry->text().isEmpty());
        EXPECT_EQ(main_window()->focusWidget(), entry);
    }

    // What would stop the file being written is said before any browser starts.
    fs::remove(csv());
    fs::create_directory(csv());
    quarters.clear();
    QTest::keyClicks(entry, "Fall 2024");
    BoxAnswerer answerer;

    press(Qt::Key_Return);

    EXPECT_TRUE(quarters.empty()) << "a course manager, and with it a browser, was made";
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].name, "error_box");
    EXPECT_EQ(entry->text(), "Fall 2024");
    EXPECT_EQ(main_window()->focusWidget(), entry);
}

// Every text the status line shows, in order, while the test lives.
class StatusLog {
  public:
    explicit StatusLog(StatusListener& listener) : listener_(listener) {
        listener_ = [this](const std::string& text) { texts.push_back(text); };
    }
    ~StatusLog() { listener_ = nullptr; }
    StatusLog(const StatusLog&) = delete;
    StatusLog& operator=(const StatusLog&) = delete;

    std::vector<std::string> texts;

  private:
    StatusListener& listener_;
};

const std::string starting_chrome = "Starting Chrome\u2026";

// Between runs the status line names the LMS this copy is for, by its host.
TEST_F(GuiTest, TheStatusLineNamesTheLmsAtRestAndSaysWhereTheRunIsDuringIt) {
    auto* line = widget<QLabel>("status");
    EXPECT_EQ(line->text(), "For lms.test");
    EXPECT_EQ(line->toolTip(), "For lms.test");
    StatusLog status(status_listener);

    submit();

    EXPECT_THAT(status.texts,
                testing::ElementsAre(starting_chrome, "Sign in to lms.test in the Chrome window",
                                     "Reading course 1 of 1: Biology 101",
                                     "Writing assignments.csv", "For lms.test"));
    EXPECT_EQ(line->text(), "For lms.test");
}

// The run waits for a sign-in that never comes, as long as a student may take.
TEST_F(GuiTest, DuringARunTheWindowAnswersAndTakesNoInputAndClosingItEndsTheRun) {
    StatusLog status(status_listener);
    int made = 0;
    use_runs_that_wait_for_a_sign_in(made);
    { std::ofstream(csv()) << "an earlier run"; }
    auto* entry = widget<QLineEdit>("entry_quarter");
    auto* button = widget<QPushButton>("submit_button");
    QTest::keyClicks(entry, "Fall 2024");
    test::BoxAnswerer answerer;

    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.texts.size() == 2; }, 10000));

    // The window's thread goes on: a call queued there runs while the run waits.
    bool ran = false;
    QMetaObject::invokeMethod(
        main_window(), [&] { ran = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 5000));
    EXPECT_THAT(status.texts,
                testing::ElementsAre(starting_chrome, "Sign in to lms.test in the Chrome window"));
    // Shortened with an ellipsis where the system's font is too wide for the
    // card; the whole text stays in its tooltip.
    EXPECT_EQ(widget<QLabel>("status")->toolTip().toStdString(),
              "Sign in to lms.test in the Chrome window");
    EXPECT_TRUE(widget<QLabel>("status")->text().startsWith("Sign in to "));

    // No input, and no second run; the button says so by its dimmed fill. The
    // run keeps the profile it started on.
    EXPECT_FALSE(entry->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(widget<QCheckBox>("stay_signed_in")->isEnabled());
    const int button_middle = button->height() / 2;
    EXPECT_EQ(pixel(button, 4, button_middle), 0xF2A2A2u) << "fill during a run";
    QTest::mouseMove(main_window(), QPoint(5, 5));
    EXPECT_EQ(pixel(button, 4, button_middle), 0xF2A2A2u) << "fill during a run, not hovered";
    QTest::keyClick(entry, Qt::Key_Return);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(200);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(run_in_progress());

    main_window()->close();

    EXPECT_FALSE(run_in_progress());
    EXPECT_EQ(browsers_alive, 0) << "the run's browser is released";
    EXPECT_TRUE(answerer.seen.empty()) << "no box after a closed window";
    EXPECT_EQ(read_file(csv()), "an earlier run");
}

TEST_F(GuiTest, EverySubmitHasACourseManagerOfItsOwn) {
    std::vector<const Courses*> made;
    course_manager_factory = [&](const std::string& quarter, RunContext run) {
        auto manager = std::make_unique<Courses>(
            quarter,
            std::make_unique<StubBrowser>(browsers_alive, StubBrowser::Lms::one_empty_course),
            [](std::chrono::milliseconds) {}, test_origins, std::move(run.progress));
        made.push_back(manager.get());
        EXPECT_EQ(browsers_alive, 1) << "no earlier session is still held";
        return manager;
    };

    const test::Submitted first = submit();
    const test::Submitted second = submit();

    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(first.boxes.size(), 1u);
    EXPECT_EQ(second.boxes.size(), 1u);
    EXPECT_EQ(browsers_alive, 0);
}

// Enter during a run starts no second one, even where the entry takes keys.
TEST_F(GuiTest, EnterDuringARunStartsNoSecondRun) {
    StatusLog status(status_listener);
    int made = 0;
    use_runs_that_wait_for_a_sign_in(made);
    auto* entry = widget<QLineEdit>("entry_quarter");
    QTest::keyClicks(entry, "Fall 2024");
    BoxAnswerer answerer;

    QTest::keyClick(entry, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.texts.size() == 2; }, 10000));
    EXPECT_FALSE(entry->isEnabled());
    entry->setEnabled(true);
    QTest::keyClick(entry, Qt::Key_Return);
    QTest::keyClick(entry, Qt::Key_Enter);
    QTest::qWait(200);

    EXPECT_EQ(made, 1);
    EXPECT_TRUE(run_in_progress());
    EXPECT_EQ(status.texts.size(), 2u) << "the run waits for its sign-in still";
    main_window()->close();
    EXPECT_FALSE(run_in_progress());
    EXPECT_EQ(browsers_alive, 0);
    EXPECT_TRUE(answerer.seen.empty());
}

// What assistive technology reads: each widget's name and what it is for; the
// status line by what it says, whole where the card shortens it.
TEST_F(GuiTest, TheWidgetsHaveNamesAndDescriptionsForAssistiveTechnology) {
    struct Named {
        const char* object_name;
        const char* name;
        const char* description;
    };
    const Named widgets[] = {
        {"entry_quarter", "Quarter",
         "The term to collect, as your LMS names it (for example Fall 2026). Enter starts the "
         "collection."},
        {"submit_button", "Submit",
         "Collects the assignments of the term in the entry into assignments.csv."},
        {"status", "For lms.test", "Which LMS Tidewren is for, and how far a run has come."},
        {"label", "Background", "A pink sky over waves, for decoration."},
        {"cvimg", "Tidewren logo", "Two white waves on a red disc."},
        {"stay_signed_in", "Stay signed in on this computer",
         "Keeps Chrome's profile with your sign-in to the LMS in your account on this computer, "
         "so that the next run needs no sign-in. Untick it to sign out: the next run deletes the "
         "profile. Not for a shared computer."},
    };
    for (const Named& expected : widgets) {
        SCOPED_TRACE(expected.object_name);
        QAccessibleInterface* read =
            QAccessible::queryAccessibleInterface(widget<QWidget>(expected.object_name));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->text(QAccessible::Name).toStdString(), expected.name);
        EXPECT_EQ(read->text(QAccessible::Description).toStdString(), expected.description);
    }

    // Tab goes from the entry, which has the keyboard first, to Submit, to the
    // check box and back.
    auto* entry = widget<QLineEdit>("entry_quarter");
    auto* button = widget<QPushButton>("submit_button");
    auto* stay = widget<QCheckBox>("stay_signed_in");
    main_window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_window()));
    EXPECT_EQ(QApplication::focusWidget(), entry);
    QTest::keyClick(entry, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), stay);
    QTest::keyClick(stay, Qt::Key_Space);
    EXPECT_TRUE(stay->isChecked()) << "ticked from the keyboard";
    QTest::keyClick(stay, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), entry);

    // A host too long for the card.
    const std::string host = "assignments-and-grades.learning.university-of-somewhere.example.edu";
    origins = {"https://" + host, test_origins.idp};
    start_program();
    auto* status = widget<QLabel>("status");
    EXPECT_NE(status->text().toStdString(), "For " + host) << "not shortened";
    EXPECT_EQ(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name).toStdString(),
              "For " + host);
}

// A run that fails anywhere is reported, and the window goes on as before.
struct Failure : test::NamedCase {
    std::function<std::unique_ptr<Courses>(GuiTest&, const std::string&)> factory;
    const char* reported;          // part of what the error box and standard error say
    const char* advice = nullptr;  // the error's own; without it the box says to press Submit
};

class GuiFailureTest : public GuiTest, public testing::WithParamInterface<Failure> {};

TEST_P(GuiFailureTest, ReportsTheErrorAndLeavesTheEntryAndTheFile) {
    course_manager_factory = [this](const std::string& quarter,
                                    RunContext) -> std::unique_ptr<Courses> {
        quarters.push_back(quarter);
        return GetParam().factory(*this, quarter);
    };
    { std::ofstream(csv()) << "an earlier run"; }
    auto* entry = widget<QLineEdit>("entry_quarter");

    const test::Submitted run = submit("Fall 2024");

    EXPECT_NE(run.error_output.find(GetParam().reported), std::string::npos) << run.error_output;
    EXPECT_EQ(entry->text(), "Fall 2024");
    EXPECT_EQ(widget<QLabel>("status")->text(), "For lms.test");
    EXPECT_EQ(read_file(csv()), "an earlier run");
    ASSERT_EQ(run.boxes.size(), 1u) << "the error box, and no completion box";
    EXPECT_EQ(run.boxes[0].name, "error_box");
    std::string text = run.boxes[0].text;
    const std::size_t reported = text.find(GetParam().reported);
    ASSERT_NE(reported, std::string::npos) << text;
    // One thing to do: the error's advice when it has one, else the box's.
    if (GetParam().advice != nullptr) {
        EXPECT_THAT(text, testing::HasSubstr(GetParam().advice));
        EXPECT_THAT(text, testing::EndsWith("\n\nThe term is still in the entry."));
    } else {
        EXPECT_THAT(text, testing::EndsWith(
                              "\n\nThe term is still in the entry; press Submit to try again."));
    }
    // Said once, whatever words the error quotes.
    text.erase(reported, std::strlen(GetParam().reported));
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    EXPECT_NE(text.find("press submit"), std::string::npos) << text;
    EXPECT_EQ(text.find("press submit"), text.rfind("press submit")) << text;

    // The window still answers: the next Submit runs.
    use_course_managers();
    const test::Submitted next = submit();
    EXPECT_EQ(quarters, (std::vector<std::string>{"Fall 2024", "Fall 2024"}));
    EXPECT_TRUE(entry->text().isEmpty());
    ASSERT_EQ(next.boxes.size(), 1u);
    EXPECT_EQ(next.boxes[0].name, "end_message_box");
}

std::unique_ptr<Courses> courses_failing_after_sign_in(const std::string& quarter,
                                                       StubBrowser::Lms lms) {
    static int alive = 0;
    return std::make_unique<Courses>(
        quarter, std::make_unique<StubBrowser>(alive, lms), [](std::chrono::milliseconds) {},
        test_origins);
}

// Throws `error` as a step of the walk does: with where it happened in front.
template <typename Kind>
[[noreturn]] void throw_in_context(Kind error) {
    error.add_context("course \"Biology 101\"");
    throw error;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, GuiFailureTest,
    testing::Values(
        Failure{"BrowserCannotStart",
                [](GuiTest&, const std::string&) -> std::unique_ptr<Courses> {
                    throw BrowserStartError("session not created",
                                            "chromedriver was not found; install chromium-driver");
                },
                "chromedriver was not found"},
        Failure{"BrowserClosedAfterSignIn",
                [](GuiTest&, const std::string& quarter) {
                    return courses_failing_after_sign_in(quarter,
                                                         StubBrowser::Lms::gone_after_sign_in);
                },
                "the browser window was closed"},
        // The walk puts where in front; the advice still counts.
        Failure{"ChromeStoppedAfterSignIn",
                [](GuiTest&, const std::string& quarter) {
                    return courses_failing_after_sign_in(quarter,
                                                         StubBrowser::Lms::stopped_after_sign_in);
                },
                "reading the All Courses list: Chrome stopped;",
                "press Submit to start the run again"},
        Failure{"StartErrorWithAdvice",
                [](GuiTest&, const std::string&) -> std::unique_ptr<Courses> {
                    throw_in_context(
                        BrowserStartError("chrome not found", "Chrome was not found.",
                                          "Install Google Chrome, then press Submit again."));
                },
                "course \"Biology 101\": Chrome was not found.",
                "Install Google Chrome, then press Submit again."},
        Failure{"UnreachableWithAdviceAndDetail",
                [](GuiTest&, const std::string&) -> std::unique_ptr<Courses> {
                    throw_in_context(LmsUnreachableError(
                        "The LMS could not be reached.",
                        "Check your internet connection, then press Submit again.",
                        "(Detail: no answer)"));
                },
                "course \"Biology 101\": The LMS could not be reached.",
                "Check your internet connection, then press Submit again."},
        Failure{"CsvErrorWithAdvice",
                [](GuiTest&, const std::string&) -> std::unique_ptr<Courses> {
                    throw_in_context(
                        FileWriteError("could not write assignments.csv: the disk is full.",
                                       "Free some space and press Submit again"));
                },
                "course \"Biology 101\": could not write assignments.csv: the disk is full.",
                "Free some space and press Submit again"},
        Failure{"StandardError",
                [](GuiTest&, const std::string&) -> std::unique_ptr<Courses> {
                    throw std::runtime_error("disk on fire");
                },
                "disk on fire"},
        // The word alone is no instruction.
        Failure{"AssignmentNamedSubmit",
                [](GuiTest&, const std::string&) -> std::unique_ptr<Courses> {
                    throw Error(
                        "assignment \"Submit your essay\" has several "
                        "due dates");
                },
                "\"Submit your essay\""},
        // Nor are the words where the error quotes them: it says nothing to do.
        Failure{"AssignmentNamedPressSubmit",
                [](GuiTest&, const std::string&) -> std::unique_ptr<Courses> {
                    throw Error("assignment \"Press Submit by Friday\" has several due dates");
                },
                "\"Press Submit by Friday\""},
        Failure{"NotAnException",
                [](GuiTest&, const std::string&) -> std::unique_ptr<Courses> { throw 42; },
                "unknown kind"}),
    test::by_name);

#if TIDEWREN_TRANSLATIONS
// Start-up's choice among the student's languages, most wanted first, and the
// words it gives; each choice replaces the one before.
TEST(Language, IsTheFirstOfTheStudentsThatTidewrenHasAndEnglishOtherwise) {
    struct Case {
        QStringList ui_languages;
        const char* chosen;
        const char* submit;
    };
    const Case cases[] = {
        {{"de-DE", "en-US"}, "de", "Absenden"},
        {{"en-US", "de-DE"}, "en", "Submit"},
        {{"es-MX"}, "es", "Enviar"},
        {{"fr-CA", "fr"}, "fr", "Valider"},
        {{"pt-BR"}, "pt_BR", "Enviar"},
        // European Portuguese is not Brazil's, and a language it lacks is passed over.
        {{"pt-PT"}, "en", "Submit"},
        {{"ja-JP", "de-AT"}, "de", "Absenden"},
        {{"C"}, "en", "Submit"},
        {{}, "en", "Submit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ui_languages.join(",").toStdString());
        EXPECT_EQ(use_language(c.ui_languages).toStdString(), c.chosen);
        EXPECT_EQ(Words::submit().toStdString(), c.submit);
    }
    use_language({});
}

// The window as a student whose system speaks German sees it: its own words
// German, Qt's too, what the core reports in its own words.
class GermanGuiTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_EQ(use_language({"de-DE", "de"}), "de");
        start_program();
    }
    void TearDown() override {
        use_language({});
        GuiTest::TearDown();
    }
};

TEST_F(GermanGuiTest, TheWindowTheStatusLineAndTheCompletionBoxSpeakGerman) {
    EXPECT_EQ(main_window()->windowTitle(), "Tidewren");
    auto* entry = widget<QLineEdit>("entry_quarter");
    EXPECT_EQ(entry->placeholderText().toStdString(), "Ihr Semester eingeben");
    EXPECT_EQ(widget<QPushButton>("submit_button")->text().toStdString(), "Absenden");
    EXPECT_EQ(widget<QLabel>("status")->text().toStdString(), "Für lms.test");
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(entry);
    EXPECT_EQ(read->text(QAccessible::Name).toStdString(), "Semester");
    EXPECT_THAT(read->text(QAccessible::Description).toStdString(),
                testing::StartsWith("Das Semester, dessen Aufgaben gesammelt werden"));
    // Qt's own words, as on the boxes' buttons.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Abbrechen");
    StatusLog status(status_listener);

    const test::Submitted run = submit();

    EXPECT_THAT(status.texts,
                testing::ElementsAre("Chrome wird gestartet\u2026",
                                     "Melden Sie sich im Chrome-Fenster bei lms.test an",
                                     "Kurs 1 von 1 wird gelesen: Biology 101",
                                     "assignments.csv wird geschrieben", "Für lms.test"));
    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].title, "Verarbeitung abgeschlossen");
    EXPECT_EQ(run.boxes[0].text,
              "Die Datensammlung ist abgeschlossen. Bitte sehen Sie sich 'assignments.csv' an.\n"
              "Die Datei liegt in diesem Ordner: " +
                  folder_shown());
    ASSERT_EQ(run.boxes[0].button_texts.size(), 3u);
    EXPECT_EQ(run.boxes[0].button_texts[1], "assignments.csv öffnen");
    EXPECT_EQ(run.boxes[0].button_texts[2], "Im Kalender öffnen");
}

// What changed since the earlier run's file, counted in German with its plural,
// each listed in English on standard error.
TEST_F(GermanGuiTest, TheCompletionBoxCountsWhatChangedSinceTheLastRunInGerman) {
    {
        std::ofstream earlier(csv(), std::ios::binary);
        write_csv(earlier, {{"Essay 1", "Jan 10 at 11:59pm", 3, "-/10 pts", "Biology 101",
                             "https://lms.test/courses/1/assignments/1"},
                            {"Lab report", "", std::nullopt, "-/5 pts", "Biology 101",
                             "https://lms.test/courses/1/assignments/2"}});
    }

    // The course is read whole and holds no assignment now.
    const test::Submitted run = submit();

    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].text,
              "Die Datensammlung ist abgeschlossen. Bitte sehen Sie sich 'assignments.csv' an.\n"
              "Die Datei liegt in diesem Ordner: " +
                  folder_shown() + "\n\nSeit dem letzten Lauf:\n2 Aufgaben nicht mehr aufgeführt");
    EXPECT_THAT(run.error_output, testing::HasSubstr("Changes since the last run:\n"
                                                     "  gone: \"Essay 1\" (Biology 101)\n"
                                                     "  gone: \"Lab report\" (Biology 101)\n"));

    // The same again: nothing changed, nothing said.
    const test::Submitted again = submit();
    ASSERT_EQ(again.boxes.size(), 1u);
    EXPECT_THAT(again.boxes[0].text, testing::Not(testing::HasSubstr("Seit dem letzten Lauf")));
}

TEST_F(GermanGuiTest, AnErrorBoxSaysItsOwnSentencesInGermanAndQuotesTheError) {
    course_manager_factory = [](const std::string&, RunContext) -> std::unique_ptr<Courses> {
        throw BrowserStartError("session not created", "chromedriver was not found");
    };
    std::ofstream(csv()) << "an earlier run";

    const test::Submitted run = submit();

    ASSERT_EQ(run.boxes.size(), 1u);
    EXPECT_EQ(run.boxes[0].name, "error_box");
    EXPECT_EQ(run.boxes[0].title, "Sammlung abgebrochen");
    EXPECT_EQ(run.boxes[0].text,
              "Die Sammlung wurde abgebrochen:\n\nchromedriver was not found\n\n"
              "Ihre bisherige assignments.csv ist unverändert geblieben.\n\n"
              "Das Semester steht noch im Eingabefeld; klicken Sie auf „Absenden“, um es "
              "erneut zu versuchen.");
}

// What the walk said is said in German too: a course not read whole, and an
// error with where it happened and what to do; standard error stays English.
TEST_F(GermanGuiTest, TheWalksOwnSentencesReadGermanInTheBoxes) {
    use_course_managers(StubBrowser::Lms::hidden_assignments);

    const test::Submitted finished = submit();

    ASSERT_EQ(finished.boxes.size(), 1u);
    EXPECT_THAT(finished.boxes[0].text,
                testing::EndsWith("\n\nBiology 101: seine Seite „Aufgaben“ ist ausgeblendet oder "
                                  "leer"));
    EXPECT_THAT(finished.error_output,
                testing::StartsWith("Biology 101: its Assignments page is hidden or empty\n"));

    course_manager_factory = [](const std::string&, RunContext) -> std::unique_ptr<Courses> {
        LmsUnreachableError error(Said(sentences::lms_unreachable, {"https://lms.test"}),
                                  Said(sentences::check_connection, {"https://lms.test"}),
                                  "(Detail: no answer)");
        error.add_context(
            Said(sentences::opening, {Said(sentences::course_named, {"\"Biology 101\""})}));
        throw error;
    };

    const test::Submitted stopped = submit();

    ASSERT_EQ(stopped.boxes.size(), 1u);
    EXPECT_EQ(stopped.boxes[0].text,
              "Die Sammlung wurde abgebrochen:\n\nbeim Öffnen von Kurs \"Biology 101\": Das LMS "
              "unter https://lms.test war nicht erreichbar: Chrome zeigt statt der Seite des LMS "
              "seine eigene Fehlerseite. Prüfen Sie Ihre Internetverbindung und ob sich "
              "https://lms.test in Chrome öffnen lässt, und klicken Sie dann erneut auf "
              "„Absenden“. (Detail: no answer)\n\nIhre bisherige assignments.csv ist unverändert "
              "geblieben.\n\nDas Semester steht noch im Eingabefeld.");
    EXPECT_THAT(stopped.error_output,
                testing::HasSubstr("opening course \"Biology 101\": The LMS at https://lms.test "
                                   "could not be reached"));
}

// What provisioning and Chrome report is said whole in German: a reason is a
// sentence of its own, and only what came from outside (an address, Qt's words
// for a certificate, the server's) stands as it came.
TEST_F(GermanGuiTest, AFailureBoxHasNoEnglishSentenceButTheQuotedFacts) {
    const chrome::Version chrome = *chrome::parse_version("148.0.7000.1");
    const auto refused = [&] {
        try {
            chrome::fetch("http://downloads.example/chromedriver.zip", 1, {"downloads.example"});
        } catch (const chrome::DownloadError& error) {
            return chrome::download_failed(chrome, error);
        }
        return BrowserStartError("", "nothing thrown");
    };
    const auto untrusted = [&] {
        return chrome::download_failed(
            chrome, chrome::DownloadError(chrome::DownloadError::Kind::certificate,
                                          {sentences::download_certificate_untrusted,
                                           {"downloads.example",
                                            "The issuer certificate of a locally looked up "
                                            "certificate could not be found"}}));
    };
    const auto unfinished = [] {
        BrowserError error = *chrome::navigation_error(
            "https://lms.test/courses",
            BrowserError("timeout", "timeout: Timed out receiving message from renderer"),
            std::chrono::seconds(300));
        error.add_context(Said(sentences::opening_course_list, {"https://lms.test/courses"}));
        return error;
    };
    const std::string driver = chrome::driver_file_name().toStdString();
    const struct {
        const char* what;
        std::function<BrowserError()> error;
        std::string german;
    } cases[] = {
        {"driver download refused", refused,
         "Tidewren braucht ChromeDriver 148 für Ihr Chrome 148 und hat ihn nicht heruntergeladen: "
         "die Adresse http://downloads.example/chromedriver.zip ist keine https-Adresse. Legen Sie "
         "stattdessen " +
             driver +
             " 148 in einem Ordner aus PATH ab.\n\nDas Semester steht noch im Eingabefeld; klicken "
             "Sie auf „Absenden“, um es erneut zu versuchen."},
        {"certificate untrusted", untrusted,
         "Tidewren braucht ChromeDriver 148 für Ihr Chrome 148 und konnte ihn nicht herunterladen: "
         "dem Zertifikat von downloads.example wurde nicht vertraut (The issuer certificate of a "
         "locally looked up certificate could not be found). Das kann an einem Netzwerk liegen, "
         "das HTTPS-Verkehr untersucht, wie es manche Schul- und Firmennetzwerke tun. Klicken Sie "
         "in einem anderen Netzwerk erneut auf „Absenden“ oder legen Sie " +
             driver +
             " 148 in einem Ordner aus PATH ab.\n\nDas Semester steht noch im Eingabefeld."},
        {"page never finished", unfinished,
         "beim Öffnen der Kursliste https://lms.test/courses: die Website unter https://lms.test "
         "hat 5 Minuten lang nicht geantwortet (https://lms.test/courses war noch immer nicht "
         "geladen). Prüfen Sie Ihre Internetverbindung und ob sich https://lms.test in Chrome "
         "öffnen lässt, und klicken Sie dann erneut auf „Absenden“.\n\nDas Semester steht noch "
         "im Eingabefeld."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const BrowserError error = c.error();
        course_manager_factory = [&](const std::string&, RunContext) -> std::unique_ptr<Courses> {
            throw error;
        };

        const test::Submitted stopped = submit();

        ASSERT_EQ(stopped.boxes.size(), 1u);
        EXPECT_EQ(stopped.boxes[0].text, "Die Sammlung wurde abgebrochen:\n\n" + c.german);
        EXPECT_THAT(stopped.error_output, testing::HasSubstr(error.what()))
            << "standard error stays English";
    }
}

// A count is said in the forms of the language in use, English's among them;
// a list as the language lists; a place as the language writes it.
TEST(Plurals, AreTheLanguagesOwnAsAreListsAndPlaces) {
    const auto hidden = [](std::size_t count) { return Said(sentences::hidden_rows, count); };
    const auto minutes = [](std::size_t count) { return Said(sentences::duration_minutes, count); };
    const Said terms = sentences::listed({"Fall 2026", "Winter 2027", "Spring 2027"});
    const struct {
        QStringList language;
        Said said;
        const char* words;
    } cases[] = {
        {{"en-US"},
         hidden(1),
         "1 of its assignments is hidden by the page's own filters, so it was not read"},
        {{"en-US"},
         hidden(2),
         "2 of its assignments are hidden by the page's own filters, so they were not read"},
        {{"en-US"}, minutes(1), "1 minute"},
        {{"en-US"}, minutes(5), "5 minutes"},
        {{"de-DE"},
         hidden(1),
         "1 seiner Aufgaben wird von den eigenen Filtern der Seite ausgeblendet und wurde daher "
         "nicht gelesen"},
        {{"de-DE"},
         hidden(2),
         "2 seiner Aufgaben werden von den eigenen Filtern der Seite ausgeblendet und wurden daher "
         "nicht gelesen"},
        {{"de-DE"}, minutes(1), "1 Minute"},
        {{"de-DE"}, minutes(2), "2 Minuten"},
        // French says 0 as it says 1.
        {{"fr-FR"}, Said(sentences::duration_seconds, 0), "0\u00a0seconde"},
        {{"fr-FR"}, Said(sentences::duration_seconds, 2), "2\u00a0secondes"},
        {{"en-US"}, terms, "Fall 2026, Winter 2027, Spring 2027"},
        {{"de-DE"}, terms, "Fall 2026, Winter 2027 und Spring 2027"},
        {{"es-ES"}, terms, "Fall 2026, Winter 2027 y Spring 2027"},
        {{"en-US"},
         Said(sentences::course_by_place, {Said::ordinal(1)}),
         "The 1st course of the term"},
        {{"fr-FR"},
         Said(sentences::course_by_place, {Said::ordinal(1)}),
         "Le 1er cours du trimestre"},
        {{"fr-FR"},
         Said(sentences::course_by_place, {Said::ordinal(2)}),
         "Le 2e cours du trimestre"},
        {{"de-DE"},
         Said(sentences::course_by_place, {Said::ordinal(1)}),
         "Der 1. Kurs des Semesters"},
        {{"es-ES"},
         Said(sentences::course_by_place, {Said::ordinal(3)}),
         "El 3.º curso del periodo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.join(",").toStdString() + ": " + c.words);
        use_language(c.language);
        EXPECT_EQ(Words::said(c.said).toStdString(), c.words);
    }
    use_language({});
}
#endif

#ifndef _WIN32
// Qt counts xdg-open started as the file opened; whether xdg-open found a
// program for it is heard from its end. A stand-in xdg-open first on PATH.
TEST(OpenInProgram, SaysWhenXdgOpenFindsNoProgramForTheFile) {
    const fs::path folder = make_temporary_folder();
    const fs::path file = folder / "assignments file.ics";
    std::ofstream(file) << "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n";
    test::ScopedEnvironment environment;
    environment.set("PATH", (folder.string() + ":" + std::getenv("PATH")).c_str());
    for (const int code : {0, 3}) {
        SCOPED_TRACE("xdg-open ends with " + std::to_string(code));
        fs::remove(folder / "asked");
        std::ofstream(folder / "xdg-open")
            << "#!/bin/sh\necho \"$1\" > '" << (folder / "asked").string() << "'\nexit " << code
            << "\n";
        fs::permissions(folder / "xdg-open", fs::perms::owner_all);
        bool no_program = false;

        platform::open_in_program(QUrl::fromLocalFile(QString::fromStdString(file.string())),
                                  [&no_program] { no_program = true; });

        EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(folder / "asked"); }, 10000));
        if (code == 0) {
            QTest::qWait(300);
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return no_program; }, 10000));
        }
        EXPECT_EQ(no_program, code != 0);
        EXPECT_EQ(read_file(folder / "asked"), file.string() + "\n");
    }
    fs::remove_all(folder);
}
#endif

// Without a native window system (offscreen, minimal) the colour key has no
// window to work on and must not try.
TEST(ColourKey, IsLeftAloneWithoutANativeWindow) {
    static int warnings = 0;
    warnings = 0;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg && text.contains("transparent colour")) {
                ++warnings;
            }
        });
    QWidget window;
    platform::apply_colour_key(window, 0xFF0000);
    window.show();
    QApplication::processEvents();
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, 0);
}

#ifndef _WIN32
// The colour key cuts exactly the pixels of its colour out of the window.
TEST(ColourKey, CutsTheKeyColourOutOfTheWindow) {
    QWidget window;
    window.resize(100, 80);
    window.setStyleSheet("background: #FFE0E0;");
    auto* red = new QWidget(&window);
    red->setStyleSheet("background: #FF0000;");
    red->setGeometry(10, 20, 30, 15);
    auto* almost_red = new QWidget(&window);
    almost_red->setStyleSheet("background: #FE0000;");
    almost_red->setGeometry(60, 20, 30, 15);
    platform::apply_colour_key(window, 0xFF0000);

    window.show();
    QApplication::processEvents();

    const QRegion shape = window.mask();
    ASSERT_FALSE(shape.isEmpty());
    EXPECT_FALSE(shape.contains(QPoint(10, 20)));
    EXPECT_FALSE(shape.contains(QPoint(39, 34)));
    EXPECT_TRUE(shape.contains(QPoint(9, 20)));
    EXPECT_TRUE(shape.contains(QPoint(40, 34)));
    EXPECT_TRUE(shape.contains(QPoint(60, 20))) << "only exactly the key colour";
    EXPECT_TRUE(shape.contains(QPoint(0, 0)));
}
#endif

// Start-up from a folder whose pictures are missing or broken ends before
// the event loop, saying which file and where.
TEST(StartUp, FailsBeforeTheEventLoopWithoutItsPictures) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> files;  // copied from assets, or written
        const char* named;
        const char* advice;           // a missing file is the folder's fault, a broken one is not
        const char* language = "en";  // of the system it starts in
    };
    const char* wrong_folder = "Start Tidewren from the folder that holds its 'assets' folder";
    const char* damaged = "is damaged and cannot be read";
    const Case cases[] = {
        {"no assets folder", {}, "hwbg3.png", wrong_folder},
        {"no background", {{"cvlogo.png", nullptr}}, "hwbg3.png", wrong_folder},
        {"background not a picture",
         {{"hwbg3.png", "not a PNG"}, {"cvlogo.png", nullptr}},
         "hwbg3.png",
         damaged},
        {"no logo", {{"hwbg3.png", nullptr}}, "cvlogo.png", wrong_folder},
#if TIDEWREN_TRANSLATIONS && !defined(_WIN32)
        {"no logo, on a German system",
         {{"hwbg3.png", nullptr}},
         "cvlogo.png",
         "Starten Sie Tidewren aus dem Ordner, der seinen Ordner 'assets' enthält",
         "de"},
#endif
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = make_temporary_folder();
        if (!c.files.empty()) {
            fs::create_directory(folder / "assets");
        }
        for (const auto& [file, text] : c.files) {
            if (text == nullptr) {
                fs::copy(fs::path(TIDEWREN_SOURCE_DIR) / "assets" / file, folder / "assets" / file);
            } else {
                std::ofstream(folder / "assets" / file) << text;
            }
        }

        QProcess program;
        program.setWorkingDirectory(QString::fromStdString(folder.string()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("LANGUAGE", c.language);
        if (std::string(c.language) == "de") {
            environment.insert("LANG", "de_DE.UTF-8");
        }
        program.setProcessEnvironment(environment);
        program.start(TIDEWREN_PROGRAM, {});
        // A program that reached its event loop would never end by itself.
        const bool ended = program.waitForFinished(120000);
        if (!ended) {
            program.kill();
            program.waitForFinished();
        }
        const std::string error_output = program.readAllStandardError().toStdString();
        fs::remove_all(folder);

        ASSERT_TRUE(ended) << "the program is still running";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(program.exitCode(), 0);
        EXPECT_NE(error_output.find(c.named), std::string::npos) << error_output;
        EXPECT_NE(error_output.find((folder / "assets").string()), std::string::npos)
            << error_output;
        EXPECT_NE(error_output.find(c.advice), std::string::npos) << error_output;
    }
}

}  // namespace
}  // namespace tidewren
