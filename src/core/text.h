// Small text and address helpers of the core: splitting a page's text into
// lines and words, and taking addresses apart.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tidewren::text {

// The text split at every "\n"; empty lines stay, nothing is trimmed.
std::vector<std::string> split_lines(const std::string& text);
// The first run of non-blank characters; empty when there is none.
std::string first_word(const std::string& line);
std::string trimmed(std::string_view text);
// ASCII letters in lower case, the rest as it is.
std::string lower(std::string_view text);
std::string quoted(const std::string& text);

// The path of an address: what follows its origin, without query or fragment.
std::string path_of(std::string_view url);

// Scheme, host and port of an address, the port filled in for http and https.
struct UrlOrigin {
    std::string scheme;
    std::string host;
    std::string port;

    friend bool operator==(const UrlOrigin&, const UrlOrigin&) = default;
};
// Nothing when the text is not an absolute address with a host.
std::optional<UrlOrigin> parse_origin(std::string_view url);

}  // namespace tidewren::text
