// Opening files on Windows: through the wide-character calls, since the narrow
// ones read a path in the ANSI code page and cannot name every folder.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <random>
#include <string>

#include "platform/files.h"

namespace tidewren::platform {

namespace {

std::FILE* stream_of(int fd) {
    if (fd < 0) {
        return nullptr;
    }
    std::FILE* file = ::_fdopen(fd, "wb");
    if (file == nullptr) {
        const int cause = errno;
        ::_close(fd);
        errno = cause;
    }
    return file;
}

// The C runtime's error number for a Windows error, as the runtime's own calls set it.
int errno_of(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
            return EACCES;
        case ERROR_WRITE_PROTECT:
            return EROFS;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        default:
            return EIO;
    }
}

// Whether anything has the name `path`, a file being deleted included.
bool name_taken(const std::filesystem::path& path) {
    if (::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return true;
    }
    const DWORD error = ::GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

HANDLE handle_of(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

std::FILE* create_new_file(const std::filesystem::path& path) {
    return stream_of(::_wopen(path.c_str(),
                              _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                              _S_IREAD | _S_IWRITE));
}

std::FILE* open_existing_file(const std::filesystem::path& path) {
    // The link itself is opened, not what it leads to, so that it is found out.
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        errno = errno_of(::GetLastError());
        return nullptr;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    int cause = 0;
    if (!::GetFileInformationByHandle(file, &information)) {
        cause = errno_of(::GetLastError());
    } else if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        cause = ELOOP;
    }
    if (cause != 0) {
        ::CloseHandle(file);
        errno = cause;
        return nullptr;
    }
    const int fd = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(file), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(file);
        return nullptr;
    }
    return stream_of(fd);
}

bool is_link(const std::filesystem::path& path) {
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

std::error_code check_can_create_in(const std::filesystem::path& folder) {
    // Folder permissions are access lists that only a real attempt reads right:
    // a file that the system deletes as it is closed.
    std::random_device seed;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const auto probe =
            folder / (L".assignments.csv.check-" + std::to_wstring(seed()) + L".tmp");
        const int fd =
            ::_wopen(probe.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_TEMPORARY | _O_NOINHERIT,
                     _S_IREAD | _S_IWRITE);
        if (fd >= 0) {
            ::_close(fd);
            return {};
        }
        if (errno != EEXIST) {
            return {errno, std::generic_category()};
        }
    }
    return {EEXIST, std::generic_category()};
}

std::error_code check_can_write(const std::filesystem::path& file) {
    if (::_waccess(file.c_str(), 2) != 0) {
        return {errno, std::generic_category()};
    }
    return {};
}

bool empty_file(std::FILE* file) {
    const errno_t error = ::_chsize_s(::_fileno(file), 0);
    if (error != 0) {
        errno = error;
        return false;
    }
    return true;
}

void FolderLock::release() noexcept {
    if (!held()) {
        return;
    }
    // The file was opened to be deleted as it is closed.
    ::CloseHandle(handle_of(handle_));
    handle_ = no_handle;
    file_.clear();
}

std::error_code FolderLock::try_lock(const std::filesystem::path& folder) {
    release();
    const std::filesystem::path file = folder / lock_file_name;
    // Shared with no one: a second run's opening fails until this handle is
    // closed, which deletes the file, also when the program ends abruptly.
    HANDLE lock =
        ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                      FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (lock == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // Denied is also what a file being deleted answers: the run before has
        // just closed it. Only where there is no file at all is it the folder.
        const bool held_elsewhere =
            error == ERROR_SHARING_VIOLATION || (error == ERROR_ACCESS_DENIED && name_taken(file));
        if (held_elsewhere) {
            return std::make_error_code(std::errc::resource_unavailable_try_again);
        }
        return {errno_of(error), std::generic_category()};
    }
    handle_ = reinterpret_cast<std::intptr_t>(lock);
    file_ = file;
    return {};
}

}  // namespace tidewren::platform
