// One full run of the course manager on the demo site, 5 courses of 20
// assignments each and one of 50, with the real browser and the real waits:
// where the time goes, and how a course's time compares with the time its
// Assignments page takes to be ready, as the course grows.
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
// After them, a course of weekly homework, quizzes and discussions.
constexpr int large_course_assignments = 50;
constexpr std::size_t expected_rows =
    course_count * assignments_per_course + large_course_assignments;
// When the site sends a course's grades after drawing its Assignments page.
constexpr int grades_ms = 1000;

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A course of `count` assignments; in the large one every third is a quiz and
// every fifth an ungraded discussion.
nlohmann::json course(int c, int count) {
    nlohmann::json assignments = nlohmann::json::array();
    // A quarter overdue and the rest still to come: two lists on the page, by date.
    for (int a = 0; a < count; ++a) {
        const int days = a < count / 4 ? -(a + 1) : a + 1;
        nlohmann::json assignment = {{"id", c * 100 + a + 1},
                                     {"name", "Assignment " + std::to_string(a + 1)},
                                     {"due", {{"days", days}, {"time", "23:59"}}},
                                     {"points", 10}};
        if (count == large_course_assignments && a % 5 == 4) {
            assignment["kind"] = "discussion";
            assignment.erase("points");
        } else if (count == large_course_assignments && a % 3 == 2) {
            assignment["kind"] = "quiz";
        }
        assignments.push_back(assignment);
    }
    return {{"id", 1000 + c},
            {"name", "Course " + std::to_string(c + 1)},
            {"term", "Fall 2026"},
            {"groups", {{{"id", c + 1}, {"name", "Assignments"}, {"assignments", assignments}}}}};
}

void write_scenario(const std::string& path) {
    nlohmann::json courses = nlohmann::json::array();
    for (int c = 0; c < course_count; ++c) {
        courses.push_back(course(c, assignments_per_course));
    }
    courses.push_back(course(course_count, large_course_assignments));
    std::ofstream(path) << nlohmann::json{
        {"auto_sign_in_ms", 2500},
        {"grades_ms", grades_ms},
        {"courses", courses}}.dump(2);
}

// The real browser; counts the commands that the assignment reads issue, that
// is those from reading a page's rows (in one go, or listing its assignments)
// to leaving it, page by page, and the page loads.
class MeteredBrowser : public test::ForwardingBrowser {
  public:
    using ForwardingBrowser::ForwardingBrowser;
    std::vector<std::size_t> page_commands;  // per Assignments page read, in walk order
    double load_seconds = 0;                 // navigations wait for the page to load
    std::size_t loads = 0;                   // pages the walk opened

    std::size_t page_looks = 0;  // the waits' looks at a page
    ScriptValue run_script(const std::string& script) override {
        if (script.starts_with("// page_state")) {
            ++page_looks;
        }
        if (script.starts_with("// rows")) {
            start_reads();
        }
        return ForwardingBrowser::run_script(script);
    }
    std::vector<Element> find_elements(By by, const std::string& value) override {
        if (by == By::css_selector && value == lms::assignments) {
            start_reads();
        }
        return ForwardingBrowser::find_elements(by, value);
    }
    using ForwardingBrowser::find_elements;
    void navigate(const std::string& url) override {
        end_reads();
        ++loads;
        const auto start = Clock::now();
        ForwardingBrowser::navigate(url);
        load_seconds += seconds_since(start);
    }
    // The last page's reads end with the walk.
    void end_reads() {
        if (in_list_) {
            page_commands.push_back(webdriver::command_count() - mark_);
            in_list_ = false;
        }
    }

  private:
    void start_reads() {
        if (!in_list_) {
            in_list_ = true;
            mark_ = webdriver::command_count();
        }
    }
    bool in_list_ = false;
    std::size_t mark_ = 0;
};

// How long one course's Assignments page takes to be ready, as a bare client
// that looks every 20 ms sees it: opened by its address, until the lists are
// drawn by date with the grades.
double assignments_ready_seconds(Browser& raw, const std::string& lms, int course) {
    const auto start = Clock::now();
    raw.navigate(lms + "/courses/" + std::to_string(course) + "/assignments");
    while (!lms::read_page_state(raw).by_date) {
        sleep_for(std::chrono::milliseconds(20));
    }
    return seconds_since(start);
}

