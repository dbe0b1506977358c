// Windows: the colour key as a layered window, the light/dark preference from
// the personalisation settings, a run's progress on the taskbar button, files
// opened by the shell.
#include "platform/desktop.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <shobjidl.h>

#include <cwchar>
#include <memory>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QtGlobal>

namespace tidewren::platform {
namespace {

// COLORREF is 0x00BBGGRR.
COLORREF colour_ref(unsigned rgb) {
    return static_cast<COLORREF>(((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16));
}

void make_colour_keyed(QWidget& window, COLORREF key) {
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    if ((style & WS_EX_LAYERED) == 0) {
        SetWindowLongPtrW(hwnd, GWL_EXSTYLE, style | WS_EX_LAYERED);
    }
    // Alpha 255: only the key colour is see-through, everything else stays opaque.
    if (!SetLayeredWindowAttributes(hwnd, key, 255, LWA_COLORKEY)) {
        qWarning("tidewren: the window's transparent colour could not be set (error %lu)",
                 GetLastError());
    }
}

// Qt replaces the native window now and then (moving to a screen with another
// scale, for one); the new one needs the colour key again.
class ColourKeyKeeper final : public QObject {
  public:
    ColourKeyKeeper(QWidget& window, COLORREF key) : QObject(&window), window_(window), key_(key) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WinIdChange &&
            window_.internalWinId() != 0) {
            make_colour_keyed(window_, key_);
        }
        return false;
    }

  private:
    QWidget& window_;
    COLORREF key_;
};

// Windows tells every top-level window of a changed light/dark setting with
// WM_SETTINGCHANGE and the text "ImmersiveColorSet".
class ColourSetWatcher final : public QAbstractNativeEventFilter {
  public:
    explicit ColourSetWatcher(std::function<void()> changed) : changed_(std::move(changed)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "windows_generic_MSG") {
            return false;
        }
        const auto* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
            std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"ImmersiveColorSet") == 0) {
            // Changing the palette from inside native event dispatch is not safe;
            // the change runs once the message has been handled.
            QTimer::singleShot(0, QCoreApplication::instance(), changed_);
        }
        return false;
    }

  private:
    std::function<void()> changed_;
};

}  // namespace

void apply_colour_key(QWidget& window, unsigned rgb) {
    // On the offscreen and minimal platforms a window id is a counter, not an HWND.
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
        return;
    }
    const COLORREF key = colour_ref(rgb);
    make_colour_keyed(window, key);
    new ColourKeyKeeper(window, key);
}

bool prefers_dark_appearance() {
    const QSettings personalize(
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
        QSettings::NativeFormat);
    // Windows before 10 has no such value, and is light.
    return personalize.value("AppsUseLightTheme", 1).toInt() == 0;
}

void watch_appearance(std::function<void()> changed) {
    // Lives as long as the process; the application drops its filters when it ends.
    static std::unique_ptr<ColourSetWatcher> watcher;
    if (watcher) {
        QCoreApplication::instance()->removeNativeEventFilter(watcher.get());
    }
    watcher = std::make_unique<ColourSetWatcher>(std::move(changed));
    QCoreApplication::instance()->installNativeEventFilter(watcher.get());
}

void show_taskbar_progress(QWidget& window, int done, int total) {
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
        return;
    }
    // Made once on the window's thread, where Qt has set up COM; kept for the
    // program's life, as the system's own taskbar is.
    static ITaskbarList3* taskbar = [] {
        ITaskbarList3* list = nullptr;
        if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_ITaskbarList3, reinterpret_cast<void**>(&list))) ||
            FAILED(list->HrInit())) {
            if (list != nullptr) {
                list->Release();
            }
            return static_cast<ITaskbarList3*>(nullptr);
        }
        return list;
    }();
    if (taskbar == nullptr) {
        return;  // no taskbar (a server core), nothing to show
    }
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    if (total <= 0) {
        taskbar->SetProgressState(hwnd, TBPF_NOPROGRESS);
        return;
    }
    taskbar->SetProgressState(hwnd, TBPF_NORMAL);
    taskbar->SetProgressValue(hwnd, static_cast<ULONGLONG>(done), static_cast<ULONGLONG>(total));
}

void open_in_program(const QUrl& file, std::function<void()> no_program) {
    // The shell reports a file type without a program as a failure.
    if (!QDesktopServices::openUrl(file)) {
        no_program();
    }
}

}  // namespace tidewren::platform
