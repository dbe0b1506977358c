// The All Courses list: the rows of a term's courses, read afresh at every
// visit, and what to say when no row has the term.
#pragma once

#include <string>
#include <vector>

#include "browser.h"
#include "error.h"

namespace tidewren {

// No course row on the course list contains the term; the message names the
// terms the list shows.
class NoCourseOfTermError : public Error {
  public:
    using Error::Error;
};

}  // namespace tidewren

namespace tidewren::lms {

// The course rows of the list shown whose visible text contains `term`
// (capitals count), in list order.
std::vector<Element> term_rows(Browser& browser, const std::string& term);

// The error for `term` when no row of the list shown contains it: the terms the
// list shows, or that it shows no course at all.
NoCourseOfTermError no_course_of_term(Browser& browser, const std::string& term);

// The title a course row shows, trimmed; empty when it shows none.
std::string course_title(Browser& browser, const Element& row);

}  // namespace tidewren::lms
