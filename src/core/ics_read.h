// An earlier assignments.ics read back: the calendar's name and what each of
// its events held, and the SEQUENCE that an event of the next file takes from it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tidewren {

// What a calendar program shows of an event: when a later import changes it,
// the event's SEQUENCE goes up. DTSTAMP is not among it: it is only when the
// file was made.
struct EventContent {
    std::string start;        // DTSTART's value, as written ("20261213T065959Z")
    std::string summary;      // unescaped
    std::string description;  // unescaped
    std::string url;

    friend bool operator==(const EventContent&, const EventContent&) = default;
};

struct EarlierEvent {
    EventContent content;
    int sequence = 0;  // 0 where the file gave none, or none that reads as one
};

// The events of a calendar file by UID.
using EarlierEvents = std::map<std::string, EarlierEvent>;

struct EarlierCalendar {
    // NAME, else X-WR-CALNAME, unescaped; none when the file names no calendar.
    std::optional<std::string> name;
    EarlierEvents events;
};

// Reads a calendar file as RFC 5545 writes it, forgiving as calendar programs
// are: LF as well as CRLF, folded lines (a space or tab in front), properties
// with parameters, any case. What is not a calendar reads as one without events.
EarlierCalendar read_earlier_calendar(std::string_view text);

// A TEXT value with its escapes (RFC 5545 3.3.11) undone: \\ \; \, \n \N.
std::string unescaped(std::string_view value);

// The SEQUENCE of the event `uid` with `content`: 0 for an event `earlier`
// does not hold, the earlier one's when its content is the same, one more
// when it is not.
int sequence_of(const EarlierEvents& earlier, const std::string& uid, const EventContent& content);

}  // namespace tidewren
