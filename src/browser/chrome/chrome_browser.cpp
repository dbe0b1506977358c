// Chrome for a run: the driver started, the session opened on it, both taken down.
#include "chrome_browser.h"

#include <chrono>
#include <utility>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <nlohmann/json.hpp>

#include "chrome_install.h"
#include "driver_cache.h"
#include "driver_lookup.h"
#include "driver_process.h"
#include "driver_words.h"
#include "kept_profile.h"
#include "leftovers.h"
#include "messages.h"
#include "open_chrome.h"
#include "process_guard.h"
#include "script_value_json.h"
#include "sentences.h"
#include "session.h"
#include "stop.h"

namespace tidewren::chrome {

namespace {

using json = nlohmann::json;

// A navigation waits for the page to load, up to the session's page-load limit:
// by default the W3C one, which this program keeps.
constexpr std::chrono::seconds default_page_load_limit{300};
// A command waits this much longer than a navigation may.
constexpr std::chrono::seconds command_margin{30};

// Where the link `element` leads; nothing when it is no link, or when the
// browser cannot tell.
std::optional<std::string> link_target(webdriver::Session& session, const Element& element) {
    try {
        return session.property(element, "href");
    } catch (const webdriver::Error&) {
        return std::nullopt;
    }
}

// ChromeDriver's own way to end: a console program on Windows does not end on
// a polite signal.
void ask_driver_to_exit(int port) {
    using namespace std::chrono_literals;
    webdriver::Connection driver(port, {1s, 2s, 2s}, webdriver::Connection::Counted::no);
    try {
        driver.send(webdriver::Method::get, "/shutdown");
    } catch (const webdriver::Error&) {
        // Its answer is not a W3C one, or it is gone already: it is stopped anyway.
    }
}

}  // namespace

std::unique_ptr<Browser> open_chrome(std::stop_token stop, Signing signing) {
    ChromeOptions options;
    options.stop = std::move(stop);
    if (!signing.lms_origin.empty()) {
        const std::string folder = kept_profile_folder(signing.lms_origin);
        if (signing.stay_signed_in) {
            options.kept_profile = folder;
        } else if (const Said failed = forget_kept_profile(folder);
                   !failed.empty() && signing.tell) {
            signing.tell(failed);
        }
    }
    options.tell = std::move(signing.tell);
    return std::make_unique<ChromeBrowser>(std::move(options));
}

class TempFolder {
  public:
    TempFolder()
        : folder_(QString::fromStdString(temp_base()) + "/" + temp_folder_prefix + "XXXXXX") {
        if (!folder_.isValid()) {
            throw BrowserStartError("no temporary folder",
                                    Said(sentences::no_temp_folder,
                                         {temp_base(), folder_.errorString().toStdString()}));
        }
        // So that a later start can tell it from a live run's, should this
        // program die with its watcher.
        mark_as_ours(path());
    }
    std::string path() const { return folder_.path().toStdString(); }
    void remove() { folder_.remove(); }

