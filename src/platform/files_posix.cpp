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

}  // namespace tidewren::platform
