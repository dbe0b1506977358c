// The one window, built as the layout says, with its two pictures.
#include "window.h"

#include <filesystem>
#include <utility>

#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "error.h"
#include "platform/desktop.h"
#include "words.h"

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
        const QString folder = QDir::toNativeSeparators(where.absolutePath());
        throw Error((where.isFile()
                         ? Words::picture_damaged(where.fileName(), folder, reader.errorString())
                         : Words::picture_missing(where.fileName(), folder, reader.errorString()))
                        .toStdString());
    }
    return picture;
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

MainWindow::MainWindow(std::function<void()> submit) {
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
    label->setAccessibleName(Words::background_name());
    label->setAccessibleDescription(Words::background_description());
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
    entry_quarter->setPlaceholderText(Words::entry_placeholder());
    entry_quarter->setAccessibleName(Words::entry_name());
    entry_quarter->setAccessibleDescription(Words::entry_description());
    entry_quarter->setFixedWidth(220);
    entry_quarter->setStyleSheet(
        "QLineEdit#entry_quarter { border: 2px solid #B2B2B2; border-radius: 6px;"
        " background-color: #F8F8F8; color: #696969; padding: 4px 6px; }");
    entry_quarter->move(55, 135);

    submit_button = new QPushButton(Words::submit(), frame);
    submit_button->setObjectName("submit_button");
    submit_button->setAccessibleName(Words::submit());
    submit_button->setAccessibleDescription(Words::submit_description());
    submit_button->setFixedWidth(220);
    submit_button->setCursor(Qt::PointingHandCursor);
    submit_button->setStyleSheet(
        "QPushButton#submit_button { border: none; border-radius: 6px;"
        " background-color: #E44545; color: #FFFFFF; padding: 7px; }"
        " QPushButton#submit_button:hover { background-color: #993838; }"
        // Dimmed while a run goes on, when it takes no clicks.
        " QPushButton#submit_button:disabled { background-color: #F2A2A2; }");
    submit_button->move(55, 180);
    // Enter in the entry does what the button does; a run going on ignores both.
    QObject::connect(submit_button, &QPushButton::clicked, submit);
    QObject::connect(entry_quarter, &QLineEdit::returnPressed, std::move(submit));
    QWidget::setTabOrder(entry_quarter, submit_button);

    QImage logo = load_picture(asset("cvlogo.png"))
                      .scaled(100, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    cvlogo = QPixmap::fromImage(logo);
    // Shown at 35x35 while keeping all 100x100 pixels for screens that scale.
    cvlogo->setDevicePixelRatio(100.0 / 35.0);
    cvimg = new PictureLabel(app.get());
    cvimg->setObjectName("cvimg");
    cvimg->setPixmap(*cvlogo);
    cvimg->setAccessibleName(Words::logo_name());
    cvimg->setAccessibleDescription(Words::logo_description());
    QPalette logo_colours = cvimg->palette();
    logo_colours.setColor(QPalette::Window, Qt::white);
    cvimg->setPalette(logo_colours);
    cvimg->setAutoFillBackground(true);
    cvimg->adjustSize();
    cvimg->move(283, 125);

    status = new QLabel(frame);
    status->setObjectName("status");
    status->setAlignment(Qt::AlignCenter);
    status->setGeometry(15, 216, 300, 20);
    status->setAccessibleDescription(Words::status_description());
    // The card is white in light and dark mode alike: the entry's grey reads on it in both.
    QPalette status_colours = status->palette();
    status_colours.setColor(QPalette::WindowText, QColor("#696969"));
    status->setPalette(status_colours);

    // On the background under the card, left-aligned with the entry and Submit,
    // in a grey that reads on the pink in light and dark mode alike.
    stay_signed_in = new QCheckBox(Words::stay_signed_in(), label);
    stay_signed_in->setObjectName("stay_signed_in");
    stay_signed_in->setAccessibleName(Words::stay_signed_in());
    stay_signed_in->setAccessibleDescription(Words::stay_signed_in_description());
    stay_signed_in->setToolTip(Words::stay_signed_in_description());
    stay_signed_in->setCursor(Qt::PointingHandCursor);
    QPalette choice_colours = stay_signed_in->palette();
    choice_colours.setColor(QPalette::WindowText, QColor("#4A4A4A"));
    choice_colours.setColor(QPalette::Base, Qt::white);
    choice_colours.setColor(QPalette::Text, QColor("#4A4A4A"));
    stay_signed_in->setPalette(choice_colours);
    stay_signed_in->adjustSize();
    stay_signed_in->move(frame->x() + submit_button->x(), frame->y() + frame->height() + 10);
    QWidget::setTabOrder(submit_button, stay_signed_in);
}

void MainWindow::show_status(const QString& text) {
    status->setToolTip(text);
    // Read out whole by assistive technology, where the card shortens it.
    status->setAccessibleName(text);
    status->setText(status->fontMetrics().elidedText(text, Qt::ElideRight, status->width()));
}

void MainWindow::take_input(bool enabled) {
    entry_quarter->setEnabled(enabled);
    submit_button->setEnabled(enabled);
    // A run keeps the choice it started with.
    stay_signed_in->setEnabled(enabled);
    if (enabled) {
        // Disabled, the entry lost the keyboard; the next term is typed there.
        entry_quarter->setFocus();
    }
}

MainWindow::~MainWindow() = default;

}  // namespace tidewren
