// Collects what the code under test writes to standard output while it lives.
#pragma once

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace tidewren::test {

class CapturedStdout {
  public:
    CapturedStdout() : saved_(std::cout.rdbuf(captured_.rdbuf())) {}
    ~CapturedStdout() { std::cout.rdbuf(saved_); }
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
    std::streambuf* saved_;
};

}  // namespace tidewren::test
