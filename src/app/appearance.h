// Appearance mode "System": light or dark colours, as the desktop asks for them.
#pragma once

namespace tidewren {

// Follows the desktop's light/dark preference now and whenever it changes. Call
// after the application object exists and before the window is made.
void set_appearance_mode_system();

}  // namespace tidewren
