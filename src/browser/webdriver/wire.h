// The pure parts of the WebDriver wire format: locators, escaping, replies.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "element.h"
#include "webdriver_error.h"

namespace tidewren::webdriver {

// The key under which W3C WebDriver wraps an element reference.
inline constexpr std::string_view element_key = "element-6066-11e4-a52e-4f735466cecf";

// `value` escaped by the CSS "serialize an identifier" rules, so a class or id
// such as "1st" or "a:b" can stand in a selector. UTF-8 in, UTF-8 out.
std::string css_identifier(std::string_view value);

// The W3C locator strategy and value for a lookup. Class name and id become CSS,
// the only strategies the driver accepts besides link text, tag name and XPath.
std::pair<std::string, std::string> locator(By by, const std::string& value);

// `text` made safe to stand in one segment of a URL path.
std::string path_segment(std::string_view text);

// ---- Replies ----
// Every reader below takes the command it reads the answer of ("POST /session",
// "GET .../text") and throws an unreadable Error naming it when the answer is
// not what the W3C text says it is; no answer, however made, escapes as another error.

// The `value` of a reply body; an Error of the reply's W3C code and message
// when it is an error object.
nlohmann::json reply_value(const std::string& command, int http_status, std::string_view body);

// Whether the `value` of a GET /status reply says the driver is ready; false for anything else.
bool driver_ready(const nlohmann::json& value);

// What a new-session reply tells of the session.
struct NewSession {
    std::string id;
    // The capabilities the driver matched: an object, empty when it gave none.
    nlohmann::json capabilities;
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

// Throws the unreadable Error for the answer to `command`; `what` says what is wrong with it.
[[noreturn]] void throw_unreadable(const std::string& command, const std::string& what);

}  // namespace tidewren::webdriver