// The same for the pages of the earlier walk, for comparison: the course's
// page, its Assignments page by its tab, the Courses tray (drawn a moment
// after its button is clicked) and the course list again.
double pages_ready_seconds(Browser& raw, const std::string& lms, int course) {
    const auto look = [] { sleep_for(std::chrono::milliseconds(20)); };
    const auto start = Clock::now();
    raw.navigate(lms + "/courses/" + std::to_string(course));
    raw.click(raw.find_element(By::css_selector, "#section-tabs a.assignments"));
    while (!lms::read_page_state(raw).by_date) {
        look();
    }
    raw.click(raw.find_element(By::id, "global_nav_courses_link"));
    std::vector<Element> all_courses;
    while (
        (all_courses = raw.find_elements(By::css_selector, "#nav-tray-portal a[href=\"/courses\"]"))
            .empty()) {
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
    // When each course's visit began, in walk order.
    std::vector<Clock::time_point> visit_starts;
    Courses courses("Fall 2026", std::move(metered), pause, Origins{site.lms(), site.idp()},
                    [&](const Progress& progress) {
                        if (progress.stage == Progress::Stage::reading_course) {
                            visit_starts.push_back(Clock::now());
                        }
                    });

    const std::size_t commands_before = webdriver::command_count();
    const double waited_before = webdriver::command_seconds();
    const auto start_run = Clock::now();
    courses.start_program();
    walking = true;
    const auto start_walk = Clock::now();
    const auto rows = courses.get_all_assignments();
    const auto end_walk = Clock::now();
    browser.end_reads();
    const double walk = seconds_since(start_walk);
    const double total = seconds_since(start_run);
    const std::size_t commands = webdriver::command_count() - commands_before;
    // Each command's round trip to ChromeDriver, as the run met it: reads, and
    // clicks that wait for the page they open. What the rest exceeds this by is
    // the program's own time.
    const double waited = webdriver::command_seconds() - waited_before;
    const double raw_cost = waited / static_cast<double>(commands);
    const std::size_t courses_walked = course_count + 1;
    if (rows.size() != expected_rows || visit_starts.size() != courses_walked ||
        browser.page_commands.size() != courses_walked) {
        throw std::runtime_error("the run collected " + std::to_string(rows.size()) + " rows in " +
                                 std::to_string(visit_starts.size()) + " visits, not " +
                                 std::to_string(expected_rows) + " in " +
                                 std::to_string(courses_walked));
    }
    if (!courses.missed_courses().empty()) {
        throw std::runtime_error("the run named " + courses.missed_courses()[0].name.english() +
                                 ": " + courses.missed_courses()[0].reason.english());
    }
    // Each course's time in the walk: from its visit's start to the next one's.
    std::vector<double> visit_seconds;
    for (std::size_t c = 0; c < courses_walked; ++c) {
        const auto end = c + 1 < courses_walked ? visit_starts[c + 1] : end_walk;
        visit_seconds.push_back(std::chrono::duration<double>(end - visit_starts[c]).count());
    }

    // For comparison, the cost of a read alone: one Assignments page's reads
    // replayed element by element, and each page size read in one go.
    Browser& raw = browser.inner();
    const auto settle = [&](int course) {
        raw.navigate(site.lms() + "/courses/" + std::to_string(course) + "/assignments");
        while (!lms::read_page_state(raw).by_date) {
            sleep_for(std::chrono::milliseconds(20));
        }
    };
    settle(1000);
    const auto hws = raw.find_elements(By::css_selector, lms::assignments);
    const std::size_t raw_before = webdriver::command_count();
    const auto start_raw = Clock::now();
    for (int round = 0; round < 3; ++round) {
        for (const auto& hw : hws) {
            const std::string text = raw.text(hw);
            const auto link = raw.find_element(hw, By::link_text, text.substr(0, text.find('\n')));
            raw.property(link, "href");
            raw.text(raw.find_element(hw, By::css_selector, lms::due_date));
        }
    }
    const double read_cost =
        seconds_since(start_raw) / static_cast<double>(webdriver::command_count() - raw_before);
    const auto one_go = [&](int course) {
        settle(course);
        const auto start = Clock::now();
        for (int round = 0; round < 3; ++round) {
            lms::read_rows(raw);
        }
        return seconds_since(start) / 3;
    };
    const double one_go_small = one_go(1000);
    const double one_go_large = one_go(1000 + course_count);

    std::vector<double> ready;
    std::vector<double> assignments_ready;
    for (std::size_t c = 0; c < courses_walked; ++c) {
        ready.push_back(pages_ready_seconds(raw, site.lms(), 1000 + static_cast<int>(c)));
        assignments_ready.push_back(
            assignments_ready_seconds(raw, site.lms(), 1000 + static_cast<int>(c)));
    }

    double small_walk = 0;
    double small_ready = 0;
    double small_assignments_ready = 0;
    std::size_t small_commands = 0;
    for (int c = 0; c < course_count; ++c) {
        small_walk += visit_seconds[c];
        small_ready += ready[c];
        small_assignments_ready += assignments_ready[c];
        small_commands += browser.page_commands[c];
    }
    small_walk /= course_count;
    small_ready /= course_count;
    small_assignments_ready /= course_count;
    const double large_walk = visit_seconds[course_count];
    const double large_ready = ready[course_count];
    const std::size_t large_commands = browser.page_commands[course_count];
    std::size_t read_commands = small_commands + large_commands;

    const double walk_paused = paused - sign_in_paused;
    const double overhead = total - paused;
    const double per_assignment_commands =
        static_cast<double>(read_commands) / static_cast<double>(expected_rows);
    const double ratio = overhead / (static_cast<double>(commands) * raw_cost);

    std::printf("courses %d of %d assignments and 1 of %d, rows %zu\n", course_count,
                assignments_per_course, large_course_assignments, rows.size());
    std::printf("browser start                 %8.2f s (before the run, not counted below)\n",
                browser_start);
    std::printf("run total                     %8.2f s\n", total);
    std::printf(
        "  pauses                      %8.2f s (sign-in polls %.2f s, the walk's waits %.2f s = "
        "%.2f s per course, %zu looks at a page)\n",
        paused, sign_in_paused, walk_paused, walk_paused / courses_walked, browser.page_looks);
    std::printf("walk                          %8.2f s\n", walk);
    std::printf("  rest                        %8.2f s (%.1f ms per assignment)\n", overhead,
                1000 * overhead / expected_rows);
    std::printf("  of the rest, in page loads  %8.2f s (%zu pages opened: %.2f per course)\n",
                browser.load_seconds, browser.loads,
                static_cast<double>(browser.loads) / static_cast<double>(courses_walked));
    std::printf(
        "WebDriver commands            %8zu (%.2f per assignment in the assignment reads)\n",
        commands, per_assignment_commands);
    std::printf(
        "raw cost per command          %8.2f ms (round trip to ChromeDriver, mean of the run)\n",
        1000 * raw_cost);
    std::printf(
        "  a read alone                %8.2f ms (one page's assignment reads replayed, element "
        "by element)\n",
        1000 * read_cost);
    std::printf("  a page in one go            %8.2f ms (%d rows), %.2f ms (%d rows)\n",
                1000 * one_go_small, assignments_per_course, 1000 * one_go_large,
                large_course_assignments);
    std::printf("commands x raw                %8.2f s\n",
                static_cast<double>(commands) * raw_cost);
    std::printf(
        "a course of %d, mean of %d     %8.2f s in the walk, its Assignments page ready in %.2f "
        "s (the earlier walk's pages in %.2f s), %zu commands for its rows\n",
        assignments_per_course, course_count, small_walk, small_assignments_ready, small_ready,
        small_commands / course_count);
    std::printf(
        "a course of %d                %8.2f s in the walk, its pages ready in %.2f s, %zu "
        "commands for its rows\n",
        large_course_assignments, large_walk, large_ready, large_commands);
    std::printf(
        "(Assignments page ready: opened by its address, drawn by date with its grades; the "
        "earlier walk's pages: course page, Assignments page, Courses tray, course list; the site "
        "sends grades %d ms after drawing)\n",
        grades_ms);
    std::printf(
        "run overhead_per_course_s=%.3f commands_per_assignment=%.2f "
        "overhead/(commands*raw)=%.2f course/pages_ready=%.2f course%d/pages_ready=%.2f "
        "course%d_commands_per_assignment=%.2f course/assignments_ready=%.2f\n",
        overhead / courses_walked, per_assignment_commands, ratio, small_walk / small_ready,
        large_course_assignments, large_walk / large_ready, large_course_assignments,
        static_cast<double>(large_commands) / large_course_assignments,
        small_walk / small_assignments_ready);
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
