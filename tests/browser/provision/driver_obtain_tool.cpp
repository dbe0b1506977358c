// One program finding or downloading a driver, for tests that race several.
//
// Usage: driver_obtain_tool BASE_ADDRESS CA_PEM
// Looks on PATH only, downloads from BASE_ADDRESS over HTTPS trusting CA_PEM,
// prints the driver's path; on failure prints the message to stderr, exits 1.
// Last on stderr it says its own peak memory, without the programs it ran.
#include <fstream>
#include <iostream>
#include <string>

#include <QtCore/QCoreApplication>

#include "browser.h"
#include "driver_lookup.h"
#include "fakes/driver_downloads.h"

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: driver_obtain_tool BASE_ADDRESS CA_PEM\n";
        return 2;
    }
    int status = 0;
    try {
        tidewren::fake::trust_for_this_process(argv[2]);
        std::cout << tidewren::chrome::find_or_obtain_chromedriver(
                         {}, {std::vector<std::string>{}, argv[1]})
                  << std::endl;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        status = 1;
    }
    // VmHWM, not getrusage: a resource count survives exec and would be the parent's.
    std::ifstream status_file("/proc/self/status");
    for (std::string line; std::getline(status_file, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            std::cerr << "peak memory: " << std::stol(line.substr(6)) << " kB\n";
        }
    }
    return status;
}
