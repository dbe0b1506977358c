// What the program tells the student, kept as what it says rather than as
// words of one language: a sentence of the catalogue (sentences.h) with the
// facts it names. English is made here; the app makes the same sentence in the
// student's language through Qt's translation, from the same parts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks a sentence of the catalogue. Expands to its English; Qt's lupdate
// collects every sentence so marked for the translations (it is told the
// macro's name as another spelling of QT_TRANSLATE_NOOP). `scope` is the
// translations' context for it, always "Sentences".
#define TIDEWREN_SENTENCE(scope, english) english

namespace tidewren {

// The translations' context of the catalogue's sentences.
inline constexpr const char* sentences_scope = "Sentences";

// A sentence of the catalogue: English, with %1, %2, ... %9 where its facts go.
struct Sentence {
    const char* english;
};

// `pattern` with %1 to %9 replaced by the facts of those numbers, in one pass:
// what a fact holds is never read for placeholders. A placeholder without a
// fact, and every other %, stays as it is.
inline std::string fill(std::string_view pattern, const std::vector<std::string>& facts) {
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto number = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (number < facts.size()) {
                filled += facts[number];
                ++i;
                continue;
            }
        }
        filled += pattern[i];
    }
    return filled;
}

class Said {
  public:
    enum class Kind {
        nothing,   // nothing to say
        fact,      // a fact as it stands: a name, a host, a number, a quote from elsewhere
        ordinal,   // a place in a list, counted from 1: "3rd" in English
        sentence,  // a sentence of the catalogue with its facts
    };

    Said() = default;
    // A fact as it stands; said in every language alike. Empty is nothing.
    Said(std::string fact)  // NOLINT(google-explicit-constructor): facts are the common case
        : kind_(fact.empty() ? Kind::nothing : Kind::fact), text_(std::move(fact)) {}
    Said(const char* fact)  // NOLINT(google-explicit-constructor)
        : Said(std::string(fact)) {}
    Said(const Sentence& sentence, std::vector<Said> facts = {})
        : kind_(Kind::sentence), pattern_(sentence.english), facts_(std::move(facts)) {}

    // The `place`th of a list: "3rd" in English; in another language its
    // sentence puts the number as that language does ("der 3. Kurs").
    static Said ordinal(std::size_t place) {
        Said said(std::to_string(place));
        said.kind_ = Kind::ordinal;
        said.place_ = place;
        return said;
    }

    Kind kind() const noexcept { return kind_; }
    bool empty() const noexcept { return kind_ == Kind::nothing; }
    // The sentence's English pattern, for a sentence; else nullptr.
    const char* pattern() const noexcept { return pattern_; }
    // A fact's text, or an ordinal's number.
    const std::string& text() const noexcept { return text_; }
    const std::vector<Said>& facts() const noexcept { return facts_; }

    std::string english() const {
        switch (kind_) {
            case Kind::nothing:
                return {};
            case Kind::fact:
                return text_;
            case Kind::ordinal:
                return text_ + english_ordinal_suffix(place_);
            case Kind::sentence:
                break;
        }
        std::vector<std::string> facts;
        facts.reserve(facts_.size());
        for (const Said& fact : facts_) {
            facts.push_back(fact.english());
        }
        return fill(pattern_, facts);
    }

    friend bool operator==(const Said& a, const Said& b) {
        return a.kind_ == b.kind_ &&
               std::string_view(a.pattern_ ? a.pattern_ : "") ==
                   std::string_view(b.pattern_ ? b.pattern_ : "") &&
               a.text_ == b.text_ && a.facts_ == b.facts_;
    }

  private:
    static const char* english_ordinal_suffix(std::size_t place) {
        if (place % 100 >= 11 && place % 100 <= 13) {
            return "th";
        }
        switch (place % 10) {
            case 1:
                return "st";
            case 2:
                return "nd";
            case 3:
                return "rd";
            default:
                return "th";
        }
    }

    Kind kind_ = Kind::nothing;
    const char* pattern_ = nullptr;
    std::string text_;
    std::size_t place_ = 0;
    std::vector<Said> facts_;
};

}  // namespace tidewren
