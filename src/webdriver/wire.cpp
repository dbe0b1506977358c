// The pure parts of the WebDriver wire format: locators, escaping, error kinds.
#include "webdriver/wire.h"

#include <array>
#include <regex>

namespace tidewren::webdriver {

namespace {

// Turns lookup values and path text into strings the driver can parse, and its error replies into
// C++ exceptions. locator picks a strategy and runs class names and ids through css_identifier,
// which escapes byte by byte. throw_error sorts a reply by its code and by phrases in its message,
// passing a lost browser to throw_gone and a failed start to throw_session_error. Calls share only
// constant tables and regexes, so they need no order.
void append_code_point_escape(std::string& out, unsigned char c) {
    static constexpr std::array<char, 16> hex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                 '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    out += '\\';
    // CSS needs no leading zero: 0x1F gives "1f", 0x09 just "9".
    if (c >= 16) {
        out += hex[c >> 4];
    }
    out += hex[c & 15];
    // The space ends the escape. Without it a hex digit that follows would join the number: "1a"
    // must become "\31 a", since "\31a" is the single code point U+031A.
    out += ' ';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// css_identifier and path_segment both copy these characters unescaped, so one added here must be
// plain in CSS and in a URL.
bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '-' || c == '_';
}

// ChromeDriver appends the browser's version on a line of its own; the user
// needs only the first line.
std::string first_line(const std::string& message) {
    auto end = message.find('\n');
    return end == std::string::npos ? message : message.substr(0, end);
}

std::string with_code(const std::string& code, const std::string& message) {
    std::string line = first_line(message);
    if (line.empty()) {
        return code;
    }
    // Keeps a message that already opens with its code from naming it twice, as in "timeout:
    // timeout: ...".
    if (line.rfind(code, 0) == 0) {
        return line;
    }
    return code + ": " + line;
}

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

std::string css_identifier(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 4);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        const auto byte = static_cast<unsigned char>(c);
        // Tested before the control range, which would otherwise take the zero byte too.
        if (byte == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER
        } else if (byte < 0x20 || byte == 0x7F) {
            append_code_point_escape(out, byte);
        } else if (is_digit(c) && (i == 0 || (i == 1 && value[0] == '-'))) {
            // An identifier cannot start with a digit, nor with a hyphen and a digit: "-1" becomes
            // "-\31 ". A bare backslash would not do, as CSS reads a digit after it as hex.
            append_code_point_escape(out, byte);
        } else if (c == '-' && i == 0 && value.size() == 1) {
            out += "\\-";
        } else if (byte >= 0x80 || is_name_char(c)) {
            out += c;  // every byte of a UTF-8 sequence is at or above 0x80
        } else {
            // "a:b" becomes "a\:b". Hex digits were handled above, so this backslash cannot begin
            // a numeric escape.
            out += '\\';
            out += c;
        }
    }
    return out;
}

std::pair<std::string, std::string> locator(By by, const std::string& value) {
    switch (by) {
        case By::class_name:
            return {"css selector", "." + css_identifier(value)};
        case By::id:
            return {"css selector", "#" + css_identifier(value)};
        case By::css_selector:
            return {"css selector", value};
        case By::link_text:
            return {"link text", value};
    }
    return {"css selector", value};
}

void throw_gone(const std::string& code, const std::string& detail) {
    throw BrowserGoneError(code,
                           "the browser window was closed or Chrome stopped; start the run again"
                           " (ChromeDriver: " +
                               first_line(detail) + ")");
}

void throw_error(const std::string& code, const std::string& message) {
    if (code == "stale element reference") {
        throw StaleElementError(code, with_code(code, message));
    }
    if (code == "no such element") {
        throw NoSuchElementError(code, with_code(code, message));
    }
    // The phrases are sought in the whole message, whatever the code. As this comes before the
    // "session not created" test, a failed start that says "chrome not reachable" ends as
    // BrowserGoneError.
    if (code == "invalid session id" || code == "no such window" || code == "disconnected" ||
        contains(message, "chrome not reachable") ||
        contains(message, "not connected to DevTools") || contains(message, "session deleted") ||
        contains(message, "target window already closed") ||
        contains(message, "web view not found")) {
        throw_gone(code, with_code(code, message));
    }
    if (code == "session not created") {
        throw_session_error(code, message);
    }
    throw BrowserError(code, with_code(code, message));
}

std::string chrome_not_found_message() {
    return "Chrome was not found. Install it (on Debian: sudo apt-get install chromium; on "
           "Windows: install Google Chrome), then start again.";
}

void throw_session_error(const std::string& code, const std::string& message) {
    std::smatch match;
    static const std::regex supports(R"(only supports Chrome version (\d+))");
    if (std::regex_search(message, match, supports)) {
        std::string text =
            "ChromeDriver and Chrome are of different major versions: this ChromeDriver "
            "works only with Chrome " +
            match[1].str();
        static const std::regex current(R"(Current browser version is ([0-9.]+))");
        // Searches the full message, because the browser's version may stand below the first line;
        // when it is absent, the sentence simply leaves it out.
        if (std::smatch found; std::regex_search(message, found, current)) {
            text += ", but Chrome is " + found[1].str();
        }
        text +=
            ". Both need the same major version: update them together (on Debian: "
            "sudo apt-get install chromium chromium-driver; on Windows: put the "
            "chromedriver.exe that matches your Chrome's version on PATH).";
        throw BrowserStartError(code, text);
    }
    if (contains(message, "cannot find Chrome binary") || contains(message, "no chrome binary")) {
        throw BrowserStartError(code, chrome_not_found_message());
    }
    throw BrowserStartError(
        code, "Chrome could not start (ChromeDriver: " + with_code(code, message) +
                  "). Chrome needs a desktop to show its window: run this from a desktop session, "
                  "not over a plain SSH or text console, and check that Chrome itself starts.");
}

std::string path_segment(std::string_view text) {
    static constexpr std::string_view hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte is negative and its shift would index outside hex.
        // Unsigned, 0xC3 gives "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if (is_name_char(c) || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}

}  // namespace tidewren::webdriver
