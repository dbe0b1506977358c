// Opening files on POSIX systems: paths are bytes, taken as they are.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/files.h"

namespace tidewren::platform {

namespace {

std::FILE* stream_of(int fd) {
    if (fd < 0) {
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        const int cause = errno;
        ::close(fd);
        errno = cause;
    }
    return file;
}

}  // namespace

std::FILE* create_new_file(const std::filesystem::path& path) {
    return stream_of(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
}

std::FILE* open_existing_file(const std::filesystem::path& path) {
    return stream_of(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
}

bool empty_file(std::FILE* file) {
    return ::ftruncate(::fileno(file), 0) == 0;
}

std::error_code check_can_create_in(const std::filesystem::path& folder) {
    // What the system would allow this user, root included, and a read-only disk.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return {errno, std::generic_category()};
    }
    return {};
}

std::error_code check_can_write(const std::filesystem::path& file) {
    if (::access(file.c_str(), W_OK) != 0) {
        return {errno, std::generic_category()};
    }
    return {};
}

}  // namespace tidewren::platform
