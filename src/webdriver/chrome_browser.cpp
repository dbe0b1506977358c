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

// An attribute's or property's value: null is absent, text is itself, and any
// other JSON value is given in its JSON form.
std::optional<std::string> optional_text(const json& value) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return dump(value);
}

std::string shortened(const std::string& text) {
    constexpr std::size_t limit = 200;
    return text.size() <= limit ? text : text.substr(0, limit) + "...";
}

[[noreturn]] void throw_protocol_error(const std::string& what) {
    throw BrowserError("protocol error", "ChromeDriver gave an answer this program cannot read (" +
                                             what + "); check that chromedriver is a W3C driver");
}

Element to_element(const json& value) {
    if (value.is_object()) {
        const auto reference = value.find(element_key);
        if (reference != value.end() && reference->is_string()) {
            return Element{reference->get<std::string>()};
        }
    }
    throw_protocol_error("not an element reference: " + shortened(dump(value)));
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
    TempFolder() : folder_(QDir::tempPath() + "/tidewren-chrome-XXXXXX") {
        if (!folder_.isValid()) {
            throw BrowserStartError("no temporary folder",
                                    "cannot create a temporary folder for Chrome in " +
                                        QDir::tempPath().toStdString() + ": " +
                                        folder_.errorString().toStdString());
        }
    }
    std::string path() const { return folder_.path().toStdString(); }
    void remove() { folder_.remove(); }

  private:
    QTemporaryDir folder_;
};

struct ChromeBrowser::Reply {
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
        if (auto result = http_->Get("/status")) {
            const json reply = json::parse(result->body, nullptr, false);
            if (reply.is_object() && reply.contains("value") && reply["value"].is_object() &&
                reply["value"].value("ready", false)) {
                return;
            }
        }
        if (!driver_->running()) {
            throw BrowserStartError("driver not started",
                                    "ChromeDriver stopped before it was ready; try to run "
                                    "chromedriver in a terminal to see why");
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw BrowserStartError(
                "driver not ready",
                "ChromeDriver did not become ready within " +
                    std::to_string(ready_timeout.count()) +
                    " seconds; close other Chrome windows it may be driving and start again");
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

    const json& value = reply.value;
    if (!value.is_object() || !value.contains("sessionId") || !value["sessionId"].is_string()) {
        throw_protocol_error("no session id in " + shortened(dump(value)));
    }
    session_id_ = value["sessionId"].get<std::string>();
    session_path_ = "/session/" + path_segment(session_id_);

    const json& capabilities = value.value("capabilities", json::object());
    if (const auto pid = capabilities.find("goog:processID");
        pid != capabilities.end() && pid->is_number_integer()) {
        chrome_pid_ = pid->get<long long>();
    }
    if (const auto chrome = capabilities.find("chrome");
        chrome != capabilities.end() && chrome->is_object()) {
        profile_dir_ = chrome->value("userDataDir", "");
    }
}

ChromeBrowser::Reply ChromeBrowser::command(Method method, const std::string& path,
                                            const std::string& body) {
    commands_sent.fetch_add(1, std::memory_order_relaxed);
    const std::string& full_path = path.front() == '/' ? path : session_path_ + "/" + path;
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
    json reply = json::parse(result->body, nullptr, false);
    if (reply.is_discarded() || !reply.is_object() || !reply.contains("value")) {
        throw_protocol_error("HTTP " + std::to_string(result->status) + ": " +
                             shortened(result->body));
    }
    json& value = reply["value"];
    if (value.is_object()) {
        const auto error = value.find("error");
        if (error != value.end() && error->is_string()) {
            const auto message = value.find("message");
            throw_error(error->get<std::string>(), message != value.end() && message->is_string()
                                                       ? message->get<std::string>()
                                                       : std::string());
        }
    }
    return Reply{std::move(value)};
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
    if (!reply.value.is_string()) {
        throw_protocol_error("address is not text");
    }
    return reply.value.get<std::string>();
}

// Elements: retrieval

Element ChromeBrowser::find(const std::string& base, By by, const std::string& value) {
    const auto [strategy, selector] = locator(by, value);
    const Reply reply = command(Method::post, base + "element",
                                dump(json{{"using", strategy}, {"value", selector}}));
    return to_element(reply.value);
}

std::vector<Element> ChromeBrowser::find_all(const std::string& base, By by,
                                             const std::string& value) {
    const auto [strategy, selector] = locator(by, value);
    const Reply reply = command(Method::post, base + "elements",
                                dump(json{{"using", strategy}, {"value", selector}}));
    if (!reply.value.is_array()) {
        throw_protocol_error("element list is not a list");
    }
    std::vector<Element> elements;
    elements.reserve(reply.value.size());
    for (const json& item : reply.value) {
        elements.push_back(to_element(item));
    }
    return elements;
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
    if (!reply.value.is_string()) {
        throw_protocol_error("element text is not text");
    }
    return reply.value.get<std::string>();
}

std::optional<std::string> ChromeBrowser::attribute(const Element& element,
                                                    const std::string& name) {
    return optional_text(
        command(Method::get, element_path(element) + "attribute/" + path_segment(name)).value);
}

std::optional<std::string> ChromeBrowser::property(const Element& element,
                                                   const std::string& name) {
    return optional_text(
        command(Method::get, element_path(element) + "property/" + path_segment(name)).value);
}

// Elements: interaction

void ChromeBrowser::click(const Element& element) {
    command(Method::post, element_path(element) + "click", "{}");
}

}  // namespace tidewren::webdriver
