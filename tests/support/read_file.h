// Reading a whole file in tests: outputs, downloads, /proc entries.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tidewren::test {

// The file's bytes as they are; empty when it cannot be read. (Through rdbuf:
// GCC 12 at -O3 for Windows sees a null pointer in istreambuf_iterator's
// inlined reads that is not there, and warnings are errors.)
inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace tidewren::test
