// The character classes that the program's readers of text share: ASCII, and
// for any char (<cctype>'s take only an unsigned char's value).
#pragma once

namespace tidewren {

inline constexpr bool is_digit(char c) noexcept {
    return c >= '0' && c <= '9';
}

}  // namespace tidewren
