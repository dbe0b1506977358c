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
// Marks a sentence of the catalogue said of a count, with %n where the count
// goes: lupdate knows it as QT_TRANSLATE_N_NOOP, and each translation gives
// the forms its language has (German 2, Polish 3, Arabic 6).
#define TIDEWREN_COUNTED_SENTENCE(scope, english) english

namespace tidewren {

// The translations' context of the catalogue's sentences.
inline constexpr const char* sentences_scope = "Sentences";

// A sentence of the catalogue: English, with %1, %2, ... %9 where its facts go.
struct Sentence {
    const char* english;
};

// A sentence of the catalogue said of a count, which is never below 0: English
// with %n where the count goes, as said of any count but 1, and as said of 1
// where English says that otherwise. Its facts go at %1, %2, ... as in any
// sentence. The window's English comes from the translations' English file.
struct CountedSentence {
    const char* english;
    const char* english_one = nullptr;
};

// `pattern` with every %n replaced by `count`.
inline std::string with_count(std::string_view pattern, std::size_t count) {
    std::string counted;
    counted.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'n') {
            counted += std::to_string(count);
            ++i;
        } else {
            counted += pattern[i];
        }
    }
    return counted;
}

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
        sentence,  // a sentence of the catalogue with its facts, and its count if it has one
        list,      // things one after another: "a, b, c" in English
    };

    Said() = default;
    // A fact as it stands; said in every language alike. Empty is nothing.
    Said(std::string fact)  // NOLINT(google-explicit-constructor): facts are the common case
        : kind_(fact.empty() ? Kind::nothing : Kind::fact), text_(std::move(fact)) {}
    Said(const char* fact)  // NOLINT(google-explicit-constructor)
        : Said(std::string(fact)) {}
    Said(const Sentence& sentence, std::vector<Said> facts = {})
        : kind_(Kind::sentence), pattern_(sentence.english), facts_(std::move(facts)) {}
    Said(const CountedSentence& sentence, std::size_t count, std::vector<Said> facts = {})
        : kind_(Kind::sentence),
          pattern_(sentence.english),
          pattern_one_(sentence.english_one),
          counted_(true),
          count_(count),
          facts_(std::move(facts)) {}

    // The `place`th of a list: "3rd" in English; in another language its
    // sentence puts the number as that language does ("der 3. Kurs").
    static Said ordinal(std::size_t place) {
        Said said(std::to_string(place));
        said.kind_ = Kind::ordinal;
        said.count_ = place;
        return said;
    }

    // `items` one after another, as the language lists them: "a, b, c" in
    // English. One item is itself, none is nothing.
    static Said list(std::vector<Said> items) {
        if (items.size() < 2) {
            return items.empty() ? Said() : std::move(items.front());
        }
        Said said;
        said.kind_ = Kind::list;
        said.facts_ = std::move(items);
        return said;
    }

    Kind kind() const noexcept { return kind_; }
    bool empty() const noexcept { return kind_ == Kind::nothing; }
    // The sentence's English pattern, for a sentence; else nullptr.
    const char* pattern() const noexcept { return pattern_; }
    // A fact's text, or an ordinal's number.
    const std::string& text() const noexcept { return text_; }
    // A sentence's facts, or a list's items.
    const std::vector<Said>& facts() const noexcept { return facts_; }
    // Whether a sentence is said of a count, which then goes at its %n.
    bool counted() const noexcept { return counted_; }
    // A counted sentence's count, or an ordinal's place.
    std::size_t count() const noexcept { return count_; }

    std::string english() const {
        switch (kind_) {
            case Kind::nothing:
                return {};
            case Kind::fact:
                return text_;
            case Kind::ordinal:
                return text_ + english_ordinal_suffix(count_);
            case Kind::list: {
                std::string list;
                for (const Said& item : facts_) {
                    list += (list.empty() ? "" : ", ") + item.english();
                }
                return list;
            }
            case Kind::sentence:
                break;
        }
        std::vector<std::string> facts;
        facts.reserve(facts_.size());
        for (const Said& fact : facts_) {
            facts.push_back(fact.english());
        }
        if (!counted_) {
            return fill(pattern_, facts);
        }
        const char* pattern = count_ == 1 && pattern_one_ != nullptr ? pattern_one_ : pattern_;
        return fill(with_count(pattern, count_), facts);
    }

    friend bool operator==(const Said& a, const Said& b) {
        return a.kind_ == b.kind_ &&
               std::string_view(a.pattern_ ? a.pattern_ : "") ==
                   std::string_view(b.pattern_ ? b.pattern_ : "") &&
               a.counted_ == b.counted_ && a.count_ == b.count_ && a.text_ == b.text_ &&
               a.facts_ == b.facts_;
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
    const char* pattern_one_ = nullptr;
    bool counted_ = false;
    std::size_t count_ = 0;  // of a counted sentence, or an ordinal's place
    std::string text_;
    std::vector<Said> facts_;
};

}  // namespace tidewren
