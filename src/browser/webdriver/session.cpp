// A W3C WebDriver session over HTTP on a loopback port.
#include "webdriver/session.h"

#include <atomic>
#include <cstdint>

#include <httplib.h>

#include "webdriver/wire.h"

namespace tidewren::webdriver {

namespace {

using json = nlohmann::json;

std::atomic<std::size_t> commands_sent{0};
std::atomic<std::int64_t> nanoseconds_waited{0};

// Closing the browser normally takes well under a second; a hung one must not hang us.
constexpr time_t quit_timeout_seconds = 15;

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

StatusProbe::StatusProbe(int port) : http_(std::make_unique<httplib::Client>("127.0.0.1", port)) {
    http_->set_keep_alive(true);
    http_->set_connection_timeout(1);
    http_->set_read_timeout(5);
}

StatusProbe::~StatusProbe() = default;

bool StatusProbe::ready() {
    const auto result = http_->Get("/status");
    return result && driver_ready(result->body);
}

struct Session::Reply {
    std::string command;  // how error messages name it, e.g. "POST .../element"
    json value;
};

Session::Session(int port, json capabilities, std::chrono::seconds command_limit)
    : http_(std::make_unique<httplib::Client>("127.0.0.1", port)) {
    http_->set_keep_alive(true);
    http_->set_tcp_nodelay(true);
    http_->set_connection_timeout(5);
    http_->set_write_timeout(30);
    http_->set_read_timeout(command_limit.count());
    // alwaysMatch + firstMatch: without them ChromeDriver falls back to its legacy protocol.
    const json request = {{"capabilities",
                           {{"alwaysMatch", std::move(capabilities)},
                            {"firstMatch", json::array({json::object()})}}}};
    const Reply reply = command(Method::post, "/session", dump(request));
    const NewSession session = read_new_session(reply.command, reply.value);
    id_ = session.id;
    path_ = "/session/" + path_segment(id_);
    browser_pid_ = session.chrome_pid;
    profile_dir_ = session.profile_dir;
}

Session::~Session() {
    try {
        http_->set_read_timeout(quit_timeout_seconds);
        command(Method::delete_, path_);
    } catch (...) {
        // Gone already, or the driver hangs: whoever started them cleans up.
    }
}

Session::Reply Session::command(Method method, const std::string& path, const std::string& body) {
    commands_sent.fetch_add(1, std::memory_order_relaxed);
    const std::string& full_path = path.front() == '/' ? path : path_ + "/" + path;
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
    json value = reply_value(name, result->status, result->body);
    return Reply{std::move(name), std::move(value)};
}

// Navigation

void Session::navigate(const std::string& url) {
    command(Method::post, "url", dump(json{{"url", url}}));
}

std::string Session::current_url() {
    const Reply reply = command(Method::get, "url");
    if (reply.value.is_null()) {
        // What ChromeDriver answers while the window is being closed.
        throw_gone("no such window", "the browser has no address any more");
    }
    return read_text(reply.command, reply.value);
}

// Elements: retrieval

Element Session::find(const std::string& base, By by, const std::string& value) {
    const auto [strategy, selector] = locator(by, value);
    const Reply reply = command(Method::post, base + "element",
                                dump(json{{"using", strategy}, {"value", selector}}));
    return read_element(reply.command, reply.value);
}

std::vector<Element> Session::find_all(const std::string& base, By by, const std::string& value) {
    const auto [strategy, selector] = locator(by, value);
    const Reply reply = command(Method::post, base + "elements",
                                dump(json{{"using", strategy}, {"value", selector}}));
    return read_elements(reply.command, reply.value);
}

std::string Session::element_path(const Element& element) const {
    return "element/" + path_segment(element.id) + "/";
}

Element Session::find_element(By by, const std::string& value) {
    return find("", by, value);
}

Element Session::find_element(const Element& from, By by, const std::string& value) {
    return find(element_path(from), by, value);
}

std::vector<Element> Session::find_elements(By by, const std::string& value) {
    return find_all("", by, value);
}

std::vector<Element> Session::find_elements(const Element& from, By by, const std::string& value) {
    return find_all(element_path(from), by, value);
}

// Elements: state

std::string Session::text(const Element& element) {
    const Reply reply = command(Method::get, element_path(element) + "text");
    return read_text(reply.command, reply.value);
}

std::optional<std::string> Session::attribute(const Element& element, const std::string& name) {
    return read_optional_text(
        command(Method::get, element_path(element) + "attribute/" + path_segment(name)).value);
}

std::optional<std::string> Session::property(const Element& element, const std::string& name) {
    return read_optional_text(
        command(Method::get, element_path(element) + "property/" + path_segment(name)).value);
}

// Elements: interaction

void Session::click(const Element& element) {
    command(Method::post, element_path(element) + "click", "{}");
}

// Document: executing script

std::string Session::run_script(const std::string& script) {
    // Execute Async Script hands the page a callback as its last argument; the
    // body's outcome, value or error, comes back through it.
    const std::string body =
        "const done = arguments[arguments.length - 1];\n(async () => {\n" + script +
        "\n})().then((value) => done({value: value}),\n"
        "    (error) => done({error: String((error && error.message) || error)}));";
    const Reply reply = command(Method::post, "execute/async",
                                dump(json{{"script", body}, {"args", json::array()}}));
    if (reply.value.is_object() && reply.value.contains("error")) {
        const json& error = reply.value["error"];
        throw BrowserError("javascript error",
                           "the page's script failed: " +
                               (error.is_string() ? error.get<std::string>() : brief(error)));
    }
    if (!reply.value.is_object() || !reply.value.contains("value")) {
        throw_protocol_error(reply.command, "no outcome from the script: " + brief(reply.value));
    }
    return read_text(reply.command, reply.value["value"]);
}

}  // namespace tidewren::webdriver
