// Chrome, ChromeDriver and Tidewren's driver cache on Windows.
#include <windows.h>

#include "chrome_install.h"

#include <vector>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QSysInfo>

#include "sentences.h"

namespace tidewren::chrome {

namespace {

// Chrome writes the version it runs as under BLBeacon, per user and for a
// system-wide install; Chrome's own updater reads it from there too.
std::optional<Version> registry_version(HKEY root, DWORD view) {
    // RegGetValueW takes and returns the size in bytes, not characters, hence sizeof. A value too
    // long for the buffer makes the call fail, which reads as no version.
    wchar_t text[64] = {};
    DWORD size = sizeof text;
    // `view` is added to the flags to choose the 64-bit or 32-bit side of the registry.
    // RegGetValueW ends a REG_SZ with a null itself, which fromWCharArray needs to find the end.
    if (RegGetValueW(root, L"Software\\Google\\Chrome\\BLBeacon", L"version", RRF_RT_REG_SZ | view,
                     nullptr, text, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return parse_version(QString::fromWCharArray(text).toStdString());
}

// Reads the version from the program file's own resources, without starting it. Each step can fail
// for a file that has none, and each failure gives nothing.
std::optional<Version> file_version(const QString& program) {
    const std::wstring path = QDir::toNativeSeparators(program).toStdWString();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (size == 0) {
        return std::nullopt;
    }
    std::vector<unsigned char> data(size);
    if (!GetFileVersionInfoW(path.c_str(), 0, size, data.data())) {
        return std::nullopt;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixed_size = 0;
    // The backslash asks for the root block, the fixed numeric version. `fixed` is set to point
    // into `data`, so it is valid only while that vector lives and is not resized.
    if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixed_size) ||
        fixed == nullptr || fixed_size < sizeof(VS_FIXEDFILEINFO)) {
        return std::nullopt;
    }
    // Four 16-bit parts are packed into two 32-bit words, high half first. Version 120.0.6099.109
    // is stored as 0x00780000 and 0x17D3006D: 0x78 is 120, 0x17D3 is 6099 and 0x6D is 109.
    return Version{{static_cast<int>(HIWORD(fixed->dwFileVersionMS)),
                    static_cast<int>(LOWORD(fixed->dwFileVersionMS)),
                    static_cast<int>(HIWORD(fixed->dwFileVersionLS)),
                    static_cast<int>(LOWORD(fixed->dwFileVersionLS))}};
}

std::vector<QString> install_folders() {
    std::vector<QString> folders;
    for (const char* variable : {"ProgramFiles", "ProgramFiles(x86)", "LOCALAPPDATA"}) {
        // An unset variable is skipped; an empty base would turn the paths built on it into ones
        // at the root of the current drive.
        const QString base = qEnvironmentVariable(variable);
        if (!base.isEmpty()) {
            folders.push_back(QDir::fromNativeSeparators(base));
        }
    }
    return folders;
}

}  // namespace

// Fills `version` and leaves `version_program` empty, so found() depends here on a version having
// been read. A given `binary` is the only one looked at; otherwise the registry is asked before
// the disk.
InstalledChrome installed_chrome(const QString& binary) {
    // chrome.exe --version prints nothing on Windows; it may even open a window.
    if (!binary.isEmpty()) {
        return QFileInfo(binary).isFile() ? InstalledChrome{file_version(binary), {}}
                                          : InstalledChrome{};
    }
    // The user's own install comes first, then the system-wide one in the 64-bit view, then in the
    // 32-bit view; the first that gives a version wins.
    for (const auto& [root, view] : {std::pair{HKEY_CURRENT_USER, DWORD{0}},
                                     std::pair{HKEY_LOCAL_MACHINE, DWORD{RRF_SUBKEY_WOW6464KEY}},
                                     std::pair{HKEY_LOCAL_MACHINE, DWORD{RRF_SUBKEY_WOW6432KEY}}}) {
        if (auto version = registry_version(root, view)) {
            return {version, {}};
        }
    }
    // For a Chrome the registry does not record: the first chrome.exe found in the usual folders
    // ends the search.
    for (const QString& folder : install_folders()) {
        const QString chrome = folder + "/Google/Chrome/Application/chrome.exe";
        if (QFileInfo(chrome).isFile()) {
            return {file_version(chrome), {}};
        }
    }
    return {};
}

Said install_chrome_advice() {
    return sentences::install_google_chrome;
}

Said same_major_advice() {
    return Said(sentences::put_driver_of_chrome_on_path, {driver_file_name().toStdString()});
}

QString driver_file_name() {
    return "chromedriver.exe";
}

// Candidates only: nothing here checks that the files exist. For each install folder, the place
// beside chrome.exe comes before a ChromeDriver folder.
std::vector<QString> usual_driver_places() {
    std::vector<QString> places;
    for (const QString& folder : install_folders()) {
        places.push_back(folder + "/Google/Chrome/Application/chromedriver.exe");
        places.push_back(folder + "/ChromeDriver/chromedriver.exe");
    }
    places.push_back("C:/chromedriver/chromedriver.exe");
    return places;
}

std::string download_platform() {
    // The system's architecture, not this program's: a 64-bit Windows takes the
    // 64-bit driver, and Windows on Arm runs it emulated.
    const QString cpu = QSysInfo::currentCpuArchitecture();
    // Everything that is neither x86_64 nor arm64 gets the 32-bit driver, so unlike the POSIX
    // version this is never empty.
    return cpu == "x86_64" || cpu == "arm64" ? "win64" : "win32";
}

QString driver_cache_folder() {
    // Turned to forward slashes, Qt's own form, so that the part added below does not make a path
    // of mixed separators.
    QString base = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
    if (base.isEmpty()) {
        // Qt's name for the same folder (AppData\Local), from the shell.
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    }
    return base + "/Tidewren/chromedriver";
}

// With an empty hint throw_session_error says only that Chrome did not start, with no reason.
Said chrome_start_hint(const std::string& /*temp_folder*/) {
    return {};
}

std::string temp_base() {
    return QDir::tempPath().toStdString();
}

bool needs_no_sandbox() {
    return false;
}

}  // namespace tidewren::chrome
