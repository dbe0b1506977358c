// One program finding or downloading a driver, for tests that race several.
//
// Usage: driver_obtain_tool BASE_ADDRESS CA_PEM
// Looks on PATH only, downloads from BASE_ADDRESS over HTTPS trusting CA_PEM,
// prints the driver's path; on failure prints the message to stderr, exits 1.
#include <iostream>

#include <QtCore/QCoreApplication>

#include "browser.h"
#include "fakes/driver_downloads.h"
#include "webdriver/driver_lookup.h"

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: driver_obtain_tool BASE_ADDRESS CA_PEM\n";
        return 2;
    }
    try {
        tidewren::fake::trust_for_this_process(argv[2]);
        std::cout << tidewren::webdriver::find_or_obtain_chromedriver(
                         {}, {std::vector<std::string>{}, argv[1]})
                  << std::endl;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
