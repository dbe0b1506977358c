// A stand-in for the program in the process-guard tests. "guard <folder>" starts a
// child the way the driver is started, prints the child's id and waits to be
// killed; "sleep [tag]" is that child, which only waits (the tag only names it
// in its command line, for a test to find it by).
#include <chrono>
#include <cstring>
#include <iostream>
#include <thread>

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>

#include "driver_process.h"

int main(int argc, char** argv) {
    using namespace std::chrono_literals;
    QCoreApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "guard") == 0) {
        tidewren::chrome::ProcessGuard guard(argv[2]);
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({"sleep"});
        guard.prepare(child);
        child.start(QIODevice::NotOpen);
        if (!child.waitForStarted()) {
            return 2;
        }
        guard.adopt(child.processId());
        std::cout << child.processId() << std::endl;
        std::this_thread::sleep_for(600s);
        return 0;
    }
    if ((argc == 2 || argc == 3) && std::strcmp(argv[1], "sleep") == 0) {
        std::this_thread::sleep_for(600s);
        return 0;
    }
    std::cerr << "usage: guard_tool guard <folder> | sleep [tag]\n";
    return 1;
}
