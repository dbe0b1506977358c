// What a kept Chrome profile needs of the system: where it lives, who may read
// it, and whether a Chrome holds it. One file per system.
#pragma once

#include <string>
#include <system_error>

#include <QtCore/QString>

namespace tidewren::chrome {

// The folder of Tidewren's kept profiles, in the student's application data:
// %LOCALAPPDATA%\Tidewren\profiles, or $XDG_DATA_HOME/tidewren/profiles
// (~/.local/share by default).
QString profiles_folder();

// Makes `folder` the student's alone: mode 0700 on Linux. On Windows a folder
// under the user's AppData is theirs already. The system's error, if any.
std::error_code make_private(const std::string& folder);

// Whether a running Chrome holds the profile in `folder`, by Chrome's own lock
// there. A lock left by a Chrome that has gone is removed, so that it blocks
// no later start.
bool chrome_holds(const std::string& folder);

}  // namespace tidewren::chrome
