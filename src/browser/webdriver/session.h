// A W3C WebDriver session on a driver that listens on a loopback port: every
// command through one transport function, the browser operations grouped as
// the W3C text groups them.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "browser.h"

namespace httplib {
class Client;
}

namespace tidewren::webdriver {

// WebDriver commands sent by every session of this process so far.
std::size_t command_count() noexcept;
// Seconds those commands spent waiting for the driver's answers: the
// browser's share of a run, as opposed to this program's own.
double command_seconds() noexcept;

// Asks the driver at `port` whether it is ready for a new session, over one
// connection kept open from ask to ask.
class StatusProbe {
  public:
    explicit StatusProbe(int port);
    ~StatusProbe();
    StatusProbe(const StatusProbe&) = delete;
    StatusProbe& operator=(const StatusProbe&) = delete;

    // False for any answer but a ready one, and for none.
    bool ready();

  private:
    std::unique_ptr<httplib::Client> http_;
};

class Session final : public Browser {
  public:
    // Opens a session on the driver at `port` with `capabilities`, the W3C
    // "alwaysMatch" object. A command may wait `command_limit` for its answer.
    // Throws BrowserStartError with the driver's words when the browser does not start.
    Session(int port, nlohmann::json capabilities, std::chrono::seconds command_limit);
    // Deletes the session, which closes the browser, waiting a bounded time.
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Navigation
    void navigate(const std::string& url) override;
    std::string current_url() override;

    // Elements: retrieval
    Element find_element(By by, const std::string& value) override;
    Element find_element(const Element& from, By by, const std::string& value) override;
    std::vector<Element> find_elements(By by, const std::string& value) override;
    std::vector<Element> find_elements(const Element& from, By by,
                                       const std::string& value) override;

    // Elements: state
    std::string text(const Element& element) override;
    std::optional<std::string> attribute(const Element& element, const std::string& name) override;
    std::optional<std::string> property(const Element& element, const std::string& name) override;

    // Elements: interaction
    void click(const Element& element) override;

    // Document: executing script
    std::string run_script(const std::string& script) override;

    const std::string& id() const noexcept { return id_; }
    long long browser_pid() const noexcept { return browser_pid_; }
    const std::string& profile_dir() const noexcept { return profile_dir_; }

  private:
    struct Reply;
    enum class Method { get, post, delete_ };
    // Every command goes through here: sends it, checks the reply and turns a
    // W3C error into the matching exception. Returns the reply's `value`.
    Reply command(Method method, const std::string& path, const std::string& body = {});
    Element find(const std::string& base, By by, const std::string& value);
    std::vector<Element> find_all(const std::string& base, By by, const std::string& value);
    std::string element_path(const Element& element) const;

    std::unique_ptr<httplib::Client> http_;
    std::string id_;
    std::string path_;  // "/session/<id>"
    long long browser_pid_ = 0;
    std::string profile_dir_;
};

}  // namespace tidewren::webdriver
