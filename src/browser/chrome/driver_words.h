// ChromeDriver in its own terms: what it adds to the W3C new-session reply, and
// its failures, which its words tell apart, as the port's errors.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "browser.h"
#include "webdriver_error.h"

namespace tidewren::chrome {

// What ChromeDriver says of the Chrome it started for a session, in fields of
// its own in the session's capabilities. Only for cleaning up after Chrome:
// an odd or missing field is left at its default.
struct ChromeSession {
    long long chrome_pid = 0;  // "goog:processID"
    std::string profile_dir;   // "chrome": {"userDataDir"}
};
ChromeSession read_chrome_session(const nlohmann::json& capabilities);

// Throws the port's error for a command that failed: a stale element, no such
// element, a browser gone (no answer, a closed window or session, or Chrome
// lost by ChromeDriver's words), a session that did not start (the driver's
// whole message, for throw_session_error to put into plain words), or a
// BrowserError with the driver's code.
[[noreturn]] void throw_browser_error(const webdriver::Error& error);

// Chrome went away, or its driver did, as ChromeDriver said: `said`, one line.
BrowserGoneError browser_gone(const std::string& code, const Said& said);

// The driver's message for a quote in one of ours: its first line, with its
// code, shortened.
std::string quoted_detail(const std::string& code, const std::string& message);

}  // namespace tidewren::chrome
