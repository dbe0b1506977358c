// What is said, as another language sees it: which parts are sentences of the
// catalogue, to be said in that language, and which stand as they came.
#pragma once

#include <string>

#include "said.h"

namespace tidewren::test {

// Each sentence as "[" its facts "|" ... "]", each fact or ordinal as its text:
// "the site at X could not be reached: it did not answer (Chrome says Y)." is
// "[X|[]|Y]". No word of a sentence shows, so English left in a fact does.
inline std::string parts(const Said& said) {
    if (said.kind() != Said::Kind::sentence) {
        return said.text();
    }
    std::string text = "[";
    bool first = true;
    for (const Said& fact : said.facts()) {
        text += (first ? "" : "|") + parts(fact);
        first = false;
    }
    return text + "]";
}

}  // namespace tidewren::test
