// Small text and address helpers of the core.
#include "text.h"

#include <algorithm>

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

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace tidewren::text
