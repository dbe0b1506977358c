// The pure parts of the WebDriver wire format: locators, escaping, error kinds.
#pragma once

#include <string>
#include <string_view>
#include <utility>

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

// Throws the exception that fits a W3C error reply. `code` is the reply's
// `error`, `message` its `message`.
[[noreturn]] void throw_error(const std::string& code, const std::string& message);

// What to do when Chrome is not installed.
std::string chrome_not_found_message();

// Throws BrowserStartError with plain words for a failed "new session".
[[noreturn]] void throw_session_error(const std::string& code, const std::string& message);

// Chrome went away, or its driver did.
[[noreturn]] void throw_gone(const std::string& code, const std::string& detail);

// `text` made safe to stand in one segment of a URL path.
std::string path_segment(std::string_view text);

}  // namespace tidewren::webdriver
