// How a WebDriver command fails.
#include "webdriver_error.h"

#include <utility>

namespace tidewren::webdriver {

namespace {

// Builds the what() text, such as "GET .../url: no such window: closed"; with an empty message it
// ends after the code. `unreadable` leaves the switch for the last return, so the function returns
// text for any kind.
std::string describe(Error::Kind kind, const std::string& code, const std::string& message,
                     const std::string& command) {
    switch (kind) {
        case Error::Kind::reply:
            return command + ": " + code + (message.empty() ? "" : ": " + message);
        case Error::Kind::script:
            return command + ": the page's script failed: " + message;
        case Error::Kind::no_answer:
            return command + ": no answer (" + message + ")";
        case Error::Kind::unreadable:
            break;
    }
    return command + ": an answer that cannot be read (" + message + ")";
}

}  // namespace

// The match is exact, case included. An empty code, as no_answer and unreadable carry, finds
// nothing and gives `other`.
ErrorCode error_code(std::string_view code) {
    static constexpr std::pair<std::string_view, ErrorCode> codes[] = {
        {"no such element", ErrorCode::no_such_element},
        {"stale element reference", ErrorCode::stale_element_reference},
        {"invalid session id", ErrorCode::invalid_session_id},
        {"no such window", ErrorCode::no_such_window},
        {"disconnected", ErrorCode::disconnected},
        {"session not created", ErrorCode::session_not_created},
        {"timeout", ErrorCode::timeout},
        {"script timeout", ErrorCode::script_timeout},
        {"javascript error", ErrorCode::javascript_error},
        {"unknown error", ErrorCode::unknown_error},
    };
    for (const auto& [text, value] : codes) {
        if (text == code) {
            return value;
        }
    }
    return ErrorCode::other;
}

// The order matters: the base class is built first, while all the strings are still whole, and
// code_ is derived before `code` is moved into code_text_. Members initialise in the order the
// header declares them, so code_ must stay above code_text_ there.
Error::Error(Kind kind, std::string code, std::string message, std::string command, int http_status)
    : std::runtime_error(describe(kind, code, message, command)),
      kind_(kind),
      code_(error_code(code)),
      code_text_(std::move(code)),
      message_(std::move(message)),
      command_(std::move(command)),
      http_status_(http_status) {}

}  // namespace tidewren::webdriver
