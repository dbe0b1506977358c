// X11 and other freedesktop desktops: the colour key as a window shape, the
// light/dark preference from the XDG desktop portal, files opened by xdg-open.
#include "platform/desktop.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDesktopServices>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QProcess>
#include <QRegion>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <chrono>

namespace tidewren::platform {
namespace {

constexpr const char* portal_service = "org.freedesktop.portal.Desktop";
constexpr const char* portal_path = "/org/freedesktop/portal/desktop";
constexpr const char* portal_settings = "org.freedesktop.portal.Settings";
constexpr const char* appearance_group = "org.freedesktop.appearance";
constexpr const char* colour_scheme_key = "color-scheme";

// The part of `image` whose pixels are not exactly `key`, row by row.
QRegion region_without(const QImage& image, QRgb key) {
    QRegion region;
    bool keyed = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            while (x < image.width() &&
                   qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == key) {
                keyed = true;
                ++x;
            }
            const int start = x;
            while (x < image.width() &&
                   qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) != key) {
                ++x;
            }
            if (x > start) {
                region += QRect(start, y, x - start, 1);
            }
        }
    }
    // An empty region means "no mask" to Qt, which is right only when nothing is keyed.
    return keyed ? region : QRegion();
}

// X11 has no colour-key windows, so the window is shaped instead: whatever the
// window paints in the key colour is cut out of it. The shape follows what the
// window shows when it is shown and when its look changes.
class ColourKeyShape final : public QObject {
  public:
    ColourKeyShape(QWidget& window, QRgb key) : QObject(&window), window_(window), key_(key) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_) {
            switch (event->type()) {
                case QEvent::Show:
                case QEvent::Resize:
                case QEvent::StyleChange:
                case QEvent::PaletteChange:
                    schedule();
                    break;
                default:
                    break;
            }
        }
        return false;
    }

  private:
    // Several of these events come together; the window is painted once for all
    // of them, after they are handled, and never from inside one.
    void schedule() {
        if (!pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] { reshape(); });
        }
    }

    void reshape() {
        pending_ = false;
        if (!window_.isVisible()) {
            return;
        }
        QImage image = window_.grab().toImage();
        // The mask is in the window's own units, the picture in device pixels.
        if (image.size() != window_.size()) {
            image = image.scaled(window_.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
        const QRegion shape = region_without(image.convertToFormat(QImage::Format_RGB32), key_);
        if (shape.isEmpty()) {
            window_.clearMask();
        } else {
            window_.setMask(shape);
        }
    }

    QWidget& window_;
    QRgb key_;
    bool pending_ = false;
};

// Receives the portal's SettingChanged signal; D-Bus delivers signals to slots only.
class PortalWatcher final : public QObject {
    Q_OBJECT

  public:
    PortalWatcher(std::function<void()> changed, QObject* parent)
        : QObject(parent), changed_(std::move(changed)) {}

  public slots:
    void setting_changed(const QString& group, const QString& key, const QDBusVariant&) {
        if (group == appearance_group && key == colour_scheme_key) {
            changed_();
        }
    }

  private:
    std::function<void()> changed_;
};

}  // namespace

void apply_colour_key(QWidget& window, unsigned rgb) {
    new ColourKeyShape(window, qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb)));
}

bool prefers_dark_appearance() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return false;
    }
    QDBusMessage read =
        QDBusMessage::createMethodCall(portal_service, portal_path, portal_settings, "Read");
    read << QString(appearance_group) << QString(colour_scheme_key);
    // Start-up waits for this answer, so a portal that hangs must not hold it up long.
    const QDBusMessage reply = bus.call(read, QDBus::Block, 1000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return false;
    }
    // Read wraps the setting's variant in one more variant.
    QVariant value = reply.arguments().constFirst();
    while (value.userType() == qMetaTypeId<QDBusVariant>()) {
        value = value.value<QDBusVariant>().variant();
    }
    // 0: no preference, 1: prefer dark, 2: prefer light.
    return value.toUInt() == 1;
}

void watch_appearance(std::function<void()> changed) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        return;
    }
    auto* watcher = new PortalWatcher(std::move(changed), QCoreApplication::instance());
    bus.connect(portal_service, portal_path, portal_settings, "SettingChanged", watcher,
                SLOT(setting_changed(QString, QString, QDBusVariant)));
}

void open_in_program(const QUrl& file, std::function<void()> no_program) {
    // Qt starts xdg-open and counts that as success, whatever xdg-open then
    // finds: on a desktop without a program for the file it ends with a failure
    // ("no method available") and nothing shows. So it is run here and its end
    // heard. Where xdg-open runs the program itself (desktops it does not know),
    // it ends only with that program: a failure after a few seconds is the
    // program's own and not reported.
    constexpr std::chrono::seconds reported_within{10};
    const auto started = std::chrono::steady_clock::now();
    auto* opener = new QProcess(QCoreApplication::instance());
    QObject::connect(
        opener, &QProcess::finished, opener,
        [opener, started, reported_within, no_program](int code, QProcess::ExitStatus status) {
            const bool failed = status != QProcess::NormalExit || code != 0;
            if (failed && std::chrono::steady_clock::now() - started < reported_within) {
                no_program();
            }
            opener->deleteLater();
        });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, file, no_program](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart) {
                             return;  // finished follows
                         }
                         // No xdg-open: whatever Qt has instead.
                         opener->deleteLater();
                         if (!QDesktopServices::openUrl(file)) {
                             no_program();
                         }
                     });
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    opener->start("xdg-open", {file.toLocalFile()});
}

void show_taskbar_progress(QWidget& /*window*/, int /*done*/, int /*total*/) {
    // Desktops here have no common progress on a window's taskbar entry.
}

}  // namespace tidewren::platform

#include "desktop_posix.moc"
