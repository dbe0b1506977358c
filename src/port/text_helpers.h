// The text helpers that the core and the browser side share, each written
// once: the first line of a message, and a text cut short for showing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace tidewren {

// `text` up to its first line end (LF or CR, as Windows' CRLF starts).
inline std::string_view first_line(std::string_view text) {
    return text.substr(0, std::min(text.find_first_of("\r\n"), text.size()));
}

// Where the UTF-8 character that holds byte `at` of `text` starts: a cut
// there never falls inside a character. `at` must be within `text`.
inline std::size_t character_start(std::string_view text, std::size_t at) {
    // A continuation byte (10xxxxxx) belongs to the character before it.
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) {
        --at;
    }
    return at;
}

// `text`, or its first `limit` bytes and "..." when it is longer; cut before
// a UTF-8 character, never inside one.
inline std::string shortened(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return std::string(text);
    }
    return std::string(text.substr(0, character_start(text, limit))) + "...";
}

}  // namespace tidewren
