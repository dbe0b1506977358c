// Where a failure happened, put in front of what it says: the walk's and the
// LMS room's way to tell the student which course, page and row it was.
#pragma once

#include "browser.h"
#include "error.h"

namespace tidewren {

// Runs `step`; an error of ours leaving it gets `where` in front of its
// message and goes on as the same type, so a stale element stays catchable.
template <typename Step>
auto in_context(const Said& where, Step&& step) -> decltype(step()) {
    try {
        return step();
    } catch (Error& e) {
        e.add_context(where);
        throw;
    }
}

// A lookup of the first match: says what was missing when nothing matched,
// and what was being looked for when anything else went wrong.
template <typename Lookup>
Element find_or_explain(const Said& missing, const Said& looking, Lookup&& lookup) {
    try {
        return lookup();
    } catch (NoSuchElementError& e) {
        e.add_context(missing);
        throw;
    } catch (Error& e) {
        e.add_context(looking);
        throw;
    }
}

}  // namespace tidewren
