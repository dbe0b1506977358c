// Plain words for what the driver says when Chrome will not start, goes away or
// cannot load a page.
#include "messages.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "address.h"
#include "ascii.h"
#include "chrome_install.h"
#include "driver_lookup.h"
#include "driver_words.h"
#include "sentences.h"
#include "webdriver_error.h"

namespace tidewren::chrome {

namespace {

// The version number that follows `label` in `text`, digits and dots.
std::optional<std::string> number_after(const std::string& text, std::string_view label) {
    // Only the first occurrence of the label counts, and the number has to start right after it.
    // With "Current browser version is " as label, "Current browser version is 120.0.6099.109
    // with" gives "120.0.6099.109": the space ends it.
    const auto at = text.find(label);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    // Bounds what a garbled message can put into a sentence shown to the student; a longer run is
    // cut at this length, not rejected.
    constexpr std::size_t longest = 24;
    std::string number;
    for (std::size_t i = at + label.size(); i < text.size() && number.size() < longest; ++i) {
        // A dot is taken only after a digit, so text that starts with a dot right after the label
        // gives no number.
        if (!is_digit(text[i]) && !(text[i] == '.' && !number.empty())) {
            break;
        }
        number += text[i];
    }
    // The loop also takes the full stop that ends a sentence: "114." becomes "114" here.
    while (!number.empty() && number.back() == '.') {
        number.pop_back();
    }
    // A label with no digit behind it is treated like a missing label, so callers have one case to
    // test.
    if (number.empty()) {
        return std::nullopt;
    }
    return number;
}

// A limit is never below 0.
Said duration_words(std::chrono::seconds limit) {
    // Clamped before the cast: a negative count turned into an unsigned type would wrap to a huge
    // duration.
    const auto seconds = static_cast<std::size_t>(std::max<std::int64_t>(limit.count(), 0));
    // Only whole minutes are said as minutes: 120 gives 2 minutes, 90 stays 90 seconds. Zero also
    // divides by 60, hence the second test, which keeps it as 0 seconds.
    if (seconds % 60 == 0 && seconds > 0) {
        return {sentences::duration_minutes, seconds / 60};
    }
    return {sentences::duration_seconds, seconds};
}

// What Chrome's network error code means for the student; nothing for one of no
// plain meaning.
Said net_error_words(const std::string& name) {
    // The names stand without "net::", as navigation_error cuts it off before it asks. They are
    // compared whole, so a longer code that merely starts like one of these does not match.
    static const std::pair<std::string_view, Sentence> words[] = {
        {"ERR_CONNECTION_REFUSED", sentences::site_refused_connection},
        {"ERR_NAME_NOT_RESOLVED", sentences::site_name_unknown},
        {"ERR_INTERNET_DISCONNECTED", sentences::computer_offline},
        {"ERR_CONNECTION_TIMED_OUT", sentences::site_silent},
        {"ERR_TIMED_OUT", sentences::site_silent},
        {"ERR_ADDRESS_UNREACHABLE", sentences::site_out_of_reach},
        {"ERR_NETWORK_CHANGED", sentences::network_changed},
        {"ERR_CONNECTION_RESET", sentences::connection_cut},
        {"ERR_CONNECTION_CLOSED", sentences::connection_cut},
        {"ERR_TUNNEL_CONNECTION_FAILED", sentences::proxy_cannot_reach_site},
        {"ERR_PROXY_CONNECTION_FAILED", sentences::proxy_silent},
    };
    for (const auto& [code, meaning] : words) {
        if (name == code) {
            return meaning;
        }
    }
    // Certificate and TLS codes come in families, so a prefix decides: ERR_CERT_DATE_INVALID lands
    // here. rfind with position 0 can match only at the start of the name.
    if (name.rfind("ERR_CERT_", 0) == 0) {
        return sentences::certificate_not_trusted;
    }
    if (name.rfind("ERR_SSL_", 0) == 0) {
        return sentences::secure_connection_failed;
    }
    // The empty value makes navigation_error fall back to the sentence that gives Chrome's code
    // without a meaning.
    return {};
}

}  // namespace

// Goes from the most specific cause to the least and throws at the first that fits. The hint is
// used only in the last case, since the first two already know the cause.
void throw_session_error(const std::string& code, const std::string& message, const Said& hint) {
    // Recognised by ChromeDriver's own English wording. Should that wording differ, the failure is
    // still reported, by the general case at the end.
    if (const auto supported = number_after(message, "only supports Chrome version ")) {
        // Chrome's own version may be absent from the message; the sentence then names only the
        // version the driver supports.
        const auto current = number_after(message, "Current browser version is ");
        throw BrowserStartError(
            code,
            current ? Said(sentences::driver_for_other_chrome_than, {*supported, *current})
                    : Said(sentences::driver_for_other_chrome, {*supported}),
            same_major_advice());
    }
    if (message.find("cannot find Chrome binary") != std::string::npos ||
        message.find("no chrome binary") != std::string::npos) {
        throw chrome_not_found(code);
    }
    // Cause unknown: the student gets the hint as the reason, if there is one, and the driver's
    // own words follow in brackets so that the detail is not lost.
    throw BrowserStartError(code,
                            hint.empty() ? Said(sentences::chrome_did_not_start)
                                         : Said(sentences::chrome_did_not_start_because, {hint}),
                            sentences::check_chrome_opens,
                            "(ChromeDriver: " + quoted_detail(code, message) + ")");
}

std::optional<BrowserError> navigation_error(const std::string& url, const BrowserError& error,
                                             std::chrono::seconds page_load_limit) {
    const std::string origin(address::origin_text(url));
    Said advice(sentences::check_connection, {origin});
    // The timeout is told by the error's code and comes before the search of the message, so a
    // timeout is said as one even if its text also holds a "net::" code.
    if (webdriver::error_code(error.code()) == webdriver::ErrorCode::timeout) {
        return BrowserError(
            error.code(),
            Said(sentences::site_did_not_answer, {origin, duration_words(page_load_limit), url}),
            std::move(advice));
    }
    const std::string message = error.what();
    const auto at = message.find("net::ERR_");
    if (at != std::string::npos) {
        // The search for the end starts behind "net::", because its small letters and colons are
        // not in the set and would end the name at once.
        const auto end = message.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789",
                                                   at + std::string_view("net::").size());
        // In "unknown error: net::ERR_TIMED_OUT (" the prefix is at 15, the name starts at 20 and
        // the space is at 33, so 33 - 15 - 5 = 13 characters are taken. When nothing follows the
        // name, it runs to the end of the message.
        const std::string name =
            message.substr(at + 5, end == std::string::npos ? std::string::npos : end - at - 5);
        Said meaning = net_error_words(name);
        const std::string chrome_code = "net::" + name;
        // Chrome's code is given with or without a plain meaning, so that it can be looked up. The
        // test of `meaning` is done before the branch that moves it.
        return BrowserError(error.code(),
                            meaning.empty()
                                ? Said(sentences::site_unreachable, {origin, chrome_code})
                                : Said(sentences::site_unreachable_because,
                                       {origin, std::move(meaning), chrome_code}),
                            std::move(advice));
    }
    return std::nullopt;
}

