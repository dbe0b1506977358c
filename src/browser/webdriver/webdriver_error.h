// How a WebDriver command fails: the W3C error a driver answers with, an
// answer that never came, or one the W3C text does not allow.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tidewren::webdriver {

// The W3C error codes this program acts on, with "disconnected", which a
// driver may use for a browser it lost; any other code is `other`.
enum class ErrorCode {
    no_such_element,
    stale_element_reference,
    invalid_session_id,
    no_such_window,
    disconnected,
    session_not_created,
    timeout,
    script_timeout,
    javascript_error,
    unknown_error,
    other,
};

// The code a reply's `error` names, spelt as the W3C text spells it.
ErrorCode error_code(std::string_view code);

// A command that failed. The driver's words are kept whole, for whoever puts
// them into the user's.
class Error : public std::runtime_error {
  public:
    enum class Kind {
        reply,       // the driver answered with a W3C error object: code and message
        script,      // the page's script threw; message is what it threw
        no_answer,   // no answer came: the connection failed, broke or timed out
        unreadable,  // an answer the W3C text does not allow; message says what is wrong
    };

    // `code` is the W3C code's text; empty for `no_answer` and `unreadable`.
    // `command` names the request ("POST .../element"); `http_status` is 0 when
    // no answer came.
    Error(Kind kind, std::string code, std::string message, std::string command,
          int http_status = 0);

    Kind kind() const noexcept { return kind_; }
    ErrorCode code() const noexcept { return code_; }
    const std::string& code_text() const noexcept { return code_text_; }
    const std::string& message() const noexcept { return message_; }
    const std::string& command() const noexcept { return command_; }
    int http_status() const noexcept { return http_status_; }

  private:
    Kind kind_;
    ErrorCode code_;
    std::string code_text_;
    std::string message_;
    std::string command_;
    int http_status_;
};

}  // namespace tidewren::webdriver
