// The program exactly as shipped, but for the LMS it opens: tests give the
// origins in TIDEWREN_TEST_LMS and TIDEWREN_TEST_IDP, as the shipped program
// has them built in.
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "app.h"
#include "chrome/chrome_browser.h"
#include "coursetest.h"

int main(int argc, char** argv) {
    const char* lms = std::getenv("TIDEWREN_TEST_LMS");
    const char* idp = std::getenv("TIDEWREN_TEST_IDP");
    const tidewren::Origins origins{lms != nullptr ? lms : "", idp != nullptr ? idp : ""};
    tidewren::set_course_manager_factory(
        [origins](const std::string& quarter, tidewren::Pause pause) {
            return std::make_unique<tidewren::Courses>(quarter, tidewren::chrome::open_chrome(),
                                                       std::move(pause), origins);
        });
    return tidewren::run(argc, argv);
}
