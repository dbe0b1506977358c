// The process entry; everything else lives in the libraries.
#include "app.h"

int main(int argc, char** argv) {
    return tidewren::run(argc, argv);
}
