// What the course manager needs of a browser, in the words of the course walk.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "element.h"
#include "error.h"
#include "script_value.h"

namespace tidewren {

// Any failure reported by the browser or its driver. `code()` is the W3C
// WebDriver error code ("no such element", "stale element reference", ...),
// or a code of our own for failures outside the protocol ("driver not found").
// The advice and the detail are as for Error.
class BrowserError : public Error {
  public:
    BrowserError(std::string code, Said message, Said advice = {}, Said detail = {})
        : Error(std::move(message), std::move(advice), std::move(detail)), code_(std::move(code)) {}

    const std::string& code() const noexcept { return code_; }

  private:
    std::string code_;
};

// The element belongs to a page the browser no longer shows.
class StaleElementError : public BrowserError {
  public:
    using BrowserError::BrowserError;
};

// A lookup of the first match found nothing.
class NoSuchElementError : public BrowserError {
  public:
    using BrowserError::BrowserError;
};

// The browser window was closed, Chrome or its driver went away, or Chrome
// stopped answering: nothing more can be asked of the browser.
class BrowserGoneError : public BrowserError {
  public:
    using BrowserError::BrowserError;
};

// A page that a navigation or a click opened did not finish loading within the
// limit set by limit_page_loads; the browser stopped loading it and shows what
// it had of it, or the page before.
class PageLoadTimeoutError : public BrowserError {
  public:
    using BrowserError::BrowserError;
};

// Chrome or ChromeDriver could not be started; the message says what to do.
class BrowserStartError : public BrowserError {
  public:
    using BrowserError::BrowserError;
};

class Browser {
  public:
    virtual ~Browser() = default;

    // How long a navigation, or a click that opens a page, waits for that page
    // to load before it stops the load and throws PageLoadTimeoutError. A
    // browser that loads no real pages may ignore it.
    virtual void limit_page_loads(std::chrono::milliseconds limit) { (void)limit; }

    virtual void navigate(const std::string& url) = 0;
    virtual std::string current_url() = 0;

    // The first match, or NoSuchElementError.
    virtual Element find_element(By by, const std::string& value) = 0;
    virtual Element find_element(const Element& from, By by, const std::string& value) = 0;
    // Every match in document order; empty when nothing matches.
    virtual std::vector<Element> find_elements(By by, const std::string& value) = 0;
    virtual std::vector<Element> find_elements(const Element& from, By by,
                                               const std::string& value) = 0;

    // Rendered text, lines separated by "\n".
    virtual std::string text(const Element& element) = 0;
    // The attribute as the page writes it; nullopt when it is absent.
    virtual std::optional<std::string> attribute(const Element& element,
                                                 const std::string& name) = 0;
    // The DOM property; strings as they are, other JSON values in their JSON
    // text, nullopt for null or undefined.
    virtual std::optional<std::string> property(const Element& element,
                                                const std::string& name) = 0;
    virtual void click(const Element& element) = 0;

    // Runs `script`, the body of an async function, in the page shown, and
    // returns what it resolves to, as JSON would carry it. A script that throws
    // fails with a BrowserError.
    virtual ScriptValue run_script(const std::string& script) = 0;

    // Whether the browser shows an error page of its own in place of the
    // site's, as when the site did not answer.
    virtual bool shows_error_page() = 0;
};

}  // namespace tidewren
