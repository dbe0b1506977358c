// The character classes and case that the program's readers of text share: ASCII, and
// for any char (<cctype>'s take only an unsigned char's value, and follow the
// locale).
#pragma once

#include <string>
#include <string_view>

namespace tidewren {

inline constexpr bool is_digit(char c) noexcept {
    return c >= '0' && c <= '9';
}

// White space as the C locale has it: space, tab, line feed, vertical tab,
// form feed, carriage return.
inline constexpr bool is_space(char c) noexcept {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

inline constexpr char to_lower(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with its ASCII letters in lower case; the rest as it is.
inline std::string lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = to_lower(c);
    }
    return result;
}

}  // namespace tidewren
