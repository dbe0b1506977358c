// assignments.csv: the rows of one collection, as spreadsheet programs read them.
#include "csv.h"

#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace tidewren {
namespace {

// RFC 4180: quotes only where the field needs them, inner quotes doubled.
void write_field(std::ostream& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out << field;
        return;
    }
    out << '"';
    for (const char c : field) {
        if (c == '"') {
            out << '"';
        }
        out << c;
    }
    out << '"';
}

// Spreadsheet programs read a cell that starts with =, +, - or @ as a formula
// (Calc: =; Excel: all four) or a signed number ("+1" shows as 1). A zero-width
// space in front keeps such a text cell text, reading exactly as the page showed
// it. Only text columns get it: Days Left stays a number, -3 included.
std::string as_text(std::string_view field) {
    constexpr std::string_view zero_width_space = "\xE2\x80\x8B";  // U+200B
    if (!field.empty() && std::string_view("=+-@").find(field.front()) != std::string_view::npos) {
        return std::string(zero_width_space) + std::string(field);
    }
    return std::string(field);
}

void write_record(std::ostream& out, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (const auto field : fields) {
        if (!first) {
            out << ',';
        }
        first = false;
        write_field(out, field);
    }
    out << "\r\n";
}

}  // namespace

void write_csv(std::ostream& out, const std::vector<AssignmentRow>& assignments) {
    out << "\xEF\xBB\xBF";  // spreadsheet programs on Windows need it to read UTF-8
    write_record(
        out, {"Assignments", "Due Date", "Days Left", "Points", "Course Name", "Link", "Status"});
    for (const auto& row : assignments) {
        // An undated assignment leaves Days Left empty, as its Due Date is.
        const std::string days_left = row.days_left ? std::to_string(*row.days_left) : "";
        write_record(out, {as_text(row.assignment_name), as_text(row.due_date), days_left,
                           as_text(row.points), as_text(row.course_name.value_or("")),
                           as_text(row.assignment_link.value_or("")), row.status});
    }
}

std::string create_csv(const std::vector<AssignmentRow>& assignments) {
    std::ostringstream csv;
    write_csv(csv, assignments);
    return std::move(csv).str();
}

}  // namespace tidewren
