// What a run leaves: assignments.csv and assignments.ics, replaced whole or not at all.
#include "output_files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>
#include <system_error>
#include <utility>

#include "csv.h"
#include "ics.h"
#include "platform/files.h"
#include "sentences.h"

namespace tidewren {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> file_names = {csv_file_name, calendar_file_name};

// One file of the run, made whole in memory before any is written.
struct Output {
    std::string name;
    std::string bytes;
    fs::path temporary = {};
};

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

[[noreturn]] void fail(const fs::path& folder, const std::string& name, Cause cause) {
    throw FileWriteError(Said(sentences::could_not_write, {name, utf8(folder), cause.reason}),
                         std::move(cause.advice));
}

[[noreturn]] void fail(const fs::path& folder, const std::string& name, std::error_code error) {
    fail(folder, name, explain(error));
}

std::error_code errno_code(int fallback = EIO) {
    return {errno != 0 ? errno : fallback, std::generic_category()};
}

fs::path working_folder() {
    std::error_code error;
    fs::path folder = fs::current_path(error);
    if (error) {
        fail(".", file_names.front(), error);
    }
    return folder;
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
std::FILE* create_temporary(const fs::path& folder, const std::string& name, fs::path& path) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        path = folder / ("." + name + "." + std::to_string(random() % 1000000000) + ".tmp");
        if (std::FILE* file = platform::create_new_file(path)) {
            return file;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return nullptr;
}

void remove_temporaries(const std::vector<Output>& outputs) {
    for (const Output& output : outputs) {
        if (!output.temporary.empty()) {
            std::error_code ignored;
            fs::remove(output.temporary, ignored);
        }
    }
}

// A folder that takes no new file may still hold files that can be written:
// then they are rewritten where they are, and only then can a failure part-way
// cost the old content. Every one is opened before any is emptied. `refused` is
// why no file could be made beside them.
void write_in_place(const fs::path& folder, const std::vector<Output>& outputs,
                    std::error_code refused) {
    std::vector<std::FILE*> files;
    for (const Output& output : outputs) {
        std::FILE* file = platform::open_existing_file(folder / output.name);
        if (file == nullptr) {
            for (std::FILE* opened : files) {
                std::fclose(opened);
            }
            fail(folder, output.name, refused);
        }
        files.push_back(file);
    }
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        if (!platform::empty_file(files[k])) {
            const std::error_code cause = errno_code();
            for (std::size_t rest = k; rest < files.size(); ++rest) {
                std::fclose(files[rest]);
            }
            fail(folder, outputs[k].name, cause);
        }
        if (const std::error_code cause = write_and_close(files[k], outputs[k].bytes)) {
            for (std::size_t rest = k + 1; rest < files.size(); ++rest) {
                std::fclose(files[rest]);
            }
            fail(folder, outputs[k].name, cause);
        }
    }
}

// Each written whole under another name first, then each renamed over its old
// file, so that a failure in the writing leaves every previous file as it was.
void replace(std::vector<Output> outputs) {
    const fs::path folder = working_folder();
    for (Output& output : outputs) {
        std::FILE* file = create_temporary(folder, output.name, output.temporary);
        if (file == nullptr) {
            const std::error_code cause = errno_code();
            output.temporary.clear();
            remove_temporaries(outputs);
            if (cause == std::errc::permission_denied ||
                cause == std::errc::operation_not_permitted) {
                write_in_place(folder, outputs, cause);
                return;
            }
            fail(folder, output.name, cause);
        }
        if (const std::error_code cause = write_and_close(file, output.bytes)) {
            remove_temporaries(outputs);
            fail(folder, output.name, cause);
        }
    }
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        std::error_code error;
        fs::rename(outputs[k].temporary, folder / outputs[k].name, error);
        if (error) {
            remove_temporaries({outputs.begin() + static_cast<std::ptrdiff_t>(k), outputs.end()});
            fail(folder, outputs[k].name, error);
        }
    }
}

}  // namespace

WrittenFiles create_files(const std::vector<AssignmentRow>& assignments, const std::string& term,
                          std::chrono::sys_seconds now) {
    EarlierRun replaced = read_earlier_run(working_folder());
    std::ostringstream csv;
    write_csv(csv, assignments);
    std::ostringstream ics;
    write_ics(ics, assignments, term, now, replaced.calendar.events);
    replace({{file_names[0], std::move(csv).str()}, {file_names[1], std::move(ics).str()}});

    std::size_t csv_only = 0;
    for (const AssignmentRow& row : assignments) {
        csv_only += in_calendar(row) ? 0 : 1;
    }
    return {csv_only, std::move(replaced)};
}

void check_targets() {
    const fs::path folder = working_folder();
    std::error_code error;
    for (const std::string& name : file_names) {
        if (fs::is_directory(folder / name, error)) {
            fail(folder, name,
                 {Said(sentences::folder_in_the_way), Said(sentences::move_that_folder)});
        }
    }
    // As create_files goes about it: new files beside the old, else the old in place.
    const std::error_code refused = platform::check_can_create_in(folder);
    if (!refused) {
        return;
    }
    const bool denied =
        refused == std::errc::permission_denied || refused == std::errc::operation_not_permitted;
    for (const std::string& name : file_names) {
        const bool rewritable = denied && fs::is_regular_file(folder / name, error) &&
                                !platform::check_can_write(folder / name);
        if (!rewritable) {
            fail(folder, name, refused);
        }
    }
}

}  // namespace tidewren
