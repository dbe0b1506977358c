// Linux and other X11/Wayland desktops.
#include "platform/platform.h"

namespace tidewren::platform {

void apply_colour_key(QWidget&, unsigned) {}

}  // namespace tidewren::platform
