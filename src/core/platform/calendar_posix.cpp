// The local calendar on POSIX systems.
#include "platform/calendar.h"

namespace tidewren::platform {

std::tm local_time(std::time_t now) {
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace tidewren::platform
