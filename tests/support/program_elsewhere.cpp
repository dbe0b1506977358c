// The program exactly as shipped, but for the LMS it opens: tests give the
// origins in TIDEWREN_TEST_LMS and TIDEWREN_TEST_IDP, as the shipped program
// has them built in.
#include <cstdlib>

#include "app.h"
#include "coursetest.h"

int main(int argc, char** argv) {
    const char* lms = std::getenv("TIDEWREN_TEST_LMS");
    const char* idp = std::getenv("TIDEWREN_TEST_IDP");
    tidewren::set_origins({lms != nullptr ? lms : "", idp != nullptr ? idp : ""});
    return tidewren::run(argc, argv);
}
