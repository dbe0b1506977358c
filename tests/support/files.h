// Reading a whole file in tests: outputs, downloads, /proc entries.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tidewren::test {

// The file's bytes as they are; empty when it cannot be read.
inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tidewren::test
