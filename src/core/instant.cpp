// The LMS's instants, read one way for the record and for the calendar.
#include "instant.h"

#include <regex>

namespace tidewren {
namespace {

namespace chr = std::chrono;

// Date, hours and minutes; seconds and their fraction, optional; Z or an offset.
const std::regex& instant_form() {
    static const std::regex form(
        R"((\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::(\d{2})(?:\.\d{1,9})?)?(?:Z|([+-])(\d{2}):?(\d{2})))");
    return form;
}

}  // namespace

bool is_zoned_instant(const std::string& text) {
    return std::regex_match(text, instant_form());
}

std::optional<chr::sys_seconds> zoned_instant(const std::string& text) {
    std::smatch part;
    if (!std::regex_match(text, part, instant_form())) {
        return std::nullopt;
    }
    const auto number = [&](int k) { return part[k].matched ? std::stoi(part[k].str()) : 0; };
    const chr::year_month_day date{chr::year{number(1)},
                                   chr::month{static_cast<unsigned>(number(2))},
                                   chr::day{static_cast<unsigned>(number(3))}};
    if (!date.ok() || number(4) > 23 || number(5) > 59 || number(6) > 59 || number(8) > 23 ||
        number(9) > 59) {
        return std::nullopt;
    }
    const chr::seconds offset =
        (part[7].str() == "-" ? -1 : 1) * (chr::hours{number(8)} + chr::minutes{number(9)});
    return chr::sys_days{date} + chr::hours{number(4)} + chr::minutes{number(5)} +
           chr::seconds{number(6)} - offset;
}

}  // namespace tidewren
