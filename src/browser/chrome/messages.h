// Plain words for what the driver says when Chrome will not start, goes away or
// cannot load a page, with what the student can do about it.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "browser.h"
#include "process_guard.h"

namespace tidewren::chrome {

// Throws BrowserStartError with plain words for a failed "new session". `hint`,
// when not empty, is what this program knows of why Chrome may not start.
[[noreturn]] void throw_session_error(const std::string& code, const std::string& message,
                                      const Said& hint = {});

// Plain words for a navigation to `url` that failed with `error`: a site that
// did not answer within `page_load_limit`, or one that could not be reached
// (Chrome's "net::ERR_..." codes). Nothing for any other failure.
std::optional<BrowserError> navigation_error(const std::string& url, const BrowserError& error,
                                             std::chrono::seconds page_load_limit);

// Plain words for a click that failed with `error`: the page the click opened
// did not answer within `page_load_limit`, as a navigation's would not.
// `target` is where the clicked link leads, when it is a link. Nothing for any
// other failure.
std::optional<BrowserError> click_error(const std::optional<std::string>& target,
                                        const BrowserError& error,
                                        std::chrono::seconds page_load_limit);

// The browser that went away, in plain words, with what ChromeDriver said of it.
BrowserGoneError gone_in_words(const BrowserGoneError& error);

// Whether a command failed with `error` because Chrome stopped answering, by
// how Chrome's processes and the driver's stand now: one of them is stopped,
// or the driver gave no answer in time while it and Chrome still run. A
// window closed, a session ended or a Chrome that ended is none of these.
bool stopped_answering(const BrowserError& error, ProcessState chrome, ProcessState driver);

// Chrome that stopped answering, in plain words, with what ChromeDriver said:
// a BrowserGoneError, since nothing more can be asked of it.
BrowserGoneError not_answering_in_words(const BrowserError& error);

}  // namespace tidewren::chrome
