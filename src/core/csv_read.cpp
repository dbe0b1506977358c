// An earlier assignments.csv read back into its rows.
#include "csv_read.h"

#include <array>
#include <charconv>
#include <string>

namespace tidewren {
namespace {

using Record = std::vector<std::string>;

// RFC 4180's records: a quoted field may hold commas, quotes (doubled) and
// line breaks; a record ends at CRLF or LF. None when a quote is left open.
std::optional<std::vector<Record>> records_of(std::string_view text) {
    std::vector<Record> records;
    Record record;
    std::string field;
    bool quoted = false;
    bool in_record = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        in_record = true;
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;  // the LF ends it
        } else if (c == '\n') {
            record.push_back(std::move(field));
            field.clear();
            records.push_back(std::move(record));
            record.clear();
            in_record = false;
        } else {
            field += c;
        }
    }
    if (quoted) {
        return std::nullopt;
    }
    if (in_record) {
        record.push_back(std::move(field));
        records.push_back(std::move(record));
    }
    return records;
}

// The cell as the page showed it: write_csv put a zero-width space in front of
// a text that starts with =, +, - or @.
std::string as_written(std::string cell) {
    constexpr std::string_view zero_width_space = "\xE2\x80\x8B";
    if (cell.starts_with(zero_width_space) && cell.size() > zero_width_space.size() &&
        std::string_view("=+-@").find(cell[zero_width_space.size()]) != std::string_view::npos) {
        cell.erase(0, zero_width_space.size());
    }
    return cell;
}

std::optional<int> number_in(const std::string& cell) {
    int number = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
    if (error != std::errc() || end != cell.data() + cell.size() || cell.empty()) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::string> unless_empty(std::string cell) {
    return cell.empty() ? std::nullopt : std::optional(std::move(cell));
}

}  // namespace

std::optional<std::vector<AssignmentRow>> read_csv(std::string_view text) {
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (text.starts_with(bom)) {
        text.remove_prefix(bom.size());
    }
    const std::optional<std::vector<Record>> records = records_of(text);
    if (!records || records->empty()) {
        return std::nullopt;
    }
    enum Column { name, due_date, days_left, points, course, link, status };
    const std::array<std::string_view, 7> names = {"Assignments", "Due Date", "Days Left", "Points",
                                                   "Course Name", "Link",     "Status"};
    // Where each column is in the file; the file may hold them in another order.
    std::array<std::size_t, 7> at{};
    const Record& header = records->front();
    for (std::size_t k = 0; k < names.size(); ++k) {
        at[k] = header.size();
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (header[i] == names[k]) {
                at[k] = i;
            }
        }
        // Status came later than the others: a file of before has none.
        if (at[k] == header.size() && k != status) {
            return std::nullopt;
        }
    }
    std::vector<AssignmentRow> rows;
    for (std::size_t r = 1; r < records->size(); ++r) {
        const Record& record = (*records)[r];
        if (record.size() == 1 && record.front().empty()) {
            continue;  // an empty line
        }
        const auto cell = [&record, &at](Column column) {
            return at[column] < record.size() ? record[at[column]] : std::string();
        };
        rows.push_back({as_written(cell(name)), as_written(cell(due_date)),
                        number_in(cell(days_left)), as_written(cell(points)),
                        unless_empty(as_written(cell(course))),
                        unless_empty(as_written(cell(link))), cell(status)});
    }
    return rows;
}

}  // namespace tidewren
