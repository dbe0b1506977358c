// The window's side of the operating system: the colour key and the desktop's
// light/dark preference.
#pragma once

#include <functional>
#include <system_error>

class QWidget;

namespace tidewren::platform {

// Call first in main, before any thread starts: a thread that ends must run the
// destructors of its thread_local variables while they still exist. Under
// MinGW's runtime that holds only if the list of those destructors was set up
// before the first such variable was; otherwise a thread that ran Qt's regular
// expressions, as the driver lookup does, could crash the program as it ended.
void prepare_thread_ends();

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
