// Opening files on POSIX systems: paths are bytes, taken as they are.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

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
    return stream_of(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC));
}

bool empty_file(std::FILE* file) {
    return ::ftruncate(::fileno(file), 0) == 0;
}

bool is_link(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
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

void FolderLock::release() noexcept {
    if (!held()) {
        return;
    }
    // Removed while still locked: a run that waits on this file finds it gone
    // once it gets the lock, and locks a new one instead.
    if (!file_.empty()) {
        ::unlink(file_.c_str());
    }
    ::close(static_cast<int>(handle_));
    handle_ = no_handle;
    file_.clear();
}

std::error_code FolderLock::try_lock(const std::filesystem::path& folder) {
    release();
    std::filesystem::path file = folder / lock_file_name;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        // Another user's lock file, or a folder that takes no new file: a lock
        // file there is locked as well read-only, and else the folder itself.
        fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            file.clear();
            fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        }
    }
    if (fd < 0) {
        return {errno, std::generic_category()};
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        ::close(fd);
        if (cause == EWOULDBLOCK) {
            return std::make_error_code(std::errc::resource_unavailable_try_again);
        }
        return {cause, std::generic_category()};
    }
    // The run before may have removed the file between its opening here and the
    // lock: that lock guards nothing, and the next look makes a new file.
    struct stat locked {};
    struct stat named {};
    if (!file.empty() && (::fstat(fd, &locked) != 0 || ::lstat(file.c_str(), &named) != 0 ||
                          locked.st_dev != named.st_dev || locked.st_ino != named.st_ino)) {
        ::close(fd);
        return std::make_error_code(std::errc::resource_unavailable_try_again);
    }
    handle_ = fd;
    file_ = std::move(file);
    return {};
}

}  // namespace tidewren::platform
