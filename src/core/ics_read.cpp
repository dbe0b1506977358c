// An earlier assignments.ics read back, and the SEQUENCE an event takes from it.
#include "ics_read.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "ascii.h"

namespace tidewren {
namespace {

// RFC 5545 3.1's unfolding: a line break followed by a space or a tab is
// removed with them. Lines end in CRLF, or LF as some programs write them.
std::vector<std::string> content_lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty() && (line.front() == ' ' || line.front() == '\t') && !lines.empty()) {
            lines.back() += line.substr(1);
        } else {
            lines.emplace_back(line);
        }
    }
    return lines;
}

// A content line: its name, in lower case, and its value; the parameters
// between them are passed over, a colon in a quoted one included.
struct ContentLine {
    std::string name;
    std::string_view value;
};

ContentLine split(std::string_view line) {
    ContentLine split;
    const std::size_t name_end = std::min(line.find_first_of(";:"), line.size());
    split.name = lower(line.substr(0, name_end));
    bool quoted = false;
    for (std::size_t i = name_end; i < line.size(); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ':' && !quoted) {
            split.value = line.substr(i + 1);
            return split;
        }
    }
    split.name.clear();  // no value: not a content line
    return split;
}

int sequence_in(std::string_view value) {
    int sequence = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), sequence);
    return error == std::errc() && end == value.data() + value.size() && sequence >= 0 ? sequence
                                                                                       : 0;
}

}  // namespace

std::string unescaped(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const char next = value[++i];
        text += next == 'n' || next == 'N' ? '\n' : next;
    }
    return text;
}

EarlierCalendar read_earlier_calendar(std::string_view text) {
    EarlierCalendar calendar;
    std::optional<std::string> x_name;
    // The components the line is in, innermost last: an alarm's DESCRIPTION is not its event's.
    std::vector<std::string> within;
    std::string uid;
    EarlierEvent event;
    for (const std::string& line : content_lines(text)) {
        const ContentLine property = split(line);
        if (property.name == "begin") {
            within.push_back(lower(property.value));
            if (within.back() == "vevent") {
                uid.clear();
                event = {};
            }
            continue;
        }
        if (property.name == "end") {
            if (!within.empty()) {
                if (within.back() == "vevent" && within.size() == 2 && !uid.empty()) {
                    calendar.events.emplace(uid, event);  // the first of a UID stands
                }
                within.pop_back();
            }
            continue;
        }
        if (within.size() == 1 && within.back() == "vcalendar") {
            if (property.name == "name") {
                calendar.name = unescaped(property.value);
            } else if (property.name == "x-wr-calname") {
                x_name = unescaped(property.value);
            }
            continue;
        }
        if (within.size() != 2 || within.back() != "vevent") {
            continue;
        }
        if (property.name == "uid") {
            uid = property.value;
        } else if (property.name == "sequence") {
            event.sequence = sequence_in(property.value);
        } else if (property.name == "dtstart") {
            event.content.start = property.value;
        } else if (property.name == "summary") {
            event.content.summary = unescaped(property.value);
        } else if (property.name == "description") {
            event.content.description = unescaped(property.value);
        } else if (property.name == "url") {
            event.content.url = property.value;
        }
    }
    if (!calendar.name) {
        calendar.name = std::move(x_name);
    }
    return calendar;
}

int sequence_of(const EarlierEvents& earlier, const std::string& uid, const EventContent& content) {
    const auto found = earlier.find(uid);
    if (found == earlier.end()) {
        return 0;
    }
    const EarlierEvent& before = found->second;
    return before.content == content ? before.sequence : before.sequence + 1;
}

}  // namespace tidewren
