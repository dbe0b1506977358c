// The pure parts of the WebDriver wire format: locators, escaping, error kinds.
#include "webdriver/wire.h"

#include <array>

namespace tidewren::webdriver {

namespace {

void append_code_point_escape(std::string& out, unsigned char c) {
    static constexpr std::array<char, 16> hex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                                 '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    out += '\\';
    if (c >= 16) {
        out += hex[c >> 4];
    }
    out += hex[c & 15];
    out += ' ';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '-' || c == '_';
}

// ChromeDriver appends the browser's version on a line of its own; the user
// needs only the first line, without the CR that ends lines on Windows.
std::string first_line(const std::string& message) {
    const auto end = message.find_first_of("\r\n");
    return end == std::string::npos ? message : message.substr(0, end);
}

std::string with_code(const std::string& code, const std::string& message) {
    std::string line = first_line(message);
    if (line.empty()) {
        return code;
    }
    if (line.rfind(code, 0) == 0) {
        return line;
    }
    return code + ": " + line;
}

bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

std::string shortened(std::string_view text, std::size_t limit = 200) {
    return text.size() <= limit ? std::string(text) : std::string(text.substr(0, limit)) + "...";
}

void append_brief(std::string& out, const nlohmann::json& value, std::size_t limit, int depth) {
    constexpr int deepest = 8;
    if (out.size() > limit) {
        return;
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        out += nlohmann::json(text.substr(0, limit))
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    if (!value.is_structured()) {
        out += value.dump();
        return;
    }
    const bool object = value.is_object();
    if (depth >= deepest) {
        out += object ? "{...}" : "[...]";
        return;
    }
    out += object ? '{' : '[';
    bool first = true;
    for (auto item = value.begin(); item != value.end() && out.size() <= limit; ++item) {
        if (!first) {
            out += ',';
        }
        first = false;
        if (object) {
            append_brief(out, nlohmann::json(item.key()), limit, depth + 1);
            out += ':';
        }
        append_brief(out, *item, limit, depth + 1);
    }
    out += object ? '}' : ']';
}

}  // namespace

std::string css_identifier(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 4);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER
        } else if (byte < 0x20 || byte == 0x7F) {
            append_code_point_escape(out, byte);
        } else if (is_digit(c) && (i == 0 || (i == 1 && value[0] == '-'))) {
            append_code_point_escape(out, byte);
        } else if (c == '-' && i == 0 && value.size() == 1) {
            out += "\\-";
        } else if (byte >= 0x80 || is_name_char(c)) {
            out += c;  // every byte of a UTF-8 sequence is at or above 0x80
        } else {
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
    throw BrowserGoneError(code, "ChromeDriver: " + first_line(detail));
}

ErrorCode error_code(std::string_view code) {
    static constexpr std::pair<std::string_view, ErrorCode> codes[] = {
        {"no such element", ErrorCode::no_such_element},
        {"stale element reference", ErrorCode::stale_element_reference},
        {"invalid session id", ErrorCode::invalid_session_id},
        {"no such window", ErrorCode::no_such_window},
        {"disconnected", ErrorCode::disconnected},
        {"session not created", ErrorCode::session_not_created},
        {"timeout", ErrorCode::timeout},
        {"unknown error", ErrorCode::unknown_error},
    };
    for (const auto& [text, value] : codes) {
        if (text == code) {
            return value;
        }
    }
    return ErrorCode::other;
}

void throw_error(const std::string& code, const std::string& message) {
    const ErrorCode kind = error_code(code);
    switch (kind) {
        case ErrorCode::stale_element_reference:
            throw StaleElementError(code, with_code(code, message));
        case ErrorCode::no_such_element:
            throw NoSuchElementError(code, with_code(code, message));
        case ErrorCode::invalid_session_id:
        case ErrorCode::no_such_window:
        case ErrorCode::disconnected:
            throw_gone(code, with_code(code, message));
        default:
            break;
    }
    // ChromeDriver reports a browser that went away under other codes too.
    if (contains(message, "chrome not reachable") ||
        contains(message, "not connected to DevTools") || contains(message, "session deleted") ||
        contains(message, "target window already closed") ||
        contains(message, "web view not found")) {
        throw_gone(code, with_code(code, message));
    }
    if (kind == ErrorCode::session_not_created) {
        // Whole, for whoever puts the reason into words: the versions stand on two lines.
        throw BrowserStartError(code,
                                message.rfind(code, 0) == 0 ? message : code + ": " + message);
    }
    throw BrowserError(code, with_code(code, message));
}

std::string quoted_detail(const std::string& code, const std::string& message) {
    return shortened(with_code(code, message));
}

std::string path_segment(std::string_view text) {
    static constexpr std::string_view hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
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

// ---- Replies ----

std::string brief(const nlohmann::json& value, std::size_t limit) {
    std::string out;
    append_brief(out, value, limit, 0);
    return shortened(out, limit);
}

void throw_protocol_error(const std::string& command, const std::string& what) {
    throw BrowserError("protocol error", "ChromeDriver gave an answer to " + command +
                                             " that this program cannot read (" + what +
                                             "); check that chromedriver is a W3C driver");
}

nlohmann::json reply_value(const std::string& command, int http_status, std::string_view body) {
    nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (reply.is_discarded() || !reply.is_object() || !reply.contains("value")) {
        throw_protocol_error(command,
                             "HTTP " + std::to_string(http_status) + ": " + shortened(body));
    }
    nlohmann::json value = std::move(reply["value"]);
    if (value.is_object()) {
        const auto error = value.find("error");
        if (error != value.end() && error->is_string()) {
            const auto message = value.find("message");
            throw_error(error->get<std::string>(), message != value.end() && message->is_string()
                                                       ? message->get<std::string>()
                                                       : std::string());
        }
    }
    return value;
}

bool driver_ready(std::string_view body) {
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (!reply.is_object()) {
        return false;
    }
    const auto value = reply.find("value");
    if (value == reply.end() || !value->is_object()) {
        return false;
    }
    const auto ready = value->find("ready");
    return ready != value->end() && ready->is_boolean() && ready->get<bool>();
}

NewSession read_new_session(const std::string& command, const nlohmann::json& value) {
    const auto id = value.is_object() ? value.find("sessionId") : value.end();
    if (!value.is_object() || id == value.end() || !id->is_string()) {
        throw_protocol_error(command, "no session id in " + brief(value));
    }
    NewSession session{id->get<std::string>(), 0, {}};
    const auto capabilities = value.find("capabilities");
    if (capabilities == value.end() || !capabilities->is_object()) {
        return session;
    }
    // Both are only for cleaning up after Chrome: an odd value is ignored.
    if (const auto pid = capabilities->find("goog:processID");
        pid != capabilities->end() && pid->is_number_integer()) {
        session.chrome_pid = pid->get<long long>();
    }
    if (const auto chrome = capabilities->find("chrome");
        chrome != capabilities->end() && chrome->is_object()) {
        if (const auto folder = chrome->find("userDataDir");
            folder != chrome->end() && folder->is_string()) {
            session.profile_dir = folder->get<std::string>();
        }
    }
    return session;
}

Element read_element(const std::string& command, const nlohmann::json& value) {
    if (value.is_object()) {
        const auto reference = value.find(element_key);
        if (reference != value.end() && reference->is_string()) {
            return Element{reference->get<std::string>()};
        }
    }
    throw_protocol_error(command, "not an element reference: " + brief(value));
}

std::vector<Element> read_elements(const std::string& command, const nlohmann::json& value) {
    if (!value.is_array()) {
        throw_protocol_error(command, "not a list of elements: " + brief(value));
    }
    std::vector<Element> elements;
    elements.reserve(value.size());
    for (const nlohmann::json& item : value) {
        elements.push_back(read_element(command, item));
    }
    return elements;
}

std::string read_text(const std::string& command, const nlohmann::json& value) {
    if (!value.is_string()) {
        throw_protocol_error(command, "not text: " + brief(value));
    }
    return value.get<std::string>();
}

std::optional<std::string> read_optional_text(const nlohmann::json& value) {
    if (value.is_null()) {
        return std::nullopt;
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return brief(value);
}

}  // namespace tidewren::webdriver
