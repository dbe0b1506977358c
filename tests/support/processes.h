// The processes of one test's runs, told apart by the HOME their environment holds.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/read_file.h"

namespace tidewren::test {

// Live processes (zombies are ended) whose environment has HOME=`home`, each as
// "pid: command line"; ChromeDriver, Chrome and the program inherit it. The
// process `except` (a site the tests share, say) is left out.
inline std::vector<std::string> processes_with_home(const std::string& home, pid_t except = 0) {
    namespace fs = std::filesystem;
    std::vector<std::string> found;
    const std::string marker = "HOME=" + home;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string pid = entry.path().filename();
        if (pid.find_first_not_of("0123456789") != std::string::npos ||
            pid == std::to_string(::getpid()) || pid == std::to_string(except)) {
            continue;
        }
        std::istringstream variables(read_file(entry.path() / "environ"));
        std::string variable;
        while (std::getline(variables, variable, '\0')) {
            if (variable == marker) {
                const std::string stat = read_file(entry.path() / "stat");
                const auto state = stat.rfind(')');
                if (state == std::string::npos || state + 2 >= stat.size() ||
                    stat[state + 2] != 'Z') {
                    std::string command = read_file(entry.path() / "cmdline");
                    std::replace(command.begin(), command.end(), '\0', ' ');
                    found.push_back(pid + ": " + command.substr(0, 120));
                }
                break;
            }
        }
    }
    return found;
}

// The ids of the live processes whose parent is `parent`.
inline std::vector<long long> children_of(long long parent) {
    namespace fs = std::filesystem;
    std::vector<long long> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        const std::string pid = entry.path().filename();
        if (pid.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const std::string stat = read_file(entry.path() / "stat");
        const auto name_end = stat.rfind(')');
        if (name_end == std::string::npos) {
            continue;
        }
        std::istringstream rest(stat.substr(name_end + 1));
        std::string state;
        long long ppid = 0;
        if (rest >> state >> ppid && ppid == parent && state != "Z") {
            found.push_back(std::stoll(pid));
        }
    }
    return found;
}

// What a shell command prints on its standard output.
inline std::string run_command(const std::string& command) {
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            output += buffer;
        }
        ::pclose(pipe);
    }
    return output;
}

}  // namespace tidewren::test
