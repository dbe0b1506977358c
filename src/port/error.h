// The root of every error this program raises, with room for where it happened
// and for what the student should do about it, kept as what it says (said.h)
// so that the app can tell the student in their language.
#pragma once

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "said.h"
#include "sentences.h"

namespace tidewren {

class Error : public std::exception {
  public:
    // The text shown is the places, then the message, then the advice, then the
    // detail: "opening course 'Biology': Chrome could not start. Check that
    // Chrome opens by itself on this computer, then press Submit again.
    // (ChromeDriver: ...)". The detail is what the advice rests on, for whoever
    // looks into it: a quote from elsewhere, or a sentence with its facts.
    explicit Error(Said message, Said advice = {}, Said detail = {})
        : message_(std::move(message)), advice_(std::move(advice)), detail_(std::move(detail)) {
        text_ = text(english);
    }

    // In English.
    const char* what() const noexcept override { return text_.c_str(); }

    // The text with each of its parts said by `say`, which puts it in a language.
    template <typename Say>
    std::string text(Say&& say) const {
        std::string text;
        for (auto place = places_.rbegin(); place != places_.rend(); ++place) {
            text += say(*place) + ": ";
        }
        text += say(message_);
        // A quote stands as it came, in every language.
        const std::string detail =
            detail_.kind() == Said::Kind::fact ? detail_.text() : say(detail_);
        for (const std::string& part : {say(advice_), detail}) {
            if (!part.empty()) {
                text.append(" ").append(part);
            }
        }
        return text;
    }

    // Where it happened, the outermost first: "reading the assignments of
    // course 'Biology'", then "the due date of assignment 'Lab 1'".
    std::vector<Said> places() const { return {places_.rbegin(), places_.rend()}; }
    const Said& message() const noexcept { return message_; }
    // What the student should do and then press Submit again, as the text says
    // it; nothing when the text does not say to press Submit, and whoever shows
    // it says that trying again is what there is to do.
    const Said& advice() const noexcept { return advice_; }
    const Said& detail() const noexcept { return detail_; }

    // The whole text as one thing said, for a sentence that quotes it: its
    // English is what() word for word.
    Said said() const {
        Said whole = message_;
        for (const Said& part : {advice_, detail_}) {
            if (!part.empty()) {
                whole = Said(sentences::two_sentences, {whole, part});
            }
        }
        for (const Said& place : places_) {
            whole = Said(sentences::where_then_what, {place, whole});
        }
        return whole;
    }

    // Puts where the failure happened in front of the text. Callers catch by
    // reference, add the place and rethrow with `throw;`, so the dynamic type survives.
    void add_context(Said where) {
        places_.push_back(std::move(where));
        text_ = text(english);
    }

  private:
    static std::string english(const Said& said) { return said.english(); }

    std::vector<Said> places_;  // the innermost first
    Said message_;
    Said advice_;
    Said detail_;
    std::string text_;
};

}  // namespace tidewren
