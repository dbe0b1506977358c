// The pure parts of the WebDriver wire format: locators, escaping, replies.
#include "wire.h"

#include <array>

#include "ascii.h"
#include "text_helpers.h"

namespace tidewren::webdriver {

namespace {

// Writes the byte in hexadecimal, without a leading zero: "3" becomes "\33 " and a tab "\9 ". The
// space ends the escape; without it, an "a" after the "3" would be read as a further hex digit.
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

// ASCII only, whatever the locale. Both css_identifier and path_segment let these characters
// through unescaped, so a change here affects selectors and URLs alike.
bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '-' || c == '_';
}

// `limit` is where writing stops, not an exact length: the text may run past it, and brief
// shortens the result. The checks keep a huge value from being written out in full just for an
// error message.
void append_brief(std::string& out, const nlohmann::json& value, std::size_t limit, int depth) {
    constexpr int deepest = 8;
    if (out.size() > limit) {
        return;
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // The cut counts bytes and may split a UTF-8 sequence; the replace handler turns the
        // broken end into U+FFFD instead of throwing.
        out += nlohmann::json(text.substr(0, limit))
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        return;
    }
    if (!value.is_structured()) {
        out += value.dump();
        return;
    }
    const bool object = value.is_object();
    // Bounds the recursion: containers at depths 0 to 7 are opened, one at depth 8 is only hinted
    // at.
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
            // Wrapped as a JSON string so that the key is quoted, escaped and cut as string values
            // are.
            append_brief(out, nlohmann::json(item.key()), limit, depth + 1);
            out += ':';
        }
        append_brief(out, *item, limit, depth + 1);
    }
    out += object ? '}' : ']';
}

}  // namespace

// Makes any text usable as one CSS identifier: "1a" becomes "\31 a" and "a.b" becomes "a\.b".
// Empty text stays empty.
std::string css_identifier(std::string_view value) {
    std::string out;
    out.reserve(value.size() + 4);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD REPLACEMENT CHARACTER
        } else if (byte < 0x20 || byte == 0x7F) {
            // Control characters need the numeric form: a backslash before a raw newline is no
            // valid escape in CSS.
            append_code_point_escape(out, byte);
        } else if (is_digit(c) && (i == 0 || (i == 1 && value[0] == '-'))) {
            // An identifier may not start with a digit, nor with a hyphen and a digit: "-1"
            // becomes "-\31 ". Later digits pass unescaped.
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

// W3C WebDriver has no strategy for ids or class names, so both become CSS selectors: the id "1a"
// gives "#\31 a". A class name "a b" is escaped as one name with a space in it, not taken as two
// classes.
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

// Escapes byte by byte, so a slash becomes "%2F" and "é" in UTF-8 "%C3%A9".
std::string path_segment(std::string_view text) {
    static constexpr std::string_view hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Needed for the table lookups: where char is signed, a byte from 0x80 up is negative and
        // its shifted value would be no valid index.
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

// Must not return: read_element ends with this call, and the other readers go on to use the value
// it rejected.
void throw_unreadable(const std::string& command, const std::string& what) {
    throw Error(Error::Kind::unreadable, {}, what, command);
}

nlohmann::json reply_value(const std::string& command, int http_status, std::string_view body) {
    // With false as the last argument, malformed JSON gives a discarded value instead of the
    // library's own exception.
    nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (reply.is_discarded() || !reply.is_object() || !reply.contains("value")) {
        throw Error(Error::Kind::unreadable, {},
                    "HTTP " + std::to_string(http_status) + ": " + shortened(body, 200), command,
                    http_status);
    }
    nlohmann::json value = std::move(reply["value"]);
    if (value.is_object()) {
        const auto error = value.find("error");
        // The error text inside `value` decides, not the HTTP status: {"error": "no such element"}
        // throws even with status 200, while a 500 without such a text is returned as a value.
        if (error != value.end() && error->is_string()) {
            const auto message = value.find("message");
            throw Error(Error::Kind::reply, error->get<std::string>(),
                        message != value.end() && message->is_string() ? message->get<std::string>()
                                                                       : std::string(),
                        command, http_status);
        }
    }
    return value;
}

// Strict about the type: the text "true" or the number 1 does not count as ready.
bool driver_ready(const nlohmann::json& value) {
    if (!value.is_object()) {
        return false;
    }
    const auto ready = value.find("ready");
    return ready != value.end() && ready->is_boolean() && ready->get<bool>();
}

// The session id is required, but missing or malformed capabilities just become an empty object.
NewSession read_new_session(const std::string& command, const nlohmann::json& value) {
    const auto id = value.is_object() ? value.find("sessionId") : value.end();
    if (!value.is_object() || id == value.end() || !id->is_string()) {
        throw_unreadable(command, "no session id in " + brief(value));
    }
    const auto capabilities = value.find("capabilities");
    return NewSession{id->get<std::string>(),
                      capabilities != value.end() && capabilities->is_object()
                          ? *capabilities
                          : nlohmann::json::object()};
}

Element read_element(const std::string& command, const nlohmann::json& value) {
    if (value.is_object()) {
        const auto reference = value.find(element_key);
        if (reference != value.end() && reference->is_string()) {
            return Element{reference->get<std::string>()};
        }
    }
    throw_unreadable(command, "not an element reference: " + brief(value));
}

// One item that is no element reference fails the whole list; an empty array gives an empty
// vector.
std::vector<Element> read_elements(const std::string& command, const nlohmann::json& value) {
    if (!value.is_array()) {
        throw_unreadable(command, "not a list of elements: " + brief(value));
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
        throw_unreadable(command, "not text: " + brief(value));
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
    // Numbers, booleans, arrays and objects come back as JSON text, which brief may shorten.
    return brief(value);
}

}  // namespace tidewren::webdriver
