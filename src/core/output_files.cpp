// What a run leaves: assignments.csv and assignments.ics, replaced together or not at all.
#include "output_files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>
#include <utility>

#include "csv.h"
#include "ics.h"
#include "platform/files.h"
#include "sentences.h"
#include "wait.h"

namespace tidewren {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> file_names = {csv_file_name, calendar_file_name};

// How often a run looks whether another run has finished writing in its folder.
constexpr std::chrono::milliseconds other_run_look{50};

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
    if (error == std::errc::is_a_directory) {
        return {Said(sentences::folder_in_the_way), Said(sentences::move_that_folder)};
    }
    if (error == std::errc::too_many_symbolic_link_levels) {
        return {Said(sentences::link_in_the_way), Said(sentences::replace_the_link)};
    }
    return {error.message(), {}};
}

// The path in UTF-8 whatever the system's code page, for messages.
std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

Said could_not_write(const fs::path& folder, const std::string& name, const Said& reason) {
    return Said(sentences::could_not_write, {name, utf8(folder), reason});
}

[[noreturn]] void fail(const fs::path& folder, const std::string& name, Cause cause,
                       bool earlier_files_kept = true) {
    throw FileWriteError(could_not_write(folder, name, cause.reason), std::move(cause.advice),
                         earlier_files_kept);
}

[[noreturn]] void fail(const fs::path& folder, const std::string& name, std::error_code error) {
    fail(folder, name, explain(error));
}

// A file that was replaced or rewritten and could not be put back as it was.
struct NotPutBack {
    std::string name;
    std::error_code error;
};

