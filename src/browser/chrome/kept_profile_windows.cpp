// Windows: the kept profiles under %LOCALAPPDATA%, and Chrome's "lockfile",
// which a running Chrome keeps open so that nobody may delete it.
#include "kept_profile_system.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>

namespace tidewren::chrome {

QString profiles_folder() {
    QString base = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
    if (base.isEmpty()) {
        // Qt's name for the same folder (AppData\Local), from the shell.
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    }
    return base + "/Tidewren/profiles";
}

std::error_code make_private(const std::string& /*folder*/) {
    return {};
}

bool chrome_holds(const std::string& folder) {
    QFile lock(QString::fromStdString(folder) + "/lockfile");
    // Left by a Chrome that has gone, it goes; held, it stays.
    return lock.exists() && !lock.remove();
}

}  // namespace tidewren::chrome
