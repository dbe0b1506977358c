// The window's side of the operating system: the colour key and the desktop's
// light/dark preference.
#pragma once

#include <functional>
#include <system_error>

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

}  // namespace tidewren::platform
