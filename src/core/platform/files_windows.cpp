// Opening files on Windows: through the wide-character calls, since the narrow
// ones read a path in the ANSI code page and cannot name every folder.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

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

}  // namespace

std::FILE* create_new_file(const std::filesystem::path& path) {
    return stream_of(::_wopen(path.c_str(),
                              _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                              _S_IREAD | _S_IWRITE));
}

std::FILE* open_existing_file(const std::filesystem::path& path) {
    return stream_of(::_wopen(path.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT));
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

}  // namespace tidewren::platform
