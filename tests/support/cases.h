// A table of cases (TEST_P) that differ only in data: each row's type derives
// from NamedCase, so that GoogleTest and CTest show a row by its name.
#pragma once

#include <concepts>
#include <ostream>
#include <string>

namespace tidewren::test {

// The first field of a row, written first: `Row{"its name", field, ...}`.
struct NamedCase {
    std::string name;
};

// How GoogleTest shows a row, in a failure and in the test's name that CTest
// lists: by its name, not its bytes. (Found through the base's namespace.)
template <std::derived_from<NamedCase> Row>
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// For INSTANTIATE_TEST_SUITE_P, where the rows' names are single words: each
// case's test is named after its row.
inline constexpr auto by_name = [](const auto& row_info) { return row_info.param.name; };

}  // namespace tidewren::test
