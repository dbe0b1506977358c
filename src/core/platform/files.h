// Opening files by paths in any language: wide characters on Windows, bytes elsewhere.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace tidewren::platform {

// Each returns nullptr and sets errno when it fails.

// A new file for writing; fails with EEXIST when the name is taken, whatever the
// C runtime makes of fopen's "x".
std::FILE* create_new_file(const std::filesystem::path& path);
// An existing file for writing, neither created nor emptied by the opening. A
// link in its place is not followed: ELOOP.
std::FILE* open_existing_file(const std::filesystem::path& path);
// Empties an open file; false and errno when it cannot.
bool empty_file(std::FILE* file);

// Whether `path` is a link to somewhere else (a symbolic link; on Windows any
// reparse point), which writing in place would write through.
bool is_link(const std::filesystem::path& path);

// The error that making a new file in `folder` would meet, or none. Leaves
// nothing behind.
std::error_code check_can_create_in(const std::filesystem::path& folder);
// The error that opening the existing `file` for writing would meet, or none.
std::error_code check_can_write(const std::filesystem::path& file);

// The name of the file that runs lock while they write into its folder.
inline constexpr const char* lock_file_name = ".assignments.lock";

// The lock that one run holds on a folder while it writes its files there, so
// that two runs never leave the files of both. Advisory: it keeps out other
// runs, nothing else. Released, and its file removed, when destroyed.
class FolderLock {
  public:
    FolderLock() = default;
    FolderLock(FolderLock&& other) noexcept
        : handle_(std::exchange(other.handle_, no_handle)), file_(std::move(other.file_)) {}
    FolderLock& operator=(FolderLock&& other) noexcept {
        if (this != &other) {
            release();
            handle_ = std::exchange(other.handle_, no_handle);
            file_ = std::move(other.file_);
        }
        return *this;
    }
    ~FolderLock() { release(); }

    // Takes the lock of `folder` if no one holds it: none then. Another holder:
    // resource_unavailable_try_again. Any other error: the folder cannot be
    // locked (it takes no lock file, or its disk has no locks).
    std::error_code try_lock(const std::filesystem::path& folder);
    bool held() const noexcept { return handle_ != no_handle; }
    void release() noexcept;

  private:
    static constexpr std::intptr_t no_handle = -1;
    std::intptr_t handle_ = no_handle;  // a file descriptor; on Windows a HANDLE
    std::filesystem::path file_;        // the lock file; empty when the folder itself is locked
};

}  // namespace tidewren::platform
