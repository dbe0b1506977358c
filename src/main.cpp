// The desktop front end: start-up, the window and the Submit run.
#include "main.h"

#include <filesystem>
#include <iostream>
#include <optional>
#include <utility>

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/platform.h"
#include "webdriver/driver_process.h"

namespace tidewren {
namespace {

// Window pixels of this colour show the desktop behind the window.
constexpr unsigned transparent_colour = 0xFF0000;

// The rounded white card; outside its corners it shows `corner` rather than
// whatever lies beneath, like a card cut from a sheet of that colour.
class CardFrame final : public QFrame {
  public:
    CardFrame(QWidget* parent, QColor fill, QColor corner, int radius)
        : QFrame(parent), fill_(fill), corner_(corner), radius_(radius) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), corner_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill_);
        painter.drawRoundedRect(QRectF(rect()), radius_, radius_);
    }

  private:
    QColor fill_;
    QColor corner_;
    int radius_;
};

// A picture label that scales its picture smoothly to the picture's display
// size; QLabel alone scales the 100x100 logo down to 35x35 pixel by pixel.
class PictureLabel final : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override {
        const QPixmap picture = pixmap();
        if (picture.isNull()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Window));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QSize shown = picture.deviceIndependentSize().toSize();
        const QRect target(rect().center() - QPoint(shown.width() - 1, shown.height() - 1) / 2,
                           shown);
        painter.drawPixmap(target, picture);
    }
};

// The window and its widgets, made by build_window in this order and kept until
// the program ends. `app` owns the rest through Qt's parent links.
std::unique_ptr<QWidget> app;
// Pixmaps exist only while the application does, hence optional.
std::optional<QPixmap> bg_image;
QLabel* label = nullptr;
QFrame* frame = nullptr;
QLabel* l2 = nullptr;
QLineEdit* entry_quarter = nullptr;
QPushButton* submit_button = nullptr;
std::optional<QPixmap> cvlogo;
QLabel* cvimg = nullptr;

CourseManagerFactory& course_manager_factory() {
    static CourseManagerFactory factory;
    return factory;
}

std::unique_ptr<Courses> make_course_manager(const std::string& quarter) {
    if (course_manager_factory()) {
        return course_manager_factory()(quarter);
    }
    return std::make_unique<Courses>(quarter);
}

// ---- Appearance mode "System" ----

// What the platform set up before this program changed anything.
struct PlatformLook {
    QString style;
    QPalette palette;
    bool dark = false;
};
std::optional<PlatformLook> platform_look;
std::optional<bool> dark_in_force;

bool is_dark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() < 128;
}

// Qt 6.4 has no dark palette of its own to switch to; this one follows the
// Fusion style's dark variant.
QPalette dark_palette() {
    const QColor window(0x2b, 0x2b, 0x2b);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor text(0xe8, 0xe8, 0xe8);
    const QColor disabled_text(0x80, 0x80, 0x80);
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x8c, 0x8c, 0x8c));
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x5a, 0xa9, 0xf0));
    palette.setColor(QPalette::Highlight, QColor(0x2f, 0x6f, 0xb5));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Light, QColor(0x4a, 0x4a, 0x4a));
    palette.setColor(QPalette::Midlight, QColor(0x3c, 0x3c, 0x3c));
    palette.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x25));
    palette.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    palette.setColor(QPalette::Shadow, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabled_text);
    }
    return palette;
}

// Light or dark, as the desktop says now. A platform whose own palette is
// already dark is followed as it is.
void follow_system_appearance() {
    const bool dark = platform_look->dark || platform::prefers_dark_appearance();
    if (dark_in_force == dark) {
        return;
    }
    const bool first = !dark_in_force.has_value();
    dark_in_force = dark;
    if (dark && !platform_look->dark) {
        // The native styles of Windows and macOS ignore a dark palette; Fusion honours it.
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(dark_palette());
    } else if (!first) {
        QApplication::setStyle(platform_look->style);
        QApplication::setPalette(platform_look->palette);
    }
}

