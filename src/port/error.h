// The root of every error this program raises, with room for where it happened.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tidewren {

class Error : public std::exception {
  public:
    explicit Error(std::string message) : message_(std::move(message)) {}

    const char* what() const noexcept override { return message_.c_str(); }

    // Puts where the failure happened in front of the message. Callers catch by
    // reference, add context and rethrow with `throw;`, so the dynamic type survives.
    void add_context(std::string_view where) { message_.insert(0, std::string(where) + ": "); }

  private:
    std::string message_;
};

}  // namespace tidewren
