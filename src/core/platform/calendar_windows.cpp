// The local calendar on Windows.
#include "platform/calendar.h"

namespace tidewren::platform {

std::tm local_time(std::time_t now) {
    std::tm local{};
    localtime_s(&local, &now);
    return local;
}

}  // namespace tidewren::platform
