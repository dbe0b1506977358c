// The assignment rows of the page a browser shows, read both ways the walk can:
// in one go by the rows script, and element by element, one WebDriver command
// per part, as the walk reads a page the script cannot.
#pragma once

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "browser.h"
#include "lms/pages.h"
#include "text.h"

namespace tidewren::lms {

inline void PrintTo(const RowParts& row, std::ostream* out) {
    *out << "{text " << testing::PrintToString(row.text) << ", link "
         << testing::PrintToString(row.link_href) << ", due " << testing::PrintToString(row.due);
    if (row.nested) {
        *out << ", nested in row " << row.nested->parent << " by " << row.nested->block;
    }
    *out << "}";
}

}  // namespace tidewren::lms

namespace tidewren::test {

// Where each of `rows` is nested, by WebDriver's own searches: each row of an
// assignment's item after its first lies in a block of that item.
inline std::vector<std::optional<lms::Nesting>> nesting_by_elements(
    Browser& browser, const std::vector<Element>& rows) {
    const auto index_of = [&](const Element& row) {
        return static_cast<std::size_t>(
            std::find_if(rows.begin(), rows.end(),
                         [&](const Element& r) { return r.id == row.id; }) -
            rows.begin());
    };
    std::vector<std::optional<lms::Nesting>> nesting(rows.size());
    for (const Element& item : browser.find_elements(By::css_selector, lms::assignment_item)) {
        const std::vector<Element> own = browser.find_elements(item, By::css_selector, ".ig-info");
        if (own.empty() || index_of(own[0]) == rows.size()) {
            continue;
        }
        for (const Element& block : browser.find_elements(item, By::css_selector, ":scope > *")) {
            const std::string id = browser.attribute(block, "id").value_or("");
            for (const Element& row : browser.find_elements(block, By::css_selector, ".ig-info")) {
                if (const std::size_t k = index_of(row); k < rows.size() && row.id != own[0].id) {
                    nesting[k] = lms::Nesting{index_of(own[0]), id};
                }
            }
        }
    }
    return nesting;
}

// Every row of the page, each part as WebDriver's own commands give it.
inline std::vector<lms::RowParts> rows_by_elements(Browser& browser) {
    std::vector<lms::RowParts> rows;
    const std::vector<Element> found = browser.find_elements(By::css_selector, lms::assignments);
    const std::vector<std::optional<lms::Nesting>> nesting = nesting_by_elements(browser, found);
    for (const Element& row : found) {
        lms::RowParts parts;
        parts.nested = nesting[rows.size()];
        parts.text = browser.text(row);
        if (parts.text.empty()) {
            rows.push_back(parts);
            continue;
        }
        const std::string name = text::split_lines(parts.text)[0];
        const std::vector<Element> links = browser.find_elements(row, By::link_text, name);
        if (!links.empty()) {
            parts.link_href = browser.property(links[0], "href").value_or("");
        }
        const std::vector<Element> due =
            browser.find_elements(row, By::css_selector, lms::due_date);
        if (!due.empty()) {
            parts.due = browser.text(due[0]);
        }
        rows.push_back(parts);
    }
    return rows;
}

// Expects the rows script to answer what the element reads give, row by row;
// `page` names the page in a failure. Returns the rows.
inline std::vector<lms::RowParts> expect_rows_read_alike(Browser& browser,
                                                         const std::string& page) {
    const lms::PageRows in_one_go = lms::read_rows(browser);
    const std::vector<lms::RowParts> by_elements = rows_by_elements(browser);
    EXPECT_EQ(in_one_go.failure, "") << page;
    EXPECT_EQ(in_one_go.rows.size(), by_elements.size()) << page;
    for (std::size_t k = 0; k < in_one_go.rows.size() && k < by_elements.size(); ++k) {
        EXPECT_EQ(in_one_go.rows[k], by_elements[k]) << page << ", row " << k + 1;
    }
    return by_elements;
}

}  // namespace tidewren::test
