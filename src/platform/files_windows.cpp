// Opening files on Windows: through the wide-character calls, since the narrow
// ones read a path in the ANSI code page and cannot name every folder.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>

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

bool empty_file(std::FILE* file) {
    const errno_t error = ::_chsize_s(::_fileno(file), 0);
    if (error != 0) {
        errno = error;
        return false;
    }
    return true;
}

}  // namespace tidewren::platform
