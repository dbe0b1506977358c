// The course manager: sign-in wait, course walk and assignment rows.
#include "coursetest.h"

#include <chrono>
#include <thread>

#include "config.h"
#include "webdriver/chrome_browser.h"

namespace tidewren {

Origins default_origins() {
    return {config::LMS_ORIGIN, config::IDP_ORIGIN};
}

void sleep_seconds(int seconds) {
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
}

Courses::Courses(std::string quarter) : Courses(std::move(quarter), webdriver::open_chrome()) {}

Courses::Courses(std::string quarter, std::unique_ptr<Browser> browser, Pause pause,
                 Origins origins)
    : TERM(std::move(quarter)),
      driver(std::move(browser)),
      pause_(std::move(pause)),
      origins_(std::move(origins)) {}

Courses::~Courses() = default;

void Courses::start_program() {}
void Courses::wait_for_login() {}
std::vector<AssignmentRow> Courses::get_all_assignments() {
    return assignment_list;
}
void Courses::get_assignment_details(const std::vector<Element>&,
                                     const std::optional<std::string>&) {}

}  // namespace tidewren
