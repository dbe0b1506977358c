// assignments.csv: the rows of one collection, replaced whole or not at all.
#include "csv.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "platform/files.h"
#include "sentences.h"

namespace tidewren {
namespace {

namespace fs = std::filesystem;

constexpr const char* file_name = "assignments.csv";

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

// What went wrong, and what to do about it where the student can.
struct Cause {
    Said reason;
    Said advice;
};

Cause explain(std::error_code error) {
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) {
        return {Said(sentences::access_denied), Said(sentences::close_the_file)};
    }
    if (error == std::errc::no_space_on_device) {
        return {Said(sentences::disk_full), Said(sentences::free_some_space)};
    }
    if (error == std::errc::read_only_file_system) {
        return {Said(sentences::read_only_disk), {}};
    }
    return {error.message(), {}};
}

// The path in UTF-8 whatever the system's code page, for messages.
std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

[[noreturn]] void fail(const fs::path& folder, Cause cause) {
    throw CsvWriteError(
        Said(sentences::could_not_write, {std::string(file_name), utf8(folder), cause.reason}),
        std::move(cause.advice));
}

[[noreturn]] void fail(const fs::path& folder, std::error_code error) {
    fail(folder, explain(error));
}

std::error_code errno_code(int fallback = EIO) {
    return {errno != 0 ? errno : fallback, std::generic_category()};
}

// Writes and closes `file`; the error of the first step that failed, if any.
std::error_code write_and_close(std::FILE* file, const std::string& bytes) {
    errno = 0;
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    const std::error_code write_error = written ? std::error_code() : errno_code();
    errno = 0;
    const bool closed = std::fclose(file) == 0;
    if (!written) {
        return write_error;
    }
    return closed ? std::error_code() : errno_code();
}

// A name next to the target that no other file has; created exclusively.
std::FILE* create_temporary(const fs::path& folder, fs::path& path) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        path = folder / ("." + std::string(file_name) + "." +
                         std::to_string(random() % 1000000000) + ".tmp");
        if (std::FILE* file = platform::create_new_file(path)) {
            return file;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return nullptr;
}

// A folder that takes no new file may still hold a file that can be written:
// then it is rewritten where it is, and only then can a failure part-way cost
// the old content. `refused` is why no file could be made beside it.
void write_in_place(const fs::path& folder, const std::string& bytes, std::error_code refused) {
    std::FILE* file = platform::open_existing_file(folder / file_name);
    if (file == nullptr) {
        fail(folder, refused);
    }
    if (!platform::empty_file(file)) {
        const std::error_code cause = errno_code();
        std::fclose(file);
        fail(folder, cause);
    }
    if (const std::error_code cause = write_and_close(file, bytes)) {
        fail(folder, cause);
    }
}

}  // namespace

void write_csv(std::ostream& out, const std::vector<AssignmentRow>& assignments) {
    out << "\xEF\xBB\xBF";  // spreadsheet programs on Windows need it to read UTF-8
    write_record(out, {"Assignments", "Due Date", "Days Left", "Points", "Course Name", "Link"});
    for (const auto& row : assignments) {
        // An undated assignment leaves Days Left empty, as its Due Date is.
        const std::string days_left = row.days_left ? std::to_string(*row.days_left) : "";
        write_record(out, {as_text(row.assignment_name), as_text(row.due_date), days_left,
                           as_text(row.points), as_text(row.course_name.value_or("")),
                           as_text(row.assignment_link.value_or(""))});
    }
}

void check_csv_target() {
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    if (error) {
        fail(".", error);
    }
    if (fs::is_directory(folder / file_name, error)) {
        fail(folder, {Said(sentences::folder_in_the_way), Said(sentences::move_that_folder)});
    }
    // As create_csv goes about it: a new file beside the old, else the old in place.
    const std::error_code refused = platform::check_can_create_in(folder);
    if (!refused) {
        return;
    }
    const bool rewritable = (refused == std::errc::permission_denied ||
                             refused == std::errc::operation_not_permitted) &&
                            fs::is_regular_file(folder / file_name, error) &&
                            !platform::check_can_write(folder / file_name);
    if (!rewritable) {
        fail(folder, refused);
    }
}

void create_csv(const std::vector<AssignmentRow>& assignments) {
    std::ostringstream text;
    write_csv(text, assignments);
    const std::string bytes = std::move(text).str();

    std::error_code error;
    const fs::path folder = fs::current_path(error);
    if (error) {
        fail(".", error);
    }

    // Written whole under another name, then renamed over the old file, so a
    // failure part-way leaves the previous file as it was.
    fs::path temporary;
    std::FILE* file = create_temporary(folder, temporary);
    if (file == nullptr) {
        const std::error_code cause = errno_code();
        if (cause == std::errc::permission_denied || cause == std::errc::operation_not_permitted) {
            write_in_place(folder, bytes, cause);
            return;
        }
        fail(folder, cause);
    }
    if (const std::error_code cause = write_and_close(file, bytes)) {
        fs::remove(temporary, error);
        fail(folder, cause);
    }

    fs::rename(temporary, folder / file_name, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        fail(folder, error);
    }
}

}  // namespace tidewren
