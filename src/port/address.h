// Web addresses, read one way for the whole program: where an address's origin
// ends and its path begins, and what its origin is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ascii.h"

namespace tidewren::address {

// The address up to its path, query or fragment, as written ("https://host:8443");
// the whole text when it has no "://".
inline std::string_view origin_text(std::string_view url) {
    const std::size_t separator = url.find("://");
    if (separator == std::string_view::npos) {
        return url;
    }
    return url.substr(0, url.find_first_of("/?#", separator + 3));
}

// The path of an address: what follows its origin, without query or fragment.
inline std::string path_of(std::string_view url) {
    std::string_view rest = url;
    if (url.find("://") != std::string_view::npos) {
        rest.remove_prefix(origin_text(url).size());
    }
    return std::string(rest.substr(0, rest.find_first_of("?#")));
}

// The LMS's number for what a path names right after `prefix`: "42" for
// "/courses/42" after "/courses/"; nothing where the rest is not a whole number.
inline std::optional<std::string> id_after(std::string_view path, std::string_view prefix) {
    if (!path.starts_with(prefix) || path.size() == prefix.size()) {
        return std::nullopt;
    }
    const std::string_view id = path.substr(prefix.size());
    for (const char c : id) {
        if (!is_digit(c)) {
            return std::nullopt;
        }
    }
    return std::string(id);
}

// Scheme, host and port of an address, in lower case, the port filled in for
// http and https.
struct Origin {
    std::string scheme;
    std::string host;
    std::string port;

    friend bool operator==(const Origin&, const Origin&) = default;
};

// Nothing when the text is not an absolute address with a host.
inline std::optional<Origin> parse_origin(std::string_view url) {
    const std::size_t separator = url.find("://");
    if (separator == std::string_view::npos || separator == 0) {
        return std::nullopt;
    }
    std::string_view authority = origin_text(url).substr(separator + 3);
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority = authority.substr(at + 1);  // user name and password are not the host
    }
    std::string_view host = authority;
    std::string_view port;
    const std::size_t bracket = authority.rfind(']');  // an IPv6 address holds colons
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket)) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty()) {
        return std::nullopt;
    }
    Origin origin{lower(url.substr(0, separator)), lower(host), std::string(port)};
    if (origin.port.empty()) {
        if (origin.scheme == "https") {
            origin.port = "443";
        } else if (origin.scheme == "http") {
            origin.port = "80";
        }
    }
    return origin;
}

}  // namespace tidewren::address
