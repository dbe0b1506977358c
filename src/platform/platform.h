// The few pieces of the front end that differ by operating system.
#pragma once

class QWidget;

namespace tidewren::platform {

// Makes the window's pixels of exactly this colour show the desktop behind it.
void apply_colour_key(QWidget& window, unsigned rgb);

}  // namespace tidewren::platform
