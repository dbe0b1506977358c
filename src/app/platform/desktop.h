// The window's side of the operating system: the colour key, the desktop's
// light/dark preference, and opening a file in the program the system has for it.
#pragma once

#include <functional>
#include <system_error>

class QUrl;
class QWidget;

namespace tidewren::platform {

// Makes the window's pixels of exactly this colour (0xRRGGBB) show the desktop
// behind it. Call once, before the window is first shown.
void apply_colour_key(QWidget& window, unsigned rgb);

// Whether the desktop asks applications for dark colours; false when it cannot tell.
bool prefers_dark_appearance();

// Calls `changed` on the GUI thread whenever the desktop's light/dark preference
// may have changed, where the desktop reports that. Call once, after the
// application object exists.
void watch_appearance(std::function<void()> changed);

// Shows a run's progress on the window's taskbar button, where the system has
// one (Windows); `total` 0 takes it away.
void show_taskbar_progress(QWidget& window, int done, int total);

// Opens the local `file` in the program the system has for its kind, and calls
// `no_program` on the GUI thread, at once or a moment later, when the system
// has none or it did not open the file.
void open_in_program(const QUrl& file, std::function<void()> no_program);

}  // namespace tidewren::platform
