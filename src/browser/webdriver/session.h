// A W3C WebDriver session on a driver that listens on a loopback port: every
// request through one transport function, the browser operations grouped as
// the W3C text groups them.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "element.h"
#include "webdriver_error.h"

namespace httplib {
class Client;
}

namespace tidewren::webdriver {

// Commands sent by every session of this process so far.
std::size_t command_count() noexcept;
// Seconds those commands spent waiting for the driver's answers: the
// browser's share of a run, as opposed to this program's own.
double command_seconds() noexcept;

enum class Method { get, post, delete_ };

// How long each step of a request may take.
struct Limits {
    std::chrono::seconds connect;
    std::chrono::seconds write;
    std::chrono::seconds read;
};

// A reply's `value`, with how error messages name the command it answers
// ("POST .../element").
struct Reply {
    std::string command;
    nlohmann::json value;
};

// One connection to the driver at a loopback port, kept open from request to
// request. Every request this program makes of a driver goes through `send`.
class Connection {
  public:
    // Whether a connection's requests are the browser's commands, which
    // command_count() and command_seconds() add up: a session's are; asking
    // whether the driver is ready, or asking it to exit, is not.
    enum class Counted { no, yes };

    Connection(int port, Limits limits, Counted counted);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Sends the request and returns the reply's value. Throws Error: of kind
    // no_answer, unreadable, or the reply's W3C error. Messages name the
    // command by its method and `shown_path`, or `path` when that is empty.
    Reply send(Method method, const std::string& path, const std::string& body = {},
               std::string_view shown_path = {});
    void set_read_limit(std::chrono::seconds limit);

  private:
    std::unique_ptr<httplib::Client> http_;
    Counted counted_;
};

// Asks the driver at `port` whether it is ready for a new session, over one
// connection kept open from ask to ask.
class StatusProbe {
  public:
    explicit StatusProbe(int port);

    // False for any answer but a ready one, and for none.
    bool ready();

  private:
    Connection driver_;
};

// Every operation throws Error when the command fails.
class Session {
  public:
    // Opens a session on the driver at `port` with `capabilities`, the W3C
    // "alwaysMatch" object. A command may wait `command_limit` for its answer.
    Session(int port, nlohmann::json capabilities, std::chrono::seconds command_limit);
    // Deletes the session, which closes the browser, waiting a bounded time;
    // nothing once the session is abandoned.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Timeouts: how long a navigation waits for its page to load; a command
    // may from then on wait `command_limit` for its answer.
    void set_page_load_limit(std::chrono::milliseconds limit, std::chrono::seconds command_limit);

    // Navigation
    void navigate(const std::string& url);
    // Nothing when the driver names no address (null).
    std::optional<std::string> current_url();

    // Elements: retrieval
    Element find_element(By by, const std::string& value);
    Element find_element(const Element& from, By by, const std::string& value);
    std::vector<Element> find_elements(By by, const std::string& value);
    std::vector<Element> find_elements(const Element& from, By by, const std::string& value);

    // Elements: state
    std::string text(const Element& element);
    std::optional<std::string> attribute(const Element& element, const std::string& name);
    std::optional<std::string> property(const Element& element, const std::string& name);

    // Elements: interaction
    void click(const Element& element);

    // Document: executing script. Runs `script`, the body of an async function,
    // and returns the value it resolves to; a script that throws is an Error of
    // kind script.
    nlohmann::json run_script(const std::string& script);

    // For a browser that stopped answering, which a delete would only wait
    // for: the session is left to end with its driver.
    void abandon() noexcept { abandoned_ = true; }

    const std::string& id() const noexcept { return id_; }
    // The capabilities the driver matched, as its new-session reply gave them:
    // an object, empty when it gave none.
    const nlohmann::json& capabilities() const noexcept { return capabilities_; }

  private:
    // Every command of the session: `path` is the session's own ("url"), or
    // the driver's ("/session") when it starts with a slash.
    Reply command(Method method, const std::string& path, const std::string& body = {});
    Element find(const std::string& base, By by, const std::string& value);
    std::vector<Element> find_all(const std::string& base, By by, const std::string& value);
    std::string element_path(const Element& element) const;

    Connection driver_;
    std::string id_;
    std::string path_;  // "/session/<id>"
    nlohmann::json capabilities_;
    bool abandoned_ = false;
};

}  // namespace tidewren::webdriver
