// Chrome for a run: its driver found or obtained and started, a session opened
// on it, and everything taken down in the right order at the end.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "browser.h"
#include "driver_lookup.h"
#include "session.h"

namespace tidewren::chrome {

class DriverProcess;
class KeptProfile;
class TempFolder;

// How to start a session. Only tests and benchmarks set anything but the defaults.
struct ChromeOptions {
    std::vector<std::string> arguments = {};  // added to Chrome's command line
    std::string driver_path = {};             // empty: find or download one that fits Chrome
    std::string chrome_binary = {};           // empty: ChromeDriver finds Chrome itself
    DriverSearch search = {};                 // where a driver is found or downloaded from
    // Empty: Chrome runs on a new profile, removed with the session. Else the
    // folder of the kept profile that Chrome runs on, which stays (kept_profile.h).
    std::string kept_profile = {};
    // Hears what the student is to know of the kept profile: one that Chrome
    // could not open, set aside.
    std::function<void(const Said&)> tell = {};
    // How long a navigation waits for its page; 0: the W3C default, 300 seconds.
    std::chrono::seconds page_load_limit{0};
    // Asked for, it ends whatever the start waits on (Chrome's version, the
    // driver's download and check, the driver's and Chrome's start), which then
    // throws Stopped; once the session runs, it ends the driver and Chrome, and
    // every operation that waited on them throws Stopped.
    std::stop_token stop = {};
};

// One ChromeDriver process and one session on it, which does the browser's
// work; the session's failures become the port's errors here. The destructor
// deletes the session before it stops the driver, and removes whatever a dead
// driver or browser left behind.
class ChromeBrowser final : public Browser {
  public:
    explicit ChromeBrowser(ChromeOptions options = {});
    ~ChromeBrowser() override;
    ChromeBrowser(const ChromeBrowser&) = delete;
    ChromeBrowser& operator=(const ChromeBrowser&) = delete;

    // Timeouts
    void limit_page_loads(std::chrono::milliseconds limit) override;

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
    ScriptValue run_script(const std::string& script) override;

    // Chrome shows its own error page when a site does not answer.
    bool shows_error_page() override;

    // What the session runs on, for tests that check nothing is left behind.
    std::string session_id() const { return session_ ? session_->id() : std::string(); }
    int driver_port() const noexcept { return port_; }
    long long driver_pid() const noexcept;
    long long chrome_pid() const noexcept { return chrome_pid_; }
    std::string profile_dir() const { return session_ ? profile_dir_ : std::string(); }
    std::string temp_folder() const;

  private:
    void start_driver(const std::string& program);
    void start_session(const ChromeOptions& options);
    // False when Chrome could not open the kept profile and `may_refuse_profile`;
    // else a session, or the driver's refusal in plain words.
    bool create_session(const nlohmann::json& capabilities, bool may_refuse_profile);
    void shut_down() noexcept;
    // Nothing to put into plainer words than the driver's.
    struct AsTheDriverSays {
        std::optional<BrowserError> operator()(const BrowserError&) const { return std::nullopt; }
    };
    template <typename Operation, typename PlainWords = AsTheDriverSays>
    decltype(auto) in_session(Operation&& operation, PlainWords&& plain_words = {});
    // Throws `error` as Chrome that stopped answering, when it did (by how its
    // processes and the driver's stand now).
    void throw_if_not_answering(const BrowserError& error);
    // Runs a navigation or a click: one whose page did not load in time
    // throws PageLoadTimeoutError.
    template <typename Operation>
    void loading_page(Operation&& operation);

    // Held from before the driver starts until everything of it has ended.
    std::unique_ptr<KeptProfile> kept_;
    std::unique_ptr<TempFolder> temp_;  // the driver's and Chrome's temporary files
    std::unique_ptr<DriverProcess> driver_;
    std::unique_ptr<webdriver::Session> session_;
    int port_ = 0;
    long long chrome_pid_ = 0;
    std::string profile_dir_;
    std::chrono::seconds page_load_limit_;
    std::stop_token stop_;
    bool answering_ = true;  // false once Chrome stopped answering
};

}  // namespace tidewren::chrome
