// The desktop front end: start-up, the window and the Submit run.
#include "main.h"

#include <QApplication>

namespace tidewren {

int run(int argc, char** argv) {
    QApplication application(argc, argv);
    return 0;
}

}  // namespace tidewren
