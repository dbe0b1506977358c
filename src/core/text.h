// Small text helpers of the core: splitting a page's text into lines and words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tidewren::text {

// The text split at every "\n"; empty lines stay, nothing is trimmed.
std::vector<std::string> split_lines(const std::string& text);
// The first run of non-blank characters; empty when there is none.
std::string first_word(const std::string& line);
std::string trimmed(std::string_view text);
std::string quoted(const std::string& text);

}  // namespace tidewren::text
