// The few things test code needs that POSIX and Windows spell differently.
#pragma once

#include <ctime>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace tidewren::test {

inline std::tm local_time(std::time_t when) {
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &when);
#else
    localtime_r(&when, &local);
#endif
    return local;
}

// A new, empty folder named `prefix` plus a random part, in the temporary folder.
inline std::filesystem::path make_temporary_folder(const std::string& prefix) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        const auto folder = std::filesystem::temp_directory_path() /
                            (prefix + std::to_string(random() % 1000000000));
        if (std::filesystem::create_directory(folder)) {
            return folder;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

}  // namespace tidewren::test
