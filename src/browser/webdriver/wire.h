// The pure parts of the WebDriver wire format: locators, escaping, error kinds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "browser.h"

namespace tidewren::webdriver {

// The key under which W3C WebDriver wraps an element reference.
inline constexpr std::string_view element_key = "element-6066-11e4-a52e-4f735466cecf";

// `value` escaped by the CSS "serialize an identifier" rules, so a class or id
// such as "1st" or "a:b" can stand in a selector. UTF-8 in, UTF-8 out.
std::string css_identifier(std::string_view value);

// The W3C locator strategy and value for a lookup. Class name and id become CSS,
// the only strategies the driver accepts besides link text, tag name and XPath.
std::pair<std::string, std::string> locator(By by, const std::string& value);

// The W3C error codes this program acts on, with ChromeDriver's own
// "disconnected"; any other code is `other`.
enum class ErrorCode {
    no_such_element,
    stale_element_reference,
    invalid_session_id,
    no_such_window,
    disconnected,
    session_not_created,
    timeout,
    unknown_error,
    other,
};

// The code a reply's `error` names, spelt as the W3C text spells it.
ErrorCode error_code(std::string_view code);

// Throws the exception that fits a W3C error reply. `code` is the reply's
// `error`, `message` its `message`. A failed new session is a BrowserStartError
// with the driver's whole message, for the launch to put into plain words.
[[noreturn]] void throw_error(const std::string& code, const std::string& message);

// The driver's message for a quote in one of ours: its first line, with its
// code, shortened.
std::string quoted_detail(const std::string& code, const std::string& message);

// Chrome went away, or its driver did: BrowserGoneError quoting the first line
// of `detail`.
[[noreturn]] void throw_gone(const std::string& code, const std::string& detail);

// `text` made safe to stand in one segment of a URL path.
std::string path_segment(std::string_view text);

// ---- Replies ----
// Every reader below takes the command it reads the answer of ("POST /session",
// "GET .../text") and throws BrowserError naming it when the answer is not what
// the W3C text says it is; no answer, however made, escapes as another error.

// The `value` of a reply body, or the exception its W3C error object calls for.
nlohmann::json reply_value(const std::string& command, int http_status, std::string_view body);

// Whether a GET /status body says the driver is ready; false for anything else.
bool driver_ready(std::string_view body);

// What a new-session reply tells of the session.
struct NewSession {
    std::string id;
    long long chrome_pid = 0;  // 0 when the driver does not say
    std::string profile_dir;   // empty when the driver does not say
};
NewSession read_new_session(const std::string& command, const nlohmann::json& value);

Element read_element(const std::string& command, const nlohmann::json& value);
std::vector<Element> read_elements(const std::string& command, const nlohmann::json& value);
std::string read_text(const std::string& command, const nlohmann::json& value);
// An attribute's or property's value: null is absent, text is itself, and any
// other JSON value is given in its (shortened) JSON form.
std::optional<std::string> read_optional_text(const nlohmann::json& value);

// `value` as JSON text of at most about `limit` bytes, however large or deep.
std::string brief(const nlohmann::json& value, std::size_t limit = 200);

[[noreturn]] void throw_protocol_error(const std::string& command, const std::string& what);

}  // namespace tidewren::webdriver
