// The root of every error this program raises, with room for where it happened
// and for what the student should do about it.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace tidewren {

class Error : public std::exception {
  public:
    // The text shown is the message, then the advice, then the detail, each
    // after a space: "Chrome could not start. Check that Chrome opens by itself
    // on this computer, then press Submit again. (ChromeDriver: ...)". The
    // detail is what the advice rests on, quoted for whoever looks into it.
    explicit Error(std::string message, std::string advice = {}, std::string_view detail = {})
        : text_(std::move(message)), advice_(std::move(advice)) {
        for (const std::string_view part : {std::string_view(advice_), detail}) {
            if (!part.empty()) {
                text_.append(" ").append(part);
            }
        }
    }

    const char* what() const noexcept override { return text_.c_str(); }

    // What the student should do and then press Submit again, as the text says
    // it; empty when the text does not say to press Submit, and whoever shows it
    // says that trying again is what there is to do.
    const std::string& advice() const noexcept { return advice_; }

    // Puts where the failure happened in front of the text. Callers catch by
    // reference, add context and rethrow with `throw;`, so the dynamic type survives.
    void add_context(std::string_view where) { text_.insert(0, std::string(where) + ": "); }

  private:
    std::string text_;
    std::string advice_;
};

}  // namespace tidewren