  private:
    QTemporaryDir folder_;
};

ChromeBrowser::ChromeBrowser(ChromeOptions options)
    : page_load_limit_(options.page_load_limit.count() > 0 ? options.page_load_limit
                                                           : default_page_load_limit),
      stop_(options.stop) {
    // Said before anything starts: another run holds the profile.
    if (!options.kept_profile.empty()) {
        kept_ = std::make_unique<KeptProfile>(options.kept_profile);
    }
    std::string program =
        options.driver_path.empty()
            ? find_or_obtain_chromedriver(options.chrome_binary, options.search, stop_)
            : options.driver_path;
    try {
        start_driver(program);
    } catch (const BrowserStartError& error) {
        // A driver of Tidewren's own cache that once answered its version but does
        // not start is damaged: it is downloaded again, once.
        if (error.code() != "driver not started" || !options.driver_path.empty() ||
            !set_aside_cached_driver(program)) {
            throw;
        }
        program = find_or_obtain_chromedriver(options.chrome_binary, options.search, stop_);
        start_driver(program);
    }
    try {
        start_session(options);
    } catch (...) {
        shut_down();
        // The stop ended the driver under the new session.
        throw_if_stopped(stop_);
        throw;
    }
}

void ChromeBrowser::start_driver(const std::string& program) {
    temp_ = std::make_unique<TempFolder>();
    try {
        driver_ = std::make_unique<DriverProcess>(program, temp_->path(), stop_);
        port_ = driver_->port();
    } catch (...) {
        shut_down();
        throw;
    }
}

ChromeBrowser::~ChromeBrowser() {
    shut_down();
}

std::string ChromeBrowser::temp_folder() const {
    return temp_ ? temp_->path() : std::string();
}

long long ChromeBrowser::driver_pid() const noexcept {
    return driver_ ? driver_->pid() : 0;
}

void ChromeBrowser::start_session(const ChromeOptions& options) {
    json arguments = json::array();
    for (const auto& argument : options.arguments) {
        arguments.push_back(argument);
    }
    if (kept_) {
        arguments.push_back("--user-data-dir=" + kept_->folder());
        // The LMS's and the sign-in service's session cookies outlive Chrome
        // only in a session Chrome restores (as measured); the persistent ones
        // do anyway.
        arguments.push_back("--restore-last-session");
    }
    if (needs_no_sandbox()) {
        arguments.push_back("--no-sandbox");
    }
    json chrome_options = {{"args", std::move(arguments)}};
    if (!options.chrome_binary.empty()) {
        chrome_options["binary"] = options.chrome_binary;
    }
    json capabilities = {{"browserName", "chrome"}, {"goog:chromeOptions", chrome_options}};
    if (page_load_limit_ != default_page_load_limit) {
        capabilities["timeouts"] = {
            {"pageLoad",
             std::chrono::duration_cast<std::chrono::milliseconds>(page_load_limit_).count()}};
    }
    if (!create_session(capabilities, kept_ != nullptr)) {
        // ChromeDriver says the same of a profile that another Chrome holds.
        if (kept_->held_by_chrome()) {
            throw profile_in_use(kept_->folder());
        }
        // Damaged, or left by a newer Chrome: kept aside, not lost, and the run
        // goes on with a new one. What is left of the Chrome that failed names it.
        end_processes(0, kept_->folder());
        const std::string aside = kept_->set_aside(std::chrono::system_clock::now());
        try {
            create_session(capabilities, false);
        } catch (...) {
            // Chrome fails on a new profile too: the old one was not the cause.
            end_processes(0, kept_->folder());
            kept_->put_back(aside);
            throw;
        }
        if (options.tell) {
            options.tell(Said(sentences::profile_set_aside, {aside}));
        }
    }
    const ChromeSession chrome = read_chrome_session(session_->capabilities());
    chrome_pid_ = chrome.chrome_pid;
    profile_dir_ = chrome.profile_dir;
}

bool ChromeBrowser::create_session(const json& capabilities, bool may_refuse_profile) {
    try {
        session_ = std::make_unique<webdriver::Session>(port_, capabilities,
                                                        page_load_limit_ + command_margin);
        return true;
    } catch (const webdriver::Error& error) {
        try {
            throw_browser_error(error);
        } catch (const BrowserStartError& start) {  // the session was not created
            if (kept_) {
                switch (profile_trouble(start.what())) {
                    case ProfileTrouble::in_use:
                        throw profile_in_use(kept_->folder());
                    case ProfileTrouble::refused:
                        if (may_refuse_profile) {
                            return false;
                        }
                        break;
                    case ProfileTrouble::none:
                        break;
                }
            }
            throw_session_error(start.code(), start.what(), chrome_start_hint(temp_->path()));
        }
    }
}

// Every operation goes through here: the session's failures become the port's
// errors, a browser that went away or stopped answering is said in the
// student's words, and any other failure in the plainer words that
// `plain_words` has for it, if any.
template <typename Operation, typename PlainWords>
decltype(auto) ChromeBrowser::in_session(Operation&& operation, PlainWords&& plain_words) {
    try {
        if (!session_) {
            throw BrowserGoneError("no session", sentences::session_ended);
        }
        try {
            return std::forward<Operation>(operation)(*session_);
        } catch (const webdriver::Error& error) {
            throw_browser_error(error);
        }
    } catch (const BrowserGoneError& error) {
        throw_if_stopped(stop_);  // the stop ended the driver and Chrome
        throw_if_not_answering(error);
        throw gone_in_words(error);
    } catch (const BrowserError& error) {
        // A page or a script that never came back may be Chrome's doing.
        const webdriver::ErrorCode code = webdriver::error_code(error.code());
        if (code == webdriver::ErrorCode::timeout || code == webdriver::ErrorCode::script_timeout) {
            throw_if_not_answering(error);
        }
        if (auto plain = std::forward<PlainWords>(plain_words)(error)) {
            throw *std::move(plain);
        }
        throw;
    }
}

void ChromeBrowser::throw_if_not_answering(const BrowserError& error) {
    const ProcessState chrome = process_state(chrome_pid_, temp_ ? temp_->path() : std::string());
    if (stopped_answering(error, chrome, process_state(driver_pid()))) {
        answering_ = false;
        throw not_answering_in_words(error);
    }
}

void ChromeBrowser::shut_down() noexcept {
    // Deleting the session closes Chrome, as long as the driver is there to do
    // it and Chrome answers; one that does not is ended with the driver below.
    if (session_ && !answering_) {
        session_->abandon();
    }
    session_.reset();
    if (driver_) {
        if (driver_->running()) {
            ask_driver_to_exit(port_);
        }
        driver_->stop();
    }
    // A driver that died mid-run leaves its Chrome behind, and a Chrome that failed
    // to start may leave helpers for a moment; all of them name our folder.
    if (temp_) {
        end_processes(chrome_pid_, temp_->path());
        temp_->remove();
    }
}

// The browser's work, done by the session

void ChromeBrowser::limit_page_loads(std::chrono::milliseconds limit) {
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(limit);
    if (seconds == page_load_limit_) {
        return;
    }
    in_session([&](webdriver::Session& session) {
        session.set_page_load_limit(seconds, seconds + command_margin);
    });
    page_load_limit_ = seconds;
}

void ChromeBrowser::navigate(const std::string& url) {
    loading_page([&] {
        in_session([&](webdriver::Session& session) { session.navigate(url); },
                   [&](const BrowserError& error) {
                       return navigation_error(url, error, page_load_limit_);
                   });
    });
}

std::string ChromeBrowser::current_url() {
    return in_session([](webdriver::Session& session) {
        auto url = session.current_url();
        if (!url) {
            // What ChromeDriver answers while the window is being closed.
            throw browser_gone("no such window", sentences::browser_without_address);
        }
        return *std::move(url);
    });
}

Element ChromeBrowser::find_element(By by, const std::string& value) {
    return in_session([&](webdriver::Session& session) { return session.find_element(by, value); });
}

Element ChromeBrowser::find_element(const Element& from, By by, const std::string& value) {
    return in_session(
        [&](webdriver::Session& session) { return session.find_element(from, by, value); });
}

std::vector<Element> ChromeBrowser::find_elements(By by, const std::string& value) {
    return in_session(
        [&](webdriver::Session& session) { return session.find_elements(by, value); });
}

std::vector<Element> ChromeBrowser::find_elements(const Element& from, By by,
                                                  const std::string& value) {
    return in_session(
        [&](webdriver::Session& session) { return session.find_elements(from, by, value); });
}

std::string ChromeBrowser::text(const Element& element) {
    return in_session([&](webdriver::Session& session) { return session.text(element); });
}

std::optional<std::string> ChromeBrowser::attribute(const Element& element,
                                                    const std::string& name) {
    return in_session(
        [&](webdriver::Session& session) { return session.attribute(element, name); });
}

std::optional<std::string> ChromeBrowser::property(const Element& element,
                                                   const std::string& name) {
    return in_session([&](webdriver::Session& session) { return session.property(element, name); });
}

void ChromeBrowser::click(const Element& element) {
    loading_page([&] {
        in_session([&](webdriver::Session& session) { session.click(element); },
                   [&](const BrowserError& error) -> std::optional<BrowserError> {
                       // A click that opens a page waits for it as a navigation does,
                       // up to the page-load limit; then the driver has stopped the
                       // load, and the page still answers and tells where its link led.
                       if (webdriver::error_code(error.code()) != webdriver::ErrorCode::timeout) {
                           return std::nullopt;
                       }
                       return click_error(link_target(*session_, element), error, page_load_limit_);
                   });
    });
}

template <typename Operation>
void ChromeBrowser::loading_page(Operation&& operation) {
    try {
        std::forward<Operation>(operation)();
    } catch (const BrowserGoneError&) {
        throw;  // Chrome that stopped answering keeps the timeout's code
    } catch (const BrowserError& error) {
        if (webdriver::error_code(error.code()) != webdriver::ErrorCode::timeout) {
            throw;
        }
        throw PageLoadTimeoutError(error.code(), error.message(), error.advice(), error.detail());
    }
}

ScriptValue ChromeBrowser::run_script(const std::string& script) {
    return script_value_of(
        in_session([&](webdriver::Session& session) { return session.run_script(script); }));
}

bool ChromeBrowser::shows_error_page() {
    // Chrome's error page lives at an address of Chrome's, whatever the
    // address bar says.
    return in_session([&](webdriver::Session& session) {
        const std::optional<std::string> document =
            session.property(session.find_element(By::css_selector, "html"), "baseURI");
        return document && document->starts_with("chrome-error:");
    });
}

}  // namespace tidewren::chrome
