// One full run of the course manager on the demo site, 5 courses of 20
// assignments each, with the real browser and the real waits: where the time
// goes, and how a course's time compares with the time its pages take to be ready.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "coursetest.h"
#include "open_chrome.h"
#include "session.h"
#include "site_process.h"
#include "support/forwarding_browser.h"

namespace {

using namespace tidewren;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int course_count = 5;
constexpr int assignments_per_course = 20;
// When the site sends a course's grades after drawing its Assignments page.
constexpr int grades_ms = 1000;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void write_scenario(const std::string& path) {
    nlohmann::json courses = nlohmann::json::array();
    for (int c = 0; c < course_count; ++c) {
        nlohmann::json assignments = nlohmann::json::array();
        // A quarter overdue and the rest still to come: two lists on the page, by date.
        for (int a = 0; a < assignments_per_course; ++a) {
            const int days = a < assignments_per_course / 4 ? -(a + 1) : a + 1;
            assignments.push_back({{"id", c * 100 + a + 1},
                                   {"name", "Assignment " + std::to_string(a + 1)},
                                   {"due", {{"days", days}, {"time", "23:59"}}},
                                   {"points", 10}});
        }
        courses.push_back(
            {{"id", 1000 + c},
             {"name", "Course " + std::to_string(c + 1)},
             {"term", "Fall 2026"},
             {"groups", {{{"id", c + 1}, {"name", "Assignments"}, {"assignments", assignments}}}}});
    }
    std::ofstream(path) << nlohmann::json{
        {"auto_sign_in_ms", 2500},
        {"grades_ms", grades_ms},
        {"courses", courses}}.dump(2);
}

// The real browser; counts the commands that the assignment reads issue, that is
// those between listing a page's assignments and leaving it.
class MeteredBrowser : public test::ForwardingBrowser {
  public:
    using ForwardingBrowser::ForwardingBrowser;
    std::size_t assignment_commands = 0;
    double click_seconds = 0;  // clicks wait for the page they open to load

    std::size_t page_looks = 0;  // the waits' looks at a page
    ScriptValue run_script(const std::string& script) override {
        if (script.starts_with("// page_state")) {
            ++page_looks;
        }
        return ForwardingBrowser::run_script(script);
    }
    std::vector<Element> find_elements(By by, const std::string& value) override {
        if (by == By::id && value == "global_nav_courses_link" && in_list_) {
            assignment_commands += webdriver::command_count() - mark_;
            in_list_ = false;
        }
        auto found = ForwardingBrowser::find_elements(by, value);
        if (by == By::css_selector && value == ".assignment-list .ig-info") {
            in_list_ = true;
            mark_ = webdriver::command_count();
        }
        return found;
    }
    using ForwardingBrowser::find_elements;
    void click(const Element& element) override {
        const auto start = Clock::now();
        ForwardingBrowser::click(element);
        click_seconds += seconds_since(start);
    }

