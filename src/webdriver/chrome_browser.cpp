// The browser interface over W3C WebDriver, with ChromeDriver and Chrome started for it.
#include "webdriver/chrome_browser.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

#include <httplib.h>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <nlohmann/json.hpp>

#include "webdriver/driver_lookup.h"
#include "webdriver/driver_process.h"
#include "webdriver/wire.h"

namespace tidewren::webdriver {

namespace {

using json = nlohmann::json;
using namespace std::chrono_literals;

std::atomic<std::size_t> commands_sent{0};
std::atomic<std::int64_t> nanoseconds_waited{0};

// A navigation waits for the page to load, up to the driver's own 300 s limit.
constexpr time_t read_timeout_seconds = 330;
// Closing Chrome normally takes well under a second; a hung one must not hang us.
constexpr time_t quit_timeout_seconds = 15;
constexpr auto ready_timeout = 20s;

std::string dump(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::size_t command_count() noexcept {
    return commands_sent.load(std::memory_order_relaxed);
}

double command_seconds() noexcept {
    return static_cast<double>(nanoseconds_waited.load(std::memory_order_relaxed)) / 1e9;
}

std::unique_ptr<Browser> open_chrome(std::vector<std::string> extra_arguments) {
    return std::make_unique<ChromeBrowser>(ChromeOptions{std::move(extra_arguments), {}, {}});
}

class TempFolder {
  public:
    TempFolder() : folder_(QString::fromStdString(temp_base()) + "/tidewren-chrome-XXXXXX") {
        if (!folder_.isValid()) {
            throw BrowserStartError("no temporary folder",
                                    "cannot create a temporary folder for Chrome in " +
                                        temp_base() + ": " + folder_.errorString().toStdString());
        }
    }
    std::string path() const { return folder_.path().toStdString(); }
    void remove() { folder_.remove(); }

  private:
    QTemporaryDir folder_;
};

struct ChromeBrowser::Reply {
    std::string command;  // how error messages name it, e.g. "POST .../element"
    json value;
};

ChromeBrowser::ChromeBrowser(ChromeOptions options) {
    const std::string program = options.driver_path.empty()
                                    ? find_or_obtain_chromedriver(options.chrome_binary)
                                    : options.driver_path;
    temp_ = std::make_unique<TempFolder>();
    driver_ = std::make_unique<DriverProcess>(program, temp_->path());
    port_ = driver_->port();
    http_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
    http_->set_keep_alive(true);
    http_->set_tcp_nodelay(true);
    http_->set_connection_timeout(5);
    http_->set_write_timeout(30);
    http_->set_read_timeout(read_timeout_seconds);
    try {
        wait_until_ready();
        start_session(options);
    } catch (...) {
        shut_down();
        throw;
    }
}

ChromeBrowser::~ChromeBrowser() {
    shut_down();
}

std::string ChromeBrowser::temp_folder() const {
    return temp_ ? temp_->path() : std::string();
}

long long ChromeBrowser::driver_pid() const noexcept {
    return driver_ ? driver_->pid() : 0;
}

void ChromeBrowser::wait_until_ready() {
    const auto deadline = std::chrono::steady_clock::now() + ready_timeout;
    while (true) {
        if (auto result = http_->Get("/status"); result && driver_ready(result->body)) {
            return;
        }
        if (!driver_->running()) {
            throw BrowserStartError("driver not started",
                                    "ChromeDriver stopped before it was ready; try to run "
                                    "chromedriver in a terminal to see why");
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw BrowserStartError("driver not ready",
                                    "ChromeDriver did not become ready within " +
                                        std::to_string(ready_timeout.count()) +
                                        " seconds; close other Chrome windows it may be driving "
                                        "and press Submit again");
        }
        std::this_thread::sleep_for(20ms);
    }
}

void ChromeBrowser::start_session(const ChromeOptions& options) {
    json arguments = json::array();
    for (const auto& argument : options.arguments) {
        arguments.push_back(argument);
    }
    if (needs_no_sandbox()) {
        arguments.push_back("--no-sandbox");
    }
    json chrome_options = {{"args", std::move(arguments)}};
    if (!options.chrome_binary.empty()) {
        chrome_options["binary"] = options.chrome_binary;
    }
    // alwaysMatch + firstMatch: without them ChromeDriver falls back to its legacy protocol.
    const json request = {
        {"capabilities",
         {{"alwaysMatch", {{"browserName", "chrome"}, {"goog:chromeOptions", chrome_options}}},
          {"firstMatch", json::array({json::object()})}}}};
    const Reply reply = command(Method::post, "/session", dump(request));
    const NewSession session = read_new_session(reply.command, reply.value);
    session_id_ = session.id;
    session_path_ = "/session/" + path_segment(session_id_);
    chrome_pid_ = session.chrome_pid;
    profile_dir_ = session.profile_dir;
}

ChromeBrowser::Reply ChromeBrowser::command(Method method, const std::string& path,
                                            const std::string& body) {
    commands_sent.fetch_add(1, std::memory_order_relaxed);
    const std::string& full_path = path.front() == '/' ? path : session_path_ + "/" + path;
    const char* verb = method == Method::get ? "GET" : method == Method::post ? "POST" : "DELETE";
    std::string name = std::string(verb) + " " + (path.front() == '/' ? path : ".../" + path);
    const auto sent = std::chrono::steady_clock::now();
    httplib::Result result = [&] {
        switch (method) {
            case Method::get:
                return http_->Get(full_path);
            case Method::post:
                return http_->Post(full_path, body, "application/json; charset=utf-8");
            case Method::delete_:
                break;
        }
        return http_->Delete(full_path);
    }();
    nanoseconds_waited.fetch_add(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now() - sent)
                                     .count(),
                                 std::memory_order_relaxed);
    if (!result) {
        throw_gone("driver unreachable",
                   "ChromeDriver does not answer (" + httplib::to_string(result.error()) + ")");
    }
    // Before a session exists, a failure is Chrome's failure to start.
    const std::string start_hint =
        session_id_.empty() && temp_ ? chrome_start_hint(temp_->path()) : std::string();
    json value = reply_value(name, result->status, result->body, start_hint);
    return Reply{std::move(name), std::move(value)};
}

void ChromeBrowser::shut_down() noexcept {
    if (!session_id_.empty() && driver_ && driver_->running()) {
        try {
            http_->set_read_timeout(quit_timeout_seconds);
            command(Method::delete_, session_path_);
        } catch (...) {
            // Gone already, or the driver hangs: the fallbacks below clean up.
        }
        session_id_.clear();
    }
    if (driver_) {
        if (http_ && driver_->running()) {
            // Asks the driver to exit by itself, which a console program on Windows
            // does not do on a polite signal.
            http_->set_read_timeout(2);
            http_->Get("/shutdown");
        }
        driver_->stop();
    }
    http_.reset();
    // A driver that died mid-run leaves its Chrome behind, and a Chrome that failed
    // to start may leave helpers for a moment; all of them name our folder.
    if (temp_) {
        end_processes(chrome_pid_, temp_->path());
        temp_->remove();
    }
}

// Navigation

void ChromeBrowser::navigate(const std::string& url) {
    command(Method::post, "url", dump(json{{"url", url}}));
}

std::string ChromeBrowser::current_url() {
    const Reply reply = command(Method::get, "url");
    if (reply.value.is_null()) {
        // What ChromeDriver answers while the window is being closed.
        throw_gone("no such window", "the browser has no address any more");
    }
    return read_text(reply.command, reply.value);
}

// Elements: retrieval

Element ChromeBrowser::find(const std::string& base, By by, const std::string& value) {
    const auto [strategy, selector] = locator(by, value);
    const Reply reply = command(Method::post, base + "element",
                                dump(json{{"using", strategy}, {"value", selector}}));
    return read_element(reply.command, reply.value);
}

std::vector<Element> ChromeBrowser::find_all(const std::string& base, By by,
                                             const std::string& value) {
    const auto [strategy, selector] = locator(by, value);
    const Reply reply = command(Method::post, base + "elements",
                                dump(json{{"using", strategy}, {"value", selector}}));
    return read_elements(reply.command, reply.value);
}

std::string ChromeBrowser::element_path(const Element& element) const {
    return "element/" + path_segment(element.id) + "/";
}

Element ChromeBrowser::find_element(By by, const std::string& value) {
    return find("", by, value);
}

Element ChromeBrowser::find_element(const Element& from, By by, const std::string& value) {
    return find(element_path(from), by, value);
}

std::vector<Element> ChromeBrowser::find_elements(By by, const std::string& value) {
    return find_all("", by, value);
}

std::vector<Element> ChromeBrowser::find_elements(const Element& from, By by,
                                                  const std::string& value) {
    return find_all(element_path(from), by, value);
}

// Elements: state

std::string ChromeBrowser::text(const Element& element) {
    const Reply reply = command(Method::get, element_path(element) + "text");
    return read_text(reply.command, reply.value);
}

std::optional<std::string> ChromeBrowser::attribute(const Element& element,
                                                    const std::string& name) {
    return read_optional_text(
        command(Method::get, element_path(element) + "attribute/" + path_segment(name)).value);
}

std::optional<std::string> ChromeBrowser::property(const Element& element,
                                                   const std::string& name) {
    return read_optional_text(
        command(Method::get, element_path(element) + "property/" + path_segment(name)).value);
}

// Elements: interaction

void ChromeBrowser::click(const Element& element) {
    command(Method::post, element_path(element) + "click", "{}");
}

}  // namespace tidewren::webdriver
