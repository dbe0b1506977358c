// The local calendar: the one call that differs by system.
#pragma once

#include <ctime>

namespace tidewren::platform {

// `now` broken down in the computer's own time zone.
std::tm local_time(std::time_t now);

}  // namespace tidewren::platform