std::optional<BrowserError> click_error(const std::optional<std::string>& target,
                                        const BrowserError& error,
                                        std::chrono::seconds page_load_limit) {
    // Only a timeout is put into words for a click; a "net::" code in the message of any other
    // failure is not looked at.
    if (webdriver::error_code(error.code()) != webdriver::ErrorCode::timeout) {
        return std::nullopt;
    }
    // A link to a page: said as its navigation's would be.
    if (target && target->find("://") != std::string::npos) {
        // The code is known to be a timeout here, so navigation_error answers from its first case
        // and names the link's site. A target without "://", such as a mailto link, gets the
        // general sentence below.
        return navigation_error(*target, error, page_load_limit);
    }
    return BrowserError(
        error.code(),
        Said(sentences::site_did_not_answer_after_click, {duration_words(page_load_limit)}),
        sentences::check_internet_connection);
}

// The code is carried over unchanged, so callers can still tell failures apart by it; the earlier
// text becomes the bracketed detail.
BrowserGoneError gone_in_words(const BrowserGoneError& error) {
    return BrowserGoneError(error.code(), sentences::browser_closed,
                            sentences::press_submit_to_start_again,
                            Said(sentences::in_brackets, {error.said()}));
}

bool stopped_answering(const BrowserError& error, ProcessState chrome, ProcessState driver) {
    // A stopped process settles it whatever the error says, since it cannot answer until it is
    // continued.
    if (chrome == ProcessState::stopped || driver == ProcessState::stopped) {
        return true;
    }
    // No answer from the driver within the command's limit while it and
    // Chrome are still there: Chrome holds it up. A driver that died gives no
    // answer either, but at once, and is gone.
    return chrome == ProcessState::running && driver == ProcessState::running &&
           error.code() == "driver unreachable";
}

BrowserGoneError not_answering_in_words(const BrowserError& error) {
    return BrowserGoneError(error.code(), sentences::chrome_not_answering,
                            sentences::end_chrome_and_start_again,
                            Said(sentences::in_brackets, {error.said()}));
}

}  // namespace tidewren::chrome