// Fails for `name` after the files written before it were to be put back: says
// so when one could not be, since the folder then holds files of two runs.
[[noreturn]] void fail_after_putting_back(const fs::path& folder, const std::string& name,
                                          std::error_code error,
                                          const std::optional<NotPutBack>& not_put_back) {
    if (!not_put_back) {
        fail(folder, name, error);
    }
    Cause cause = explain(error);
    const Said earlier_lost(sentences::not_put_back,
                            {not_put_back->name, explain(not_put_back->error).reason});
    throw FileWriteError(
        Said(sentences::two_sentences, {could_not_write(folder, name, cause.reason), earlier_lost}),
        std::move(cause.advice), false);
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

// Waits a while for another run that writes in `folder` to finish: two runs at
// once would leave the CSV of one beside the calendar of the other. A folder
// that cannot be locked (no lock file can be made there, or its disk has no
// locks) is written unguarded.
platform::FolderLock lock_folder(const fs::path& folder, std::chrono::milliseconds wait) {
    platform::FolderLock lock;
    const bool free = wait_until({wait, other_run_look}, sleep_for, {}, [&] {
        return lock.try_lock(folder) != std::errc::resource_unavailable_try_again;
    });
    if (!free) {
        fail(folder, file_names.front(),
             {Said(sentences::another_run_writing), Said(sentences::wait_for_other_run)}, false);
    }
    return lock;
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

// A name beside `name` in `folder` that no file has now, hidden, ending in `ending`.
fs::path unused_name(const fs::path& folder, const std::string& name, const char* ending) {
    static thread_local std::mt19937_64 random{std::random_device()()};
    return folder / ("." + name + "." + std::to_string(random() % 1000000000) + ending);
}

// A name next to the target that no other file has; created exclusively.
std::FILE* create_temporary(const fs::path& folder, const std::string& name, fs::path& path) {
    for (int attempt = 0; attempt < 16; ++attempt) {
        path = unused_name(folder, name, ".tmp");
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

// ---- Files rewritten where they are ----

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, Closer>;

// The whole of an existing file; none when it cannot be read.
std::optional<std::string> read_whole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

// Empties the open `file` and writes `bytes` from its start.
std::error_code rewrite(std::FILE* file, const std::string& bytes) {
    std::clearerr(file);
    errno = 0;
    if (std::fseek(file, 0, SEEK_SET) != 0 || !platform::empty_file(file)) {
        return errno_code();
    }
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() ||
        std::fflush(file) != 0) {
        return errno_code();
    }
    return {};
}

// A folder that takes no new file may still hold files that can be written:
// then they are rewritten where they are. Every one is opened, and what it held
// read, before any is emptied; when one cannot be written, each rewritten one,
// that one included, gets its earlier bytes back. `refused` is why no file
// could be made beside them. A link is never opened: it would be written
// through, into a file elsewhere, and nothing could take its place.
void write_in_place(const fs::path& folder, const std::vector<Output>& outputs,
                    std::error_code refused, const ReplaceSeams& seams) {
    for (const Output& output : outputs) {
        if (platform::is_link(folder / output.name)) {
            fail(folder, output.name,
                 std::make_error_code(std::errc::too_many_symbolic_link_levels));
        }
    }
    std::vector<OpenFile> files;
    std::vector<std::optional<std::string>> earlier;
    for (const Output& output : outputs) {
        const fs::path path = folder / output.name;
        OpenFile file(platform::open_existing_file(path));
        if (!file) {
            fail(folder, output.name, errno == ELOOP ? errno_code() : refused);
        }
        // Unbuffered: a write that fails leaves nothing pending to spoil the putting back.
        std::setvbuf(file.get(), nullptr, _IONBF, 0);
        earlier.push_back(read_whole(path));
        files.push_back(std::move(file));
    }
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        if (const std::error_code cause = rewrite(files[k].get(), outputs[k].bytes)) {
            std::optional<NotPutBack> not_put_back;
            for (std::size_t back = 0; back <= k; ++back) {
                const std::error_code error =
                    earlier[back] ? rewrite(files[back].get(), *earlier[back])
                                  : std::make_error_code(std::errc::permission_denied);
                if (error && !not_put_back) {
                    not_put_back = NotPutBack{outputs[back].name, error};
                }
            }
            fail_after_putting_back(folder, outputs[k].name, cause, not_put_back);
        }
        if (k + 1 < outputs.size() && seams.after_replacing) {
            seams.after_replacing(outputs[k].name);
        }
    }
}

// ---- Files replaced by renaming ----

// A file of the folder as it was before the run replaced it: `earlier` is
// another name of the earlier file while the next files take their places,
// empty where there was none; `moved` when the earlier file left its name for it.
struct Replaced {
    fs::path target;
    fs::path earlier = {};
    bool moved = false;
};

// Gives the file at `replaced.target`, if any, another name, so that it can be
// put back once replaced: a second link to it where the disk allows, else the
// file itself moved there. A link is kept as the link.
std::error_code keep_earlier(Replaced& replaced) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(replaced.target, error);
    if (!fs::exists(status) || fs::is_directory(status)) {
        return {};  // nothing to keep; a folder the renaming meets and says so
    }
    const fs::path folder = replaced.target.parent_path();
    const std::string name = replaced.target.filename().string();
    for (int attempt = 0; attempt < 16; ++attempt) {
        const fs::path earlier = unused_name(folder, name, ".old");
        fs::create_hard_link(replaced.target, earlier, error);
        if (error == std::errc::file_exists) {
            continue;
        }
        if (error) {
            // A disk without links of that kind (FAT): the file moves aside
            // until its replacement takes the name, a moment later.
            if (fs::exists(fs::symlink_status(earlier, error))) {
                continue;
            }
            fs::rename(replaced.target, earlier, error);
            if (error) {
                return error;
            }
            replaced.moved = true;
        }
        replaced.earlier = earlier;
        return {};
    }
    return std::make_error_code(std::errc::file_exists);
}

// Puts every replaced file back as it was, the last replaced first: the earlier
// file under its name again, or no file where there was none. The first that
// could not be; then its earlier file is gone, as nothing may be left behind.
std::optional<NotPutBack> put_back(const std::vector<Replaced>& replaced) {
    std::optional<NotPutBack> not_put_back;
    for (auto file = replaced.rbegin(); file != replaced.rend(); ++file) {
        std::error_code error;
        if (file->earlier.empty()) {
            fs::remove(file->target, error);
        } else {
            fs::rename(file->earlier, file->target, error);
        }
        if (error && !not_put_back) {
            not_put_back = NotPutBack{file->target.filename().string(), error};
        }
    }
    return not_put_back;
}

void remove_earlier(const std::vector<Replaced>& replaced) {
    for (const Replaced& file : replaced) {
        if (!file.earlier.empty()) {
            std::error_code ignored;
            fs::remove(file.earlier, ignored);
        }
    }
}

// Each written whole under another name first, then each renamed over its old
// file; the earlier files kept under other names until the last is in place.
void rename_into_place(const fs::path& folder, std::vector<Output>& outputs,
                       const ReplaceSeams& seams) {
    std::vector<Replaced> replaced;
    const auto put_back_and_fail = [&](const std::string& name, std::error_code error) {
        const std::optional<NotPutBack> not_put_back = put_back(replaced);
        remove_earlier(replaced);
        remove_temporaries(outputs);
        fail_after_putting_back(folder, name, error, not_put_back);
    };
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        Replaced file{folder / outputs[k].name};
        // After the last, nothing can fail that would need it back.
        const bool last = k + 1 == outputs.size();
        if (!last) {
            if (const std::error_code error = keep_earlier(file)) {
                put_back_and_fail(outputs[k].name, error);
            }
        }
        std::error_code error;
        fs::rename(outputs[k].temporary, file.target, error);
        if (error) {
            if (file.moved) {
                replaced.push_back(file);
            } else {
                remove_earlier({file});
            }
            put_back_and_fail(outputs[k].name, error);
        }
        outputs[k].temporary.clear();
        replaced.push_back(std::move(file));
        if (!last && seams.after_replacing) {
            seams.after_replacing(outputs[k].name);
        }
    }
    remove_earlier(replaced);
}

}  // namespace

