// Plain words for what the driver says when Chrome will not start, goes away or
// cannot load a page.
#include "messages.h"

#include <string_view>
#include <utility>

#include "ascii.h"
#include "chrome_install.h"
#include "driver_lookup.h"
#include "driver_words.h"
#include "webdriver_error.h"

namespace tidewren::chrome {

namespace {

// The version number that follows `label` in `text`, digits and dots.
std::optional<std::string> number_after(const std::string& text, std::string_view label) {
    const auto at = text.find(label);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    constexpr std::size_t longest = 24;
    std::string number;
    for (std::size_t i = at + label.size(); i < text.size() && number.size() < longest; ++i) {
        if (!is_digit(text[i]) && !(text[i] == '.' && !number.empty())) {
            break;
        }
        number += text[i];
    }
    while (!number.empty() && number.back() == '.') {
        number.pop_back();
    }
    if (number.empty()) {
        return std::nullopt;
    }
    return number;
}

// "https://host:port" of an address: all before its path, query or fragment;
// the address itself when it has no host.
std::string without_path(const std::string& url) {
    const auto scheme_end = url.find("://");
    if (scheme_end == std::string::npos) {
        return url;
    }
    return url.substr(0, url.find_first_of("/?#", scheme_end + 3));
}

std::string duration_words(std::chrono::seconds limit) {
    const auto seconds = limit.count();
    if (seconds % 60 == 0) {
        const auto minutes = seconds / 60;
        return std::to_string(minutes) + (minutes == 1 ? " minute" : " minutes");
    }
    return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

// What Chrome's network error code means for the student; empty for one of no
// plain meaning.
std::string net_error_words(const std::string& name) {
    static const std::pair<std::string_view, std::string_view> words[] = {
        {"ERR_CONNECTION_REFUSED", "it refused the connection; it may be down"},
        {"ERR_NAME_NOT_RESOLVED", "its name could not be looked up"},
        {"ERR_INTERNET_DISCONNECTED", "this computer is not connected to the internet"},
        {"ERR_CONNECTION_TIMED_OUT", "it did not answer"},
        {"ERR_TIMED_OUT", "it did not answer"},
        {"ERR_ADDRESS_UNREACHABLE", "it cannot be reached from this network"},
        {"ERR_NETWORK_CHANGED", "the network changed while Chrome was connecting"},
        {"ERR_CONNECTION_RESET", "the connection to it was cut off"},
        {"ERR_CONNECTION_CLOSED", "the connection to it was cut off"},
        {"ERR_TUNNEL_CONNECTION_FAILED", "the proxy server could not connect to it"},
        {"ERR_PROXY_CONNECTION_FAILED", "the proxy server does not answer"},
    };
    for (const auto& [code, meaning] : words) {
        if (name == code) {
            return std::string(meaning);
        }
    }
    if (name.rfind("ERR_CERT_", 0) == 0) {
        return "its certificate is not trusted";
    }
    if (name.rfind("ERR_SSL_", 0) == 0) {
        return "the secure connection to it failed";
    }
    return {};
}

}  // namespace

void throw_session_error(const std::string& code, const std::string& message,
                         const std::string& hint) {
    if (const auto supported = number_after(message, "only supports Chrome version ")) {
        std::string text =
            "ChromeDriver and Chrome are of different major versions: this ChromeDriver "
            "works only with Chrome " +
            *supported;
        if (const auto current = number_after(message, "Current browser version is ")) {
            text += ", but Chrome is " + *current;
        }
        text += ". Both need the same major version:";
        throw BrowserStartError(code, text, same_major_advice());
    }
    if (message.find("cannot find Chrome binary") != std::string::npos ||
        message.find("no chrome binary") != std::string::npos) {
        throw chrome_not_found(code);
    }
    std::string text = "Chrome could not start.";
    if (!hint.empty()) {
        text += " " + hint;
    }
    throw BrowserStartError(
        code, text, "Check that Chrome opens by itself on this computer, then press Submit again.",
        "(ChromeDriver: " + quoted_detail(code, message) + ")");
}

std::optional<BrowserError> navigation_error(const std::string& url, const BrowserError& error,
                                             std::chrono::seconds page_load_limit) {
    const std::string origin = without_path(url);
    std::string advice = "Check your internet connection and that " + origin +
                         " opens in Chrome, then press Submit again.";
    if (webdriver::error_code(error.code()) == webdriver::ErrorCode::timeout) {
        return BrowserError(error.code(),
                            "the site at " + origin + " did not answer for " +
                                duration_words(page_load_limit) + " (" + url +
                                " had still not loaded).",
                            std::move(advice));
    }
    const std::string message = error.what();
    const auto at = message.find("net::ERR_");
    if (at != std::string::npos) {
        const auto end = message.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789",
                                                   at + std::string_view("net::").size());
        const std::string name =
            message.substr(at + 5, end == std::string::npos ? std::string::npos : end - at - 5);
        const std::string meaning = net_error_words(name);
        return BrowserError(error.code(),
                            "the site at " + origin + " could not be reached" +
                                (meaning.empty() ? "" : ": " + meaning) +
                                " (Chrome says net::" + name + ").",
                            std::move(advice));
    }
    return std::nullopt;
}

std::optional<BrowserError> click_error(const std::optional<std::string>& target,
                                        const BrowserError& error,
                                        std::chrono::seconds page_load_limit) {
    if (webdriver::error_code(error.code()) != webdriver::ErrorCode::timeout) {
        return std::nullopt;
    }
    // A link to a page: said as its navigation's would be.
    if (target && target->find("://") != std::string::npos) {
        return navigation_error(*target, error, page_load_limit);
    }
    return BrowserError(error.code(),
                        "the site did not answer for " + duration_words(page_load_limit) +
                            " (the page that the click opened had still not loaded).",
                        "Check your internet connection, then press Submit again.");
}

BrowserGoneError gone_in_words(const BrowserGoneError& error) {
    return BrowserGoneError(error.code(), "the browser window was closed or Chrome stopped;",
                            "press Submit to start the run again",
                            "(" + std::string(error.what()) + ")");
}

}  // namespace tidewren::chrome
