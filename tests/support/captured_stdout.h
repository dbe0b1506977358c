// Collects what the code under test writes to standard output (or to the
// stream given) while it lives.
#pragma once

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace tidewren::test {

class CapturedStdout {
  public:
    explicit CapturedStdout(std::ostream& stream = std::cout)
        : stream_(stream), saved_(stream.rdbuf(captured_.rdbuf())) {}
    ~CapturedStdout() { stream_.rdbuf(saved_); }
    CapturedStdout(const CapturedStdout&) = delete;
    CapturedStdout& operator=(const CapturedStdout&) = delete;

    std::string text() const { return captured_.str(); }
    std::vector<std::string> lines() const {
        std::istringstream in(captured_.str());
        std::vector<std::string> result;
        for (std::string line; std::getline(in, line);) {
            result.push_back(line);
        }
        return result;
    }

  private:
    std::ostringstream captured_;
    std::ostream& stream_;
    std::streambuf* saved_;
};

}  // namespace tidewren::test
