// The character classes that the program's readers of text share: ASCII, and
// for any char (<cctype>'s take only an unsigned char's value, and follow the
// locale).
#pragma once

namespace tidewren {

inline constexpr bool is_digit(char c) noexcept {
    return c >= '0' && c <= '9';
}

// White space as the C locale has it: space, tab, line feed, vertical tab,
// form feed, carriage return.
inline constexpr bool is_space(char c) noexcept {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace tidewren
