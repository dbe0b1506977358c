// assignments.ics: the term's deadlines as iCalendar events (RFC 5545).
#include "ics.h"

#include <cstdio>
#include <string_view>

#include "address.h"
#include "ascii.h"
#include "instant.h"
#include "text.h"
#include "text_helpers.h"

namespace tidewren {
namespace {

namespace chr = std::chrono;

// RFC 5545 3.1: a content line is at most 75 octets; a longer one goes on in
// lines that start with a space. Calendar programs that read octets would tear
// a character cut in two, so a fold never falls inside a UTF-8 sequence.
void write_line(std::ostream& out, std::string_view line) {
    constexpr std::size_t longest = 75;
    std::size_t room = longest;
    while (line.size() > room) {
        const std::size_t cut = character_start(line, room);
        out << line.substr(0, cut) << "\r\n ";
        line.remove_prefix(cut);
        room = longest - 1;  // the space in front counts
    }
    out << line << "\r\n";
}

// A TEXT value (RFC 5545 3.3.11): backslash, semicolon, comma and line breaks
// escaped; other control characters, which the format does not allow, become spaces.
std::string escaped(std::string_view text) {
    std::string value;
    value.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
            case '\\':
            case ';':
            case ',':
                value += '\\';
                value += c;
                break;
            case '\r':
                if (i + 1 < text.size() && text[i + 1] == '\n') {
                    ++i;
                }
                value += "\\n";
                break;
            case '\n':
                value += "\\n";
                break;
            default:
                value +=
                    (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7F' ? ' ' : c;
        }
    }
    return value;
}

// "20261213T065959Z": a date-time in UTC (RFC 5545 3.3.5, form 2).
std::string utc_text(chr::sys_seconds instant) {
    const chr::sys_days day = chr::floor<chr::days>(instant);
    const chr::year_month_day date{day};
    const chr::hh_mm_ss time{instant - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

// The same for every export of the same assignment, and unlike any other's:
// the address's path ("/courses/42/assignments/55", which holds the ids), with
// the tag of the deadline where an assignment has several (a discussion's
// checkpoints: "...-55-reply_to_topic"), at the LMS's host. Only letters,
// digits and a few marks, so it needs no escaping.
std::string uid_of(const std::string& link, const std::string& tag) {
    std::string uid;
    for (const char c : address::path_of(link) + (tag.empty() ? "" : "/" + tag)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) ||
                           c == '.' || c == '_' || c == '-';
        if (plain) {
            uid += c;
        } else if (!uid.empty() && uid.back() != '-') {
            uid += '-';
        }
    }
    if (!uid.empty() && uid.back() == '-') {
        uid.pop_back();
    }
    const std::optional<address::Origin> origin = address::parse_origin(link);
    return uid + "@" + (origin ? origin->host : std::string("lms"));
}

std::string summary_of(const AssignmentRow& row) {
    return row.course_name ? row.assignment_name + " (" + *row.course_name + ")"
                           : row.assignment_name;
}

// The row as the CSV has it, under the CSV's own column names.
std::string description_of(const AssignmentRow& row) {
    std::string text = "Due Date: " + row.due_date + "\nPoints: " + row.points;
    if (!row.status.empty()) {
        text += "\nStatus: " + row.status;
    }
    return text + "\nLink: " + row.assignment_link.value_or("");
}

}  // namespace

bool in_calendar(const AssignmentRow& row) {
    return row.assignment_link.has_value() && !row.assignment_link->empty() &&
           zoned_instant(row.due_at).has_value();
}

std::string calendar_name(const std::string& term) {
    const std::string term_name = text::trimmed(term);
    return term_name.empty() ? "Assignments" : term_name + " assignments";
}

void write_ics(std::ostream& out, const std::vector<AssignmentRow>& assignments,
               const std::string& term, chr::sys_seconds stamp, const EarlierEvents& earlier) {
    const std::string name = escaped(calendar_name(term));
    write_line(out, "BEGIN:VCALENDAR");
    write_line(out, "VERSION:2.0");
    write_line(out, "PRODID:-//Tidewren//Assignments//EN");
    write_line(out, "CALSCALE:GREGORIAN");
    write_line(out, "METHOD:PUBLISH");
    // NAME is RFC 7986's; the X- name is the one calendar programs read today.
    write_line(out, "NAME:" + name);
    write_line(out, "X-WR-CALNAME:" + name);
    const std::string made = utc_text(stamp);
    for (const AssignmentRow& row : assignments) {
        if (!in_calendar(row)) {
            continue;
        }
        const std::string uid = uid_of(*row.assignment_link, row.event_tag);
        const std::string start = utc_text(*zoned_instant(row.due_at));
        const std::string summary = escaped(summary_of(row));
        const std::string description = escaped(description_of(row));
        // As a reader of the file has it, so that the same row reads the same.
        const EventContent content{start, unescaped(summary), unescaped(description),
                                   *row.assignment_link};
        write_line(out, "BEGIN:VEVENT");
        write_line(out, "UID:" + uid);
        write_line(out, "DTSTAMP:" + made);
        write_line(out, "SEQUENCE:" + std::to_string(sequence_of(earlier, uid, content)));
        // A date-time and no end: an instant, the same moment in every time zone.
        write_line(out, "DTSTART:" + start);
        write_line(out, "SUMMARY:" + summary);
        write_line(out, "DESCRIPTION:" + description);
        write_line(out, "URL:" + *row.assignment_link);
        // A deadline does not make the student busy.
        write_line(out, "TRANSP:TRANSPARENT");
        write_line(out, "BEGIN:VALARM");
        write_line(out, "ACTION:DISPLAY");
        write_line(out, "DESCRIPTION:" + summary);
        write_line(out, "TRIGGER:-P1D");
        write_line(out, "END:VALARM");
        write_line(out, "END:VEVENT");
    }
    write_line(out, "END:VCALENDAR");
}

}  // namespace tidewren