// Qt reports a changed desktop theme as ThemeChange to every window. Only that
// is followed: a palette change is also what this program's own switch causes.
class ThemeChangeFilter final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ThemeChange && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                follow_system_appearance();
            });
        }
        return false;
    }

  private:
    bool pending_ = false;
};

void set_appearance_mode_system() {
    if (platform_look) {
        follow_system_appearance();
        return;
    }
    platform_look = PlatformLook{QApplication::style()->name(), QApplication::palette(),
                                 is_dark(QApplication::palette())};
    follow_system_appearance();
    auto* application = QCoreApplication::instance();
    application->installEventFilter(new ThemeChangeFilter(application));
    platform::watch_appearance([] { follow_system_appearance(); });
}

// ---- Pictures ----

std::string asset(const char* name) {
    return std::string("assets") + static_cast<char>(std::filesystem::path::preferred_separator) +
           name;
}

QImage load_picture(const std::string& relative_path) {
    const QString path = QString::fromStdString(resource_path(relative_path));
    QImageReader reader(path);
    QImage picture = reader.read();
    if (picture.isNull()) {
        const QFileInfo where(path);
        if (where.isFile()) {
            throw Error("The picture '" + where.fileName().toStdString() + "' in the folder '" +
                        QDir::toNativeSeparators(where.absolutePath()).toStdString() +
                        "' is damaged and cannot be read (" + reader.errorString().toStdString() +
                        "). Put back the pictures that came with Tidewren, then start it again.");
        }
        throw Error("Cannot load the picture '" + where.fileName().toStdString() +
                    "' from the folder '" +
                    QDir::toNativeSeparators(where.absolutePath()).toStdString() +
                    "': " + reader.errorString().toStdString() +
                    ". Start Tidewren from the folder that holds its 'assets' folder.");
    }
    return picture;
}

// ---- Reporting ----

bool has_display() {
    const QString platform = QGuiApplication::platformName();
    return platform != "offscreen" && platform != "minimal";
}

void show_error_box(const QString& object_name, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, app.get());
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
    // One thing to do: most messages end with it already (put something right,
    // then press Submit again); the others get it here.
    const QString message = QString::fromStdString(what);
    const bool says_what_to_do = message.contains("press Submit", Qt::CaseInsensitive);
    show_error_box("error_box", "Collection stopped",
                   "The collection stopped:\n\n" + message +
                       (says_what_to_do ? "\n\nThe term is still in the entry."
                                        : "\n\nThe term is still in the entry; press Submit to "
                                          "try again."));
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

std::string resource_path(const std::string& relative_path) {
    // UTF-8 in and out, so that a folder name in any language survives on Windows too.
    const std::filesystem::path joined =
        std::filesystem::current_path() /
        std::filesystem::path(std::u8string(relative_path.begin(), relative_path.end()));
    const std::u8string text = joined.u8string();
    return std::string(text.begin(), text.end());
}

void set_course_manager_factory(CourseManagerFactory factory) {
    course_manager_factory() = std::move(factory);
}

void close_window() {
    // The raw pointers are children of app and go with it.
    label = nullptr;
    frame = nullptr;
    l2 = nullptr;
    entry_quarter = nullptr;
    submit_button = nullptr;
    cvimg = nullptr;
    app.reset();
    bg_image.reset();
    cvlogo.reset();
}

QWidget* main_window() {
    return app.get();
}

