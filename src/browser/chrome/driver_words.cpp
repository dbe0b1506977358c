// ChromeDriver in its own terms: its capability fields, and its failures as the port's errors.
#include "driver_words.h"

#include <string_view>

#include "sentences.h"
#include "text_helpers.h"

namespace tidewren::chrome {

namespace {

using webdriver::ErrorCode;

// Gives one line that names the code once: "no such element" with "no such element: Unable to
// locate" stays as it is, while a message that lacks the code gets it and a colon in front. An
// empty message gives the code alone.
std::string with_code(const std::string& code, const std::string& message) {
    std::string line(first_line(message));
    if (line.empty()) {
        return code;
    }
    // Searching from position 0 makes this a test of the start only; the code further along the
    // line doesn't count.
    if (line.rfind(code, 0) == 0) {
        return line;
    }
    return code + ": " + line;
}

// ChromeDriver reports a browser that went away under other codes too.
bool says_browser_gone(const std::string& message) {
    // Matched by exact case anywhere in the message, on later lines too, not just the first one
    // that gets quoted.
    static constexpr std::string_view words[] = {
        "chrome not reachable",         "not connected to DevTools", "session deleted",
        "target window already closed", "web view not found",
    };
    for (const std::string_view part : words) {
        if (message.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Checks presence and type before each read: on a const json, operator[] needs the key to exist,
// and get throws on a wrong type. So one odd field neither ends the call nor costs the other
// field.
ChromeSession read_chrome_session(const nlohmann::json& capabilities) {
    ChromeSession session;
    if (!capabilities.is_object()) {
        return session;
    }
    if (capabilities.contains("goog:processID")) {
        if (const auto& pid = capabilities["goog:processID"]; pid.is_number_integer()) {
            session.chrome_pid = pid.get<long long>();
        }
    }
    if (capabilities.contains("chrome")) {
        if (const auto& chrome = capabilities["chrome"];
            chrome.is_object() && chrome.contains("userDataDir")) {
            if (const auto& folder = chrome["userDataDir"]; folder.is_string()) {
                session.profile_dir = folder.get<std::string>();
            }
        }
    }
    return session;
}

BrowserGoneError browser_gone(const std::string& code, const Said& said) {
    return BrowserGoneError(code, Said(sentences::chromedriver_says, {said}));
}

// Sorts by kind first, since only a reply goes on to be sorted by its code. Every path ends in a
// throw, as [[noreturn]] demands.
void throw_browser_error(const webdriver::Error& error) {
    const std::string& code = error.code_text();
    const std::string& message = error.message();
    switch (error.kind()) {
        case webdriver::Error::Kind::no_answer:
            throw browser_gone("driver unreachable", Said(sentences::driver_does_not_answer,
                                                          {std::string(first_line(message))}));
        case webdriver::Error::Kind::unreadable:
            throw BrowserError("protocol error", Said(sentences::driver_answer_unreadable,
                                                      {error.command(), message}));
        case webdriver::Error::Kind::script:
            throw BrowserError(code, Said(sentences::page_script_failed, {message}));
        case webdriver::Error::Kind::reply:
            break;
    }
    // These codes decide before the message's words do: a stale element stays a StaleElementError
    // even if its text mentions "session deleted".
    switch (error.code()) {
        case ErrorCode::stale_element_reference:
            throw StaleElementError(code, with_code(code, message));
        case ErrorCode::no_such_element:
            throw NoSuchElementError(code, with_code(code, message));
        case ErrorCode::invalid_session_id:
        case ErrorCode::no_such_window:
        case ErrorCode::disconnected:
            throw browser_gone(code, with_code(code, message));
        default:
            break;
    }
    // Comes before the session_not_created test, so a failed start whose message says "chrome not
    // reachable" is thrown as BrowserGoneError.
    if (says_browser_gone(message)) {
        throw browser_gone(code, with_code(code, message));
    }
    if (error.code() == ErrorCode::session_not_created) {
        // Whole, for whoever puts the reason into words: the versions stand on two lines.
        throw BrowserStartError(code,
                                message.rfind(code, 0) == 0 ? message : code + ": " + message);
    }
    throw BrowserError(code, with_code(code, message));
}

// The code is added before shortening, so it counts towards the 200.
std::string quoted_detail(const std::string& code, const std::string& message) {
    return shortened(with_code(code, message), 200);
}

}  // namespace tidewren::chrome
