// Appearance mode "System": Qt 6.4 has no dark mode of its own to switch on, so
// a dark palette is put in force while the desktop prefers dark colours.
#include "appearance.h"

#include <optional>

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include "platform/desktop.h"

namespace tidewren {
namespace {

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

// The application's light or dark colours, as the desktop asks for them; a
// child of the application, so that it lives as long as the colours it set.
class SystemAppearance final : public QObject {
  public:
    explicit SystemAppearance(QCoreApplication* application)
        : QObject(application),
          platform_{QApplication::style()->name(), QApplication::palette(),
                    is_dark(QApplication::palette())} {
        setObjectName(name);
        application->installEventFilter(this);
        follow();
    }

    // Its object name, by which the application's child is found (a class
    // without Q_OBJECT cannot be told by its type).
    static constexpr const char* name = "tidewren_system_appearance";

    // Light or dark, as the desktop says now. A platform whose own palette is
    // already dark is followed as it is.
    void follow() {
        const bool dark = platform_.dark || platform::prefers_dark_appearance();
        if (dark_in_force_ == dark) {
            return;
        }
        const bool first = !dark_in_force_.has_value();
        dark_in_force_ = dark;
        if (dark && !platform_.dark) {
            // The native styles of Windows and macOS ignore a dark palette; Fusion honours it.
            QApplication::setStyle(QStyleFactory::create("Fusion"));
            QApplication::setPalette(dark_palette());
        } else if (!first) {
            QApplication::setStyle(platform_.style);
            QApplication::setPalette(platform_.palette);
        }
    }

  protected:
    // Qt reports a changed desktop theme as ThemeChange to every window. Only that
    // is followed: a palette change is also what this program's own switch causes.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ThemeChange && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                follow();
            });
        }
        return false;
    }

  private:
    // What the platform set up before this program changed anything.
    struct PlatformLook {
        QString style;
        QPalette palette;
        bool dark = false;
    };
    const PlatformLook platform_;
    std::optional<bool> dark_in_force_;
    bool pending_ = false;
};

}  // namespace

void set_appearance_mode_system() {
    auto* application = QCoreApplication::instance();
    if (auto* appearance =
            application->findChild<QObject*>(SystemAppearance::name, Qt::FindDirectChildrenOnly)) {
        static_cast<SystemAppearance*>(appearance)->follow();
        return;
    }
    QPointer<SystemAppearance> appearance = new SystemAppearance(application);
    platform::watch_appearance([appearance] {
        if (SystemAppearance* const live = appearance.data()) {
            live->follow();
        }
    });
}

}  // namespace tidewren
