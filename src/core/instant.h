// The instants the LMS's record gives, with their zone: "2026-12-13T06:59:59Z",
// "2026-12-12T23:59:59-07:00", "2026-12-12T23:59-0700".
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace tidewren {

// Whether `text` is written as such an instant.
bool is_zoned_instant(const std::string& text);

// The instant, in UTC, when `text` is written as one and each of its fields is
// in range; nothing otherwise.
std::optional<std::chrono::sys_seconds> zoned_instant(const std::string& text);

}  // namespace tidewren
