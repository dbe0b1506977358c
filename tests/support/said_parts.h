// What is said, as another language sees it: which parts are sentences of the
// catalogue, to be said in that language, and which stand as they came.
#pragma once

#include <string>

#include "said.h"

namespace tidewren::test {

// Each sentence as "[" its count, if it has one, then its facts "|" ... "]",
// each fact or ordinal as its text, a list as "{" its items "|" ... "}":
// "the site at X could not be reached: it did not answer (Chrome says Y)." is
// "[X|[]|Y]", "5 minutes" is "[5]". No word of a sentence shows, so English
// left in a fact does.
inline std::string parts(const Said& said) {
    if (said.kind() == Said::Kind::list) {
        std::string text = "{";
        for (const Said& item : said.facts()) {
            text += (text.size() > 1 ? "|" : "") + parts(item);
        }
        return text + "}";
    }
    if (said.kind() != Said::Kind::sentence) {
        return said.text();
    }
    std::string text = "[";
    bool first = true;
    if (said.counted()) {
        text += std::to_string(said.count());
        first = false;
    }
    for (const Said& fact : said.facts()) {
        text += (first ? "" : "|") + parts(fact);
        first = false;
    }
    return text + "]";
}

}  // namespace tidewren::test
