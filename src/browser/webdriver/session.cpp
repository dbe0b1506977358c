// A W3C WebDriver session over HTTP on a loopback port.
#include "session.h"

#include <atomic>
#include <cstdint>

#include <httplib.h>

#include "wire.h"

namespace tidewren::webdriver {

namespace {

using json = nlohmann::json;

// Process-wide totals that each Connection made with Counted::yes adds to. They are two separate
// relaxed atomics: each is exact on its own, but a reader may see a command counted whose waiting
// time has not been added yet.
std::atomic<std::size_t> commands_sent{0};
std::atomic<std::int64_t> nanoseconds_waited{0};

using namespace std::chrono_literals;

// Closing the browser normally takes well under a second; a hung one must not hang us.
constexpr std::chrono::seconds quit_limit = 15s;

// Bytes that are not valid UTF-8 become U+FFFD. The library's default handler would throw its own
// exception instead, which a caller that catches only Error would miss.
std::string dump(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::size_t command_count() noexcept {
    return commands_sent.load(std::memory_order_relaxed);
}

// The sum stays in whole nanoseconds and is divided only here: 1,500,000,000 gives 1.5. Requests
// that overlap on several threads each add their full wait, so the total can exceed the time on
// the clock.
double command_seconds() noexcept {
    return static_cast<double>(nanoseconds_waited.load(std::memory_order_relaxed)) / 1e9;
}

// Opens no connection yet: httplib connects at the first request, so a port nobody listens on
// shows up as a no_answer from send, not here.
Connection::Connection(int port, Limits limits, Counted counted)
    : http_(std::make_unique<httplib::Client>("127.0.0.1", port)), counted_(counted) {
    http_->set_keep_alive(true);
    // Requests are small; without this, Nagle's algorithm could hold one back while an earlier
    // packet is unacknowledged.
    http_->set_tcp_nodelay(true);
    http_->set_connection_timeout(limits.connect.count());
    http_->set_write_timeout(limits.write.count());
    http_->set_read_timeout(limits.read.count());
}

// Defined here because the header only declares httplib::Client, and the unique_ptr needs the
// complete type to delete it.
Connection::~Connection() = default;

// Holds from the next request on. httplib applies it to each wait for incoming data, not to the
// reply as a whole.
void Connection::set_read_limit(std::chrono::seconds limit) {
    http_->set_read_timeout(limit.count());
}

Reply Connection::send(Method method, const std::string& path, const std::string& body,
                       std::string_view shown_path) {
    const char* verb = method == Method::get ? "GET" : method == Method::post ? "POST" : "DELETE";
    // Built before the request because both outcomes need it: a failure names the command in its
    // Error, a success hands it on in the Reply.
    std::string command =
        std::string(verb) + " " + std::string(shown_path.empty() ? path : shown_path);
    // Counted before the request goes out, so a command that gets no answer is counted too.
    if (counted_ == Counted::yes) {
        commands_sent.fetch_add(1, std::memory_order_relaxed);
    }
    const auto sent = std::chrono::steady_clock::now();
    // Called on the spot so that the result is initialised once. DELETE leaves the switch and uses
    // the last return, which gives every path a value.
    httplib::Result result = [&] {
        switch (method) {
            case Method::get:
                return http_->Get(path);
            case Method::post:
                return http_->Post(path, body, "application/json; charset=utf-8");
            case Method::delete_:
                break;
        }
        return http_->Delete(path);
    }();
    // Comes before the result is checked, so the time lost to a failed or timed-out request is
    // included.
    if (counted_ == Counted::yes) {
        nanoseconds_waited.fetch_add(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                         std::chrono::steady_clock::now() - sent)
                                         .count(),
                                     std::memory_order_relaxed);
    }
    // False only when no HTTP response came. A status such as 404 is still a result, and
    // reply_value below turns its body into an Error.
    if (!result) {
        throw Error(Error::Kind::no_answer, {}, httplib::to_string(result.error()),
                    std::move(command));
    }
    json value = reply_value(command, result->status, result->body);
    return Reply{std::move(command), std::move(value)};
}

// The limits are connect, write and read, in that order: 1 s to connect, then 5 s each.
StatusProbe::StatusProbe(int port) : driver_(port, Limits{1s, 5s, 5s}, Connection::Counted::no) {}

// A driver that is still starting refuses the connection; send throws that as no_answer and it
// becomes false here, so the caller can simply ask again.
bool StatusProbe::ready() {
    try {
        return driver_ready(driver_.send(Method::get, "/status").value);
    } catch (const Error&) {
        return false;
    }
}

Session::Session(int port, json capabilities, std::chrono::seconds command_limit)
    : driver_(port, Limits{5s, 30s, command_limit}, Connection::Counted::yes) {
    // alwaysMatch + firstMatch, as the W3C text has it: a driver may answer
    // anything else in a legacy protocol of its own.
    const json request = {{"capabilities",
                           {{"alwaysMatch", std::move(capabilities)},
                            {"firstMatch", json::array({json::object()})}}}};
    // path_ is still empty at this point; the leading slash makes command send the path unchanged.
    // If this or the reading below throws, no Session exists and its destructor sends no delete.
    const Reply reply = command(Method::post, "/session", dump(request));
    NewSession session = read_new_session(reply.command, reply.value);
    id_ = std::move(session.id);
    // The driver chooses the id, so it is escaped for use in a path: "a/b" would give
    // "/session/a%2Fb". id_ keeps it as received.
    path_ = "/session/" + path_segment(id_);
    capabilities_ = std::move(session.capabilities);
}

Session::~Session() {
    if (abandoned_) {
        return;
    }
    try {
        // Must come before the delete, which would otherwise wait as long as an ordinary command
        // may.
        driver_.set_read_limit(quit_limit);
        command(Method::delete_, path_);
    } catch (...) {
        // Gone already, or the driver hangs: whoever started them cleans up.
    }
}

// `path` must not be empty, since its first character is read. With the id "abc", "url" is sent to
// "/session/abc/url", while messages show ".../url" and leave the id out.
Reply Session::command(Method method, const std::string& path, const std::string& body) {
    if (path.front() == '/') {
        return driver_.send(method, path, body);
    }
    return driver_.send(method, path_ + "/" + path, body, ".../" + path);
}

// Timeouts

void Session::set_page_load_limit(std::chrono::milliseconds limit,
                                  std::chrono::seconds command_limit) {
    // Sent under the old read limit; if it fails, that limit stays in force.
    command(Method::post, "timeouts", dump(json{{"pageLoad", limit.count()}}));
    // A navigation may be answered only once its page has loaded, so `command_limit` needs to be
    // longer than `limit`. Otherwise send gives up with no_answer before the driver can report its
    // own timeout.
    driver_.set_read_limit(command_limit);
}

// Navigation

void Session::navigate(const std::string& url) {
    command(Method::post, "url", dump(json{{"url", url}}));
}

std::optional<std::string> Session::current_url() {
    const Reply reply = command(Method::get, "url");
    // Has to come before read_text, which rejects everything but a string.
    if (reply.value.is_null()) {
        return std::nullopt;
    }
    return read_text(reply.command, reply.value);
}

// Elements: retrieval

Element Session::find(const std::string& base, By by, const std::string& value) {
    // `base` is empty or ends with a slash, so the endpoint is simply appended: "element" searches
    // the document, "element/e1/element" searches below the element e1.
    const auto [strategy, selector] = locator(by, value);
    const Reply reply = command(Method::post, base + "element",
                                dump(json{{"using", strategy}, {"value", selector}}));
    return read_element(reply.command, reply.value);
}

// No match is an empty list here, whereas find gets the driver's "no such element" error.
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

// A property need not be text: a boolean true comes back as "true", and null as nothing.
std::optional<std::string> Session::property(const Element& element, const std::string& name) {
    return read_optional_text(
        command(Method::get, element_path(element) + "property/" + path_segment(name)).value);
}

// Elements: interaction

void Session::click(const Element& element) {
    // The command takes no parameters, but a W3C driver expects a JSON object as the body of every
    // POST.
    command(Method::post, element_path(element) + "click", "{}");
}

// Document: executing script

json Session::run_script(const std::string& script) {
    // Execute Async Script hands the page a callback as its last argument; the
    // body's outcome, value or what it threw, comes back through it. Not under
    // "error": a value with a text "error" reads as the driver's own W3C error.
    const std::string body =
        "const done = arguments[arguments.length - 1];\n(async () => {\n" + script +
        "\n})().then((value) => done({value: value}),\n"
        "    (error) => done({thrown: String((error && error.message) || error)}));";
    const Reply reply = command(Method::post, "execute/async",
                                dump(json{{"script", body}, {"args", json::array()}}));
    // The wrapper answers {"value": ...} or {"thrown": "..."}. The driver's own failures, a script
    // timeout for example, have already left command as an Error of kind reply.
    if (reply.value.is_object() && reply.value.contains("thrown")) {
        const json& thrown = reply.value["thrown"];
        throw Error(Error::Kind::script, "javascript error",
                    thrown.is_string() ? thrown.get<std::string>() : brief(thrown), reply.command);
    }
    if (!reply.value.is_object() || !reply.value.contains("value")) {
        throw_unreadable(reply.command, "no outcome from the script: " + brief(reply.value));
    }
    return reply.value["value"];
}

}  // namespace tidewren::webdriver
