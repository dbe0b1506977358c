// Small text and address helpers of the core.
#include "text.h"

#include <algorithm>
#include <cctype>

#include "ascii.h"

namespace tidewren::text {

std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::string first_word(const std::string& line) {
    const auto begin = std::find_if_not(line.begin(), line.end(), is_space);
    return std::string(begin, std::find_if(begin, line.end(), is_space));
}

std::string trimmed(std::string_view text) {
    const auto begin = std::find_if_not(text.begin(), text.end(), is_space);
    const auto end = std::find_if_not(text.rbegin(), text.rend(), is_space).base();
    return begin < end ? std::string(begin, end) : std::string();
}

std::string lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string path_of(std::string_view url) {
    std::string_view rest = url;
    if (const std::size_t scheme = rest.find("://"); scheme != std::string_view::npos) {
        rest.remove_prefix(scheme + 3);
        const std::size_t slash = rest.find('/');
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    return std::string(rest.substr(0, rest.find_first_of("?#")));
}

std::optional<UrlOrigin> parse_origin(std::string_view url) {
    const std::size_t separator = url.find("://");
    if (separator == std::string_view::npos || separator == 0) {
        return std::nullopt;
    }
    UrlOrigin origin{lower(url.substr(0, separator)), {}, {}};
    std::string_view authority = url.substr(separator + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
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
    origin.host = lower(host);
    if (!port.empty()) {
        origin.port = port;
    } else if (origin.scheme == "https") {
        origin.port = "443";
    } else if (origin.scheme == "http") {
        origin.port = "80";
    }
    return origin;
}

}  // namespace tidewren::text
