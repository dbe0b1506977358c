// The All Courses list.
#include "lms/course_list.h"

#include <algorithm>

#include "context.h"
#include "lms/pages.h"
#include "sentences.h"
#include "text.h"

namespace tidewren::lms {

namespace say = sentences;

std::vector<Element> term_rows(Browser& browser, const std::string& term) {
    return in_context(say::reading_course_list, [&] {
        std::vector<Element> matching;
        for (const Element& row : browser.find_elements(By::class_name, course_row_class)) {
            // The match is a plain substring search over the whole row's text, not just its term
            // cell, so a term that appears in a course's title counts too, and an empty term
            // matches every row.
            if (browser.text(row).find(term) != std::string::npos) {
                matching.push_back(row);
            }
        }
        return matching;
    });
}

// Returns the error instead of throwing it, and finds the rows anew, so the list must still be the
// page shown when this is called.
NoCourseOfTermError no_course_of_term(Browser& browser, const std::string& term) {
    return in_context(say::reading_course_list, [&] {
        const std::vector<Element> rows = browser.find_elements(By::class_name, course_row_class);
        if (rows.empty()) {
            return NoCourseOfTermError(say::no_course_at_all);
        }
        std::vector<std::string> terms;
        for (const Element& row : rows) {
            const std::vector<Element> cells =
                browser.find_elements(row, By::class_name, course_term_cell_class);
            // A row without a term cell gives an empty text, which the check below leaves out.
            const std::string shown =
                cells.empty() ? std::string() : text::trimmed(browser.text(cells[0]));
            // Keeps each term once, in order of first appearance: rows of "Fall", "Spring", "Fall"
            // give "Fall", "Spring".
            if (!shown.empty() && std::find(terms.begin(), terms.end(), shown) == terms.end()) {
                terms.push_back(shown);
            }
        }
        // There are rows, but none shows a term to suggest.
        if (terms.empty()) {
            return NoCourseOfTermError(Said(say::no_course_of_term, {term}));
        }
        return NoCourseOfTermError(
            Said(say::no_course_of_term_but, {term, say::listed({terms.begin(), terms.end()})}));
    });
}

std::string course_title(Browser& browser, const Element& row) {
    return in_context(say::reading_course_list, [&] {
        const std::vector<Element> title =
            browser.find_elements(row, By::class_name, course_title_cell_class);
        return title.empty() ? std::string() : text::trimmed(browser.text(title[0]));
    });
}

}  // namespace tidewren::lms