  private:
    bool in_list_ = false;
    std::size_t mark_ = 0;
};

// How long one course's pages take to be ready, as a bare client that looks
// every 20 ms sees it on the walk's way: the course's page, its Assignments
// page until the lists are drawn by date with the grades, the Courses tray
// (drawn a moment after its button is clicked) and the course list again.
double pages_ready_seconds(Browser& raw, const std::string& lms, int course) {
    const auto look = [] { sleep_for(std::chrono::milliseconds(20)); };
    const auto start = Clock::now();
    raw.navigate(lms + "/courses/" + std::to_string(course));
    raw.click(raw.find_element(By::css_selector, lms::assignments_tab));
    while (!lms::read_page_state(raw).by_date) {
        look();
    }
    raw.click(raw.find_element(By::id, lms::courses_button_id));
    std::vector<Element> all_courses;
    while ((all_courses = raw.find_elements(By::css_selector, lms::all_courses_link)).empty()) {
        look();
    }
    raw.click(all_courses[0]);
    return seconds_since(start);
}

int run(const std::string& site_program, const std::string& source_dir) {
    char pattern[] = "/tmp/tidewren-bench.XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder");
    }
    const std::string base = pattern;
    struct Cleanup {
        std::string path;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } cleanup{base};
    if (std::system(
            (source_dir + "/scripts/make-test-ca.sh " + base + "/tls >/dev/null").c_str()) != 0) {
        throw std::runtime_error("scripts/make-test-ca.sh failed");
    }
    ::setenv("HOME", (base + "/tls/home").c_str(), 1);
    fs::create_directory(base + "/tmp");
    ::setenv("TMPDIR", (base + "/tmp").c_str(), 1);
    write_scenario(base + "/scenario.json");
    site::SiteProcess site(site_program, base + "/tls", base + "/scenario.json");

    double paused = 0;
    double sign_in_paused = 0;
    bool walking = false;
    Pause pause = [&](std::chrono::milliseconds time) {
        const auto start = Clock::now();
        sleep_for(time);
        const double took = seconds_since(start);
        paused += took;
        if (!walking) {
            sign_in_paused += took;
        }
    };

    const auto start_browser = Clock::now();
    auto metered = std::make_unique<MeteredBrowser>(chrome::open_chrome());
    MeteredBrowser& browser = *metered;
    const double browser_start = seconds_since(start_browser);
    Courses courses("Fall 2026", std::move(metered), pause, Origins{site.lms(), site.idp()});

    const std::size_t commands_before = webdriver::command_count();
    const double waited_before = webdriver::command_seconds();
    const auto start_run = Clock::now();
    courses.start_program();
    walking = true;
    const auto start_walk = Clock::now();
    const auto rows = courses.get_all_assignments();
    const double walk = seconds_since(start_walk);
    const double total = seconds_since(start_run);
    const std::size_t commands = webdriver::command_count() - commands_before;
    // Each command's round trip to ChromeDriver, as the run met it: reads, and
    // clicks that wait for the page they open. What the rest exceeds this by is
    // the program's own time.
    const double waited = webdriver::command_seconds() - waited_before;
    const double raw_cost = waited / static_cast<double>(commands);
    const std::size_t expected_rows = course_count * assignments_per_course;
    if (rows.size() != expected_rows) {
        throw std::runtime_error("the run collected " + std::to_string(rows.size()) +
                                 " rows, not " + std::to_string(expected_rows));
    }

    // For comparison, the cost of a read alone: one Assignments page's reads replayed.
    Browser& raw = browser.inner();
    raw.navigate(site.lms() + "/courses/1000/assignments");
    sleep_for(std::chrono::seconds(2));
    const auto list = raw.find_element(By::class_name, "assignment-list");
    const auto hws = raw.find_elements(list, By::class_name, "ig-info");
    const std::size_t raw_before = webdriver::command_count();
    const auto start_raw = Clock::now();
    for (int round = 0; round < 3; ++round) {
        for (const auto& hw : hws) {
            const std::string text = raw.text(hw);
            const auto link = raw.find_element(hw, By::link_text, text.substr(0, text.find('\n')));
            raw.property(link, "href");
            raw.text(raw.find_element(hw, By::css_selector,
                                      ".ig-details__item.assignment-date-due span"));
        }
    }
    const double read_cost =
        seconds_since(start_raw) / static_cast<double>(webdriver::command_count() - raw_before);
    double ready = 0;
    for (int c = 0; c < course_count; ++c) {
        ready += pages_ready_seconds(raw, site.lms(), 1000 + c);
    }
    ready /= course_count;

    const double walk_paused = paused - sign_in_paused;
    const double overhead = total - paused;
    const double per_assignment_commands =
        static_cast<double>(browser.assignment_commands) / static_cast<double>(expected_rows);
    const double ratio = overhead / (static_cast<double>(commands) * raw_cost);

    std::printf("courses %d, assignments per course %d, rows %zu\n", course_count,
                assignments_per_course, rows.size());
    std::printf("browser start                 %8.2f s (before the run, not counted below)\n",
                browser_start);
    std::printf("run total                     %8.2f s\n", total);
    std::printf(
        "  pauses                      %8.2f s (sign-in polls %.2f s, the walk's waits %.2f s = "
        "%.2f s per course, %zu looks at a page)\n",
        paused, sign_in_paused, walk_paused, walk_paused / course_count, browser.page_looks);
    std::printf("walk                          %8.2f s (%.2f s per course)\n", walk,
                walk / course_count);
    std::printf(
        "the pages' own ready time     %8.2f s per course (course page, Assignments page with "
        "its grades, Courses tray, course list; the site sends grades %d ms after drawing)\n",
        ready, grades_ms);
    std::printf(
        "  rest                        %8.2f s (%.3f s per course, %.1f ms per assignment)\n",
        overhead, overhead / course_count, 1000 * overhead / expected_rows);
    std::printf(
        "  of the rest, in clicks      %8.2f s (a click waits for the page it opens to load)\n",
        browser.click_seconds);
    std::printf(
        "WebDriver commands            %8zu (%.1f per course; %.2f per assignment in the "
        "assignment reads)\n",
        commands, static_cast<double>(commands) / course_count, per_assignment_commands);
    std::printf(
        "raw cost per command          %8.2f ms (round trip to ChromeDriver, mean of the run)\n",
        1000 * raw_cost);
    std::printf("  a read alone                %8.2f ms (one page's assignment reads replayed)\n",
                1000 * read_cost);
    std::printf("commands x raw                %8.2f s\n",
                static_cast<double>(commands) * raw_cost);
    std::printf(
        "run overhead_per_course_s=%.3f commands_per_assignment=%.2f "
        "overhead/(commands*raw)=%.2f course/pages_ready=%.2f\n",
        overhead / course_count, per_assignment_commands, ratio, walk / course_count / ready);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: run_bench SITE_PROGRAM SOURCE_DIR (bench/run starts it)\n";
        return 2;
    }
    try {
        return run(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "run_bench: " << e.what() << '\n';
        return 1;
    }
}