void replace_files(const std::vector<OutputFile>& files, const ReplaceSeams& seams) {
    std::vector<Output> outputs;
    for (const OutputFile& file : files) {
        outputs.push_back({file.name, file.bytes});
    }
    const fs::path folder = working_folder();
    const platform::FolderLock lock = lock_folder(folder, seams.other_run_wait);
    for (Output& output : outputs) {
        std::FILE* file = create_temporary(folder, output.name, output.temporary);
        if (file == nullptr) {
            const std::error_code cause = errno_code();
            output.temporary.clear();
            remove_temporaries(outputs);
            if (cause == std::errc::permission_denied ||
                cause == std::errc::operation_not_permitted) {
                write_in_place(folder, outputs, cause, seams);
                return;
            }
            fail(folder, output.name, cause);
        }
        if (const std::error_code cause = write_and_close(file, output.bytes)) {
            remove_temporaries(outputs);
            fail(folder, output.name, cause);
        }
    }
    rename_into_place(folder, outputs, seams);
}

WrittenFiles create_files(const std::vector<AssignmentRow>& assignments, const std::string& term,
                          std::chrono::sys_seconds now) {
    EarlierRun replaced = read_earlier_run(working_folder());
    std::ostringstream ics;
    write_ics(ics, assignments, term, now, replaced.calendar.events);
    replace_files(
        {{csv_file_name, create_csv(assignments)}, {calendar_file_name, std::move(ics).str()}});

    CsvOnly csv_only;
    for (const AssignmentRow& row : assignments) {
        if (!in_calendar(row)) {
            ++(row.due_date.empty() ? csv_only.undated : csv_only.dated);
        }
    }
    return {csv_only, std::move(replaced)};
}

void check_targets() {
    const fs::path folder = working_folder();
    std::error_code error;
    for (const std::string& name : file_names) {
        if (fs::is_directory(fs::symlink_status(folder / name, error))) {
            fail(folder, name,
                 {Said(sentences::folder_in_the_way), Said(sentences::move_that_folder)});
        }
    }
    // As replace_files goes about it: new files beside the old, else the old in
    // place, which a link in the place of either forbids.
    const std::error_code refused = platform::check_can_create_in(folder);
    if (!refused) {
        return;
    }
    const bool denied =
        refused == std::errc::permission_denied || refused == std::errc::operation_not_permitted;
    if (denied) {
        for (const std::string& name : file_names) {
            if (platform::is_link(folder / name)) {
                fail(folder, name, std::make_error_code(std::errc::too_many_symbolic_link_levels));
            }
        }
    }
    for (const std::string& name : file_names) {
        const bool rewritable = denied &&
                                fs::is_regular_file(fs::symlink_status(folder / name, error)) &&
                                !platform::check_can_write(folder / name);
        if (!rewritable) {
            fail(folder, name, refused);
        }
    }
}

}  // namespace tidewren