void build_window() {
    close_window();
    try {
        set_appearance_mode_system();

        app = std::make_unique<QWidget>();
        app->setObjectName("app");
        app->setWindowTitle("Tidewren");
        app->setFixedSize(600, 440);
        platform::apply_colour_key(*app, transparent_colour);

        bg_image = QPixmap::fromImage(load_picture(asset("hwbg3.png")));
        label = new QLabel(app.get());
        label->setObjectName("label");
        label->setPixmap(*bg_image);
        label->setFixedSize(bg_image->deviceIndependentSize().toSize());
        auto* layout = new QVBoxLayout(app.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(label, 0, Qt::AlignTop | Qt::AlignHCenter);

        frame = new CardFrame(label, QColor("#FFFFFF"), QColor("#ffe0e0"), 15);
        frame->setObjectName("frame");
        frame->setFixedSize(330, 242);
        frame->move((label->width() - frame->width()) / 2, (label->height() - frame->height()) / 2);

        l2 = new QLabel("Tidewren", frame);
        l2->setObjectName("l2");
        QFont heading;
        // URW Gothic is the free cut of the same geometric design.
        heading.setFamilies({"Century Gothic", "URW Gothic", "URW Gothic L", "Futura", "Arial"});
        heading.setPointSize(20);
        l2->setFont(heading);
        QPalette heading_colours = l2->palette();
        heading_colours.setColor(QPalette::WindowText, Qt::black);
        l2->setPalette(heading_colours);
        l2->adjustSize();
        l2->move(60, 75);

        entry_quarter = new QLineEdit(frame);
        entry_quarter->setObjectName("entry_quarter");
        entry_quarter->setPlaceholderText("Enter Your Quarter");
        entry_quarter->setFixedWidth(220);
        entry_quarter->setStyleSheet(
            "QLineEdit#entry_quarter { border: 2px solid #B2B2B2; border-radius: 6px;"
            " background-color: #F8F8F8; color: #696969; padding: 4px 6px; }");
        entry_quarter->move(55, 135);

        submit_button = new QPushButton("Submit", frame);
        submit_button->setObjectName("submit_button");
        submit_button->setFixedWidth(220);
        submit_button->setCursor(Qt::PointingHandCursor);
        submit_button->setStyleSheet(
            "QPushButton#submit_button { border: none; border-radius: 6px;"
            " background-color: #E44545; color: #FFFFFF; padding: 7px; }"
            " QPushButton#submit_button:hover { background-color: #993838; }");
        submit_button->move(55, 180);
        QObject::connect(submit_button, &QPushButton::clicked, [] { run_submit(); });

        QImage logo = load_picture(asset("cvlogo.png"))
                          .scaled(100, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        cvlogo = QPixmap::fromImage(logo);
        // Shown at 35x35 while keeping all 100x100 pixels for screens that scale.
        cvlogo->setDevicePixelRatio(100.0 / 35.0);
        cvimg = new PictureLabel(app.get());
        cvimg->setObjectName("cvimg");
        cvimg->setPixmap(*cvlogo);
        QPalette logo_colours = cvimg->palette();
        logo_colours.setColor(QPalette::Window, Qt::white);
        cvimg->setPalette(logo_colours);
        cvimg->setAutoFillBackground(true);
        cvimg->adjustSize();
        cvimg->move(283, 125);
    } catch (...) {
        close_window();
        throw;
    }
}

void start_collection() {
    const std::string quarter = entry_quarter->text().toStdString();
    const std::unique_ptr<Courses> course_manager = make_course_manager(quarter);
    course_manager->start_program();
    const std::vector<AssignmentRow> assignments = course_manager->get_all_assignments();
    create_csv(assignments);
    entry_quarter->clear();
    display_end_message();
}

void display_end_message() {
    QMessageBox box(QMessageBox::Information, "Finished processing",
                    "Data collection finished. Please view 'assignments.csv'.", QMessageBox::Ok,
                    app.get());
    box.setObjectName("end_message_box");
    box.exec();
}

int run(int argc, char** argv) {
    platform::prepare_thread_ends();
    // Ending the program by a signal must not leave its browser behind.
    webdriver::end_drivers_on_termination();
    QApplication application(argc, argv);
    try {
        build_window();
    } catch (const std::exception& error) {
        report_start_up_failure(error.what());
        return 1;
    }
    app->show();
    const int status = QApplication::exec();
    close_window();
    return status;
}

}  // namespace tidewren
