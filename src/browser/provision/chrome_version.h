// Chrome and ChromeDriver version numbers, and asking programs for theirs.
#pragma once

#include <array>
#include <chrono>
#include <compare>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include <QtCore/QString>

namespace tidewren::chrome {

// A Chrome version, MAJOR.MINOR.BUILD.PATCH. A driver fits a browser when the
// majors are equal.
struct Version {
    std::array<int, 4> parts{};

    int major() const noexcept { return parts[0]; }
    // "156.0.8078": the key under which Chrome for Testing lists a build's patches.
    std::string build() const;
    std::string text() const;
    auto operator<=>(const Version&) const = default;
};

// "156.0.8078.73" exactly; anything else, including parts too long to be real, is nullopt.
std::optional<Version> parse_version(std::string_view text);

// The version in what `chromedriver --version` prints:
// "ChromeDriver 156.0.8078.73 (hash-refs/branch-heads/8078@{#1})".
std::optional<Version> driver_version_in(std::string_view output);

// The version in what a browser's `--version` prints: "Chromium 156.0.8078.149 built on
// Debian ...", "Google Chrome 156.0.8078.149".
std::optional<Version> browser_version_in(std::string_view output);

// How long `--version` of a driver or of Chromium may take: well under a second,
// a second or two more where antivirus software scans a program just written to disk.
inline constexpr std::chrono::seconds version_limit{10};

// Runs every program with --version, all at once, each in a process group of its
// own, and returns what each printed on standard output (at most a few KiB;
// empty when it could not run or took longer than `limit`). A program still
// running at the limit is ended with everything it started, and added to
// `unanswered` when that is given. Nothing is left running. When `stop` is
// asked for meanwhile, every program still running is ended so, and Stopped thrown.
std::vector<std::string> version_outputs(const std::vector<QString>& programs,
                                         std::chrono::milliseconds limit,
                                         std::vector<QString>* unanswered = nullptr,
                                         const std::stop_token& stop = {});

}  // namespace tidewren::chrome
