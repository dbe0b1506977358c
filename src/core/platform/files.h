// Opening files by paths in any language: wide characters on Windows, bytes elsewhere.
#pragma once

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace tidewren::platform {

// Each returns nullptr and sets errno when it fails.

// A new file for writing; fails with EEXIST when the name is taken, whatever the
// C runtime makes of fopen's "x".
std::FILE* create_new_file(const std::filesystem::path& path);
// An existing file for writing, neither created nor emptied by the opening.
std::FILE* open_existing_file(const std::filesystem::path& path);
// Empties an open file; false and errno when it cannot.
bool empty_file(std::FILE* file);

// The error that making a new file in `folder` would meet, or none. Leaves
// nothing behind.
std::error_code check_can_create_in(const std::filesystem::path& folder);
// The error that opening the existing `file` for writing would meet, or none.
std::error_code check_can_write(const std::filesystem::path& file);

}  // namespace tidewren::platform
