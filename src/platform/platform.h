// The few pieces of the front end that differ by operating system.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>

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

// ---- Files, by paths in any language (wide characters on Windows) ----
// Each returns nullptr and sets errno when it fails.

// A new file for writing; fails with EEXIST when the name is taken, whatever the
// C runtime makes of fopen's "x".
std::FILE* create_new_file(const std::filesystem::path& path);
// An existing file for writing, neither created nor emptied by the opening.
std::FILE* open_existing_file(const std::filesystem::path& path);
// Empties an open file; false and errno when it cannot.
bool empty_file(std::FILE* file);

}  // namespace tidewren::platform
