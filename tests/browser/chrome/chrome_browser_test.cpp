// Chrome for a run, and the WebDriver client under it, against Debian's
// headless Chromium and ChromeDriver.
#include "chrome_browser.h"
#include "driver_process.h"
#include "open_chrome.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include "support/environment.h"
#include "support/read_file.h"

namespace tidewren::chrome {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const std::map<std::string, std::string> pages = {
    {"/list", R"(<!doctype html><title>list</title>
<div class="ig-info"><a class="title" href="/courses/1/assignments/5">
    Essay one  </a><div><span class="due">Jan 5</span></div></div>
<div class="ig-info"><a class="title" href="/courses/1/assignments/6">Essay two</a>
  <div><span class="due">Feb 6</span></div></div>
<p class="1st">first class</p>
<p id="a:b">colon id</p>
<div id="lines">line one<br>line two</div>
<input id="box" type="checkbox" checked>
<a id="plain" href="/target">Go to target</a>
<div style="position:relative">
  <button id="covered">Covered</button>
  <div style="position:absolute;top:0;left:0;width:400px;height:60px;background:#fff"></div>
</div>
<button id="hidden" style="display:none">Hidden</button>)"},
    {"/target", R"(<!doctype html><title>target</title><p id="here">target page</p>)"},
};

// The pages above on 127.0.0.1, on a port of the system's choosing.
class PageServer {
  public:
    PageServer() {
        for (const auto& [path, body] : pages) {
            server_.Get(path, [body = body](const httplib::Request&, httplib::Response& response) {
                response.set_content(body, "text/html; charset=utf-8");
            });
        }
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~PageServer() {
        server_.stop();
        thread_.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

ChromeOptions headless() {
    return ChromeOptions{{"--headless=new"}, {}, {}};
}

using test::read_file;

// Running, not a zombie: this machine's init may not reap orphans.
bool running(long long pid) {
    const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
    const auto end = stat.rfind(')');
    return end != std::string::npos && end + 2 < stat.size() && stat[end + 2] != 'Z';
}

// Live processes whose command line names `text`.
std::vector<long long> processes_naming(const std::string& text) {
    std::vector<long long> found;
    DIR* proc = opendir("/proc");
    if (proc == nullptr) {
        return found;
    }
    while (const dirent* entry = readdir(proc)) {
        char* end = nullptr;
        const long long pid = std::strtoll(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0') {
            continue;
        }
        const std::string command_line = read_file("/proc/" + std::to_string(pid) + "/cmdline");
        if (command_line.find(text) != std::string::npos && running(pid)) {
            found.push_back(pid);
        }
    }
    closedir(proc);
    return found;
}

// What one ChromeBrowser started, noted before it is destroyed.
struct Footprint {
    long long driver_pid;
    long long chrome_pid;
    std::string profile_dir;
    std::string temp_folder;

    explicit Footprint(const ChromeBrowser& browser)
        : driver_pid(browser.driver_pid()),
          chrome_pid(browser.chrome_pid()),
          profile_dir(browser.profile_dir()),
          temp_folder(browser.temp_folder()) {}

    void expect_nothing_left() const {
        EXPECT_FALSE(running(driver_pid)) << "chromedriver " << driver_pid;
        EXPECT_FALSE(running(chrome_pid)) << "chrome " << chrome_pid;
        EXPECT_THAT(processes_naming(temp_folder), ::testing::IsEmpty());
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(profile_dir))) << profile_dir;
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(temp_folder))) << temp_folder;
    }
};

// A second connection to the same driver, to do what a user or a crash would.
httplib::Result raw_delete(const ChromeBrowser& browser, const std::string& path) {
    httplib::Client client("127.0.0.1", browser.driver_port());
    return client.Delete("/session/" + browser.session_id() + path);
}

// One headless browser for the whole suite; each test navigates first.
class ChromeBrowserTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        server_ = new PageServer;
        try {
            browser_ = new ChromeBrowser(headless());
            footprint_ = new Footprint(*browser_);
        } catch (const std::exception& error) {
            start_error_ = error.what();
        }
    }
    static void TearDownTestSuite() {
        delete browser_;
        browser_ = nullptr;
        if (footprint_ != nullptr) {
            footprint_->expect_nothing_left();
        }
        delete footprint_;
        footprint_ = nullptr;
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(browser_, nullptr) << "Chromium did not start: " << start_error_;
        browser().navigate(server_->url("/list"));
    }

    static ChromeBrowser& browser() { return *browser_; }
    static std::string url(const std::string& path) { return server_->url(path); }

  private:
    static inline PageServer* server_ = nullptr;
    static inline ChromeBrowser* browser_ = nullptr;
    static inline Footprint* footprint_ = nullptr;
    static inline std::string start_error_;
};

TEST_F(ChromeBrowserTest, NavigatesAndReportsTheCurrentAddress) {
    EXPECT_EQ(browser().current_url(), url("/list"));
    browser().navigate(url("/target"));
    EXPECT_EQ(browser().current_url(), url("/target"));
    EXPECT_EQ(browser().text(browser().find_element(By::id, "here")), "target page");
}

TEST_F(ChromeBrowserTest, FindsByEveryStrategyFromTheDocumentAndFromAnElement) {
    struct Case {
        By by;
        std::string value;
        std::string text;
    };
    const Case cases[] = {
        {By::class_name, "1st", "first class"},  // a leading digit needs escaping
        {By::id, "a:b", "colon id"},             // so does a colon
        {By::css_selector, "#lines", "line one\nline two"},
        {By::link_text, "Go to target", "Go to target"},
        {By::link_text, "Essay one", "Essay one"},  // the link's text is trimmed at both ends
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(browser().text(browser().find_element(c.by, c.value)), c.text);
        const auto all = browser().find_elements(c.by, c.value);
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(browser().text(all[0]), c.text);
    }

    const auto rows = browser().find_elements(By::class_name, "ig-info");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(browser().text(browser().find_element(rows[1], By::css_selector, "span.due")),
              "Feb 6");
    EXPECT_EQ(browser().text(browser().find_element(rows[1], By::link_text, "Essay two")),
              "Essay two");
    const auto due = browser().find_elements(rows[0], By::class_name, "due");
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(browser().text(due[0]), "Jan 5");
    // From an element, only what lies under it.
    EXPECT_TRUE(browser().find_elements(rows[0], By::link_text, "Essay two").empty());
}

TEST_F(ChromeBrowserTest, FindsAllInDocumentOrderOrNothing) {
    const auto spans = browser().find_elements(By::css_selector, "span.due");
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(browser().text(spans[0]), "Jan 5");
    EXPECT_EQ(browser().text(spans[1]), "Feb 6");
    EXPECT_NE(spans[0].id, spans[1].id);
    EXPECT_TRUE(browser().find_elements(By::class_name, "missing").empty());
}

TEST_F(ChromeBrowserTest, LinkTextMustMatchWhole) {
    EXPECT_THROW(browser().find_element(By::link_text, "Essay"), NoSuchElementError);
    EXPECT_THROW(browser().find_element(By::link_text, "essay one"), NoSuchElementError);
}

TEST_F(ChromeBrowserTest, NoMatchIsItsOwnError) {
    try {
        browser().find_element(By::id, "missing");
        FAIL() << "nothing thrown";
    } catch (const NoSuchElementError& error) {
        EXPECT_EQ(error.code(), "no such element");
        EXPECT_THAT(error.what(), HasSubstr("#missing"));
    }
    const auto row = browser().find_element(By::class_name, "ig-info");
    EXPECT_THROW(browser().find_element(row, By::id, "here"), NoSuchElementError);
}

TEST_F(ChromeBrowserTest, HandlesFromAReplacedPageAreStale) {
    const auto row = browser().find_element(By::class_name, "ig-info");
    const auto link = browser().find_element(row, By::css_selector, "a");
    browser().navigate(url("/list"));  // the same address, a new document

    const std::vector<std::function<void()>> uses = {
        [&] { browser().text(row); },
        [&] { browser().attribute(link, "href"); },
        [&] { browser().property(link, "href"); },
        [&] { browser().click(link); },
        [&] { browser().find_element(row, By::css_selector, "a"); },
        [&] { browser().find_elements(row, By::css_selector, "a"); },
    };
    for (std::size_t i = 0; i < uses.size(); ++i) {
        SCOPED_TRACE(i);
        try {
            uses[i]();
            ADD_FAILURE() << "nothing thrown";
        } catch (const StaleElementError& error) {
            EXPECT_EQ(error.code(), "stale element reference");
        } catch (const BrowserError& error) {
            ADD_FAILURE() << "not a stale-element error: " << error.what();
        }
    }
}

TEST_F(ChromeBrowserTest, AttributeIsAsWrittenPropertyIsResolved) {
    const auto link = browser().find_element(By::link_text, "Essay one");
    EXPECT_EQ(browser().attribute(link, "href"), "/courses/1/assignments/5");
    EXPECT_EQ(browser().property(link, "href"), url("/courses/1/assignments/5"));
    EXPECT_EQ(browser().attribute(link, "class"), "title");
    EXPECT_EQ(browser().attribute(link, "data-missing"), std::nullopt);
    EXPECT_EQ(browser().property(link, "noSuchProperty"), std::nullopt);

    const auto box = browser().find_element(By::id, "box");
    EXPECT_EQ(browser().property(box, "checked"), "true");
    EXPECT_EQ(browser().property(box, "tabIndex"), "0");
}

TEST_F(ChromeBrowserTest, ClickFollowsALink) {
    browser().click(browser().find_element(By::id, "plain"));
    EXPECT_EQ(browser().current_url(), url("/target"));
}

TEST_F(ChromeBrowserTest, RefusedClicksKeepTheDriversCode) {
    struct Case {
        std::string id;
        std::string code;
    };
    for (const auto& c : {Case{"covered", "element click intercepted"},
                          Case{"hidden", "element not interactable"}}) {
        SCOPED_TRACE(c.id);
        const auto element = browser().find_element(By::id, c.id);
        try {
            browser().click(element);
            ADD_FAILURE() << "nothing thrown";
        } catch (const StaleElementError& error) {
            ADD_FAILURE() << error.what();
        } catch (const NoSuchElementError& error) {
            ADD_FAILURE() << error.what();
        } catch (const BrowserGoneError& error) {
            ADD_FAILURE() << error.what();
        } catch (const BrowserError& error) {
            EXPECT_EQ(error.code(), c.code);
            EXPECT_THAT(error.what(), HasSubstr(c.code));
        }
    }
    EXPECT_EQ(browser().current_url(), url("/list"));
}

TEST_F(ChromeBrowserTest, AScriptGivesTheValueItResolvesToAfterItsAwaits) {
    const ScriptValue value = browser().run_script(
        "await new Promise((done) => setTimeout(done, 50));\n"
        "return {page: document.title + \" \" + location.pathname, n: 42,"
        " ids: [7, \"8\"], done: true, none: null};");
    EXPECT_EQ(value.string_at("page"), "list /list");
    EXPECT_EQ(value.number_at("n"), 42);
    ASSERT_NE(value.find("ids"), nullptr);
    ASSERT_EQ(value.find("ids")->items.size(), 2u);
    EXPECT_EQ(value.find("ids")->items[0].whole_number(), 7);
    EXPECT_EQ(value.find("ids")->items[1].string, "8");  // a text stays a text
    EXPECT_TRUE(value.true_at("done"));
    EXPECT_EQ(value.find("none")->kind, ScriptValue::Kind::null);
}

TEST_F(ChromeBrowserTest, AScriptThatThrowsIsAnError) {
    struct Case {
        std::string script;
        std::string message;
    };
    for (const auto& c :
         {Case{"throw new Error('no list here');", "the page's script failed: no list here"},
          Case{"return undefinedName + 1;", "the page's script failed: undefinedName"}}) {
        SCOPED_TRACE(c.script);
        try {
            browser().run_script(c.script);
            ADD_FAILURE() << "nothing thrown";
        } catch (const BrowserGoneError& error) {
            ADD_FAILURE() << error.what();
        } catch (const BrowserError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
        }
    }
    EXPECT_EQ(browser().current_url(), url("/list"));
}

TEST_F(ChromeBrowserTest, AnInvalidSelectorIsReported) {
    try {
        browser().find_element(By::css_selector, ".1st");
        FAIL() << "nothing thrown";
    } catch (const BrowserError& error) {
        EXPECT_EQ(error.code(), "invalid selector");
    }
}

TEST_F(ChromeBrowserTest, CountsEveryCommand) {
    const auto before = webdriver::command_count();
    const auto link = browser().find_element(By::id, "plain");
    browser().text(link);
    EXPECT_THROW(browser().find_element(By::id, "missing"), NoSuchElementError);
    EXPECT_EQ(webdriver::command_count() - before, 3u);
}

// Browsers of their own: these end the session or the processes under it.
class ChromeBrowserEndTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { server_ = new PageServer; }
    static void TearDownTestSuite() { delete server_; }

    // Starts a browser on the list page.
    static std::unique_ptr<ChromeBrowser> start(ChromeOptions options = headless()) {
        auto browser = std::make_unique<ChromeBrowser>(std::move(options));
        browser->navigate(server_->url("/list"));
        return browser;
    }

    static void expect_gone(const std::function<void()>& use, const std::string& code) {
        try {
            use();
            ADD_FAILURE() << "nothing thrown";
        } catch (const BrowserGoneError& error) {
            EXPECT_EQ(error.code(), code);
            EXPECT_THAT(error.what(), HasSubstr("the browser window was closed or Chrome stopped"));
        } catch (const BrowserError& error) {
            ADD_FAILURE() << "not a gone-browser error: " << error.code() << ": " << error.what();
        }
    }

  private:
    static inline PageServer* server_ = nullptr;
};

TEST_F(ChromeBrowserEndTest, NothingOutlivesTheObject) {
    auto browser = start();
    const Footprint footprint(*browser);
    ASSERT_TRUE(running(footprint.chrome_pid));
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(footprint.profile_dir)));
    EXPECT_THAT(footprint.profile_dir, ::testing::StartsWith(footprint.temp_folder + "/"));
    browser.reset();
    footprint.expect_nothing_left();
}

TEST_F(ChromeBrowserEndTest, AnEndedSessionSaysTheBrowserIsGone) {
    auto browser = start();
    const Footprint footprint(*browser);
    ASSERT_TRUE(raw_delete(*browser, ""));
    expect_gone([&] { browser->current_url(); }, "invalid session id");
    browser.reset();
    footprint.expect_nothing_left();
}

TEST_F(ChromeBrowserEndTest, AClosedWindowSaysTheBrowserIsGone) {
    auto browser = start();
    const Footprint footprint(*browser);
    const auto row = browser->find_element(By::class_name, "ig-info");
    ASSERT_TRUE(raw_delete(*browser, "/window"));
    expect_gone([&] { browser->text(row); }, "invalid session id");
    browser.reset();
    footprint.expect_nothing_left();
}

TEST_F(ChromeBrowserEndTest, ADeadDriverSaysTheBrowserIsGoneAndItsChromeIsEnded) {
    auto browser = start();
    const Footprint footprint(*browser);
    ASSERT_EQ(::kill(static_cast<pid_t>(footprint.driver_pid), SIGKILL), 0);
    expect_gone([&] { browser->find_elements(By::class_name, "ig-info"); }, "driver unreachable");
    browser.reset();
    footprint.expect_nothing_left();
}

TEST_F(ChromeBrowserEndTest, ADeadChromeSaysTheBrowserIsGone) {
    auto browser = start();
    const Footprint footprint(*browser);
    ASSERT_EQ(::kill(static_cast<pid_t>(footprint.chrome_pid), SIGKILL), 0);
    try {
        browser->current_url();
        ADD_FAILURE() << "nothing thrown";
    } catch (const BrowserGoneError& error) {
        EXPECT_THAT(error.what(), HasSubstr("start the run again"));
    } catch (const BrowserError& error) {
        ADD_FAILURE() << "not a gone-browser error: " << error.code() << ": " << error.what();
    }
    browser.reset();
    footprint.expect_nothing_left();
}

// Chrome stopped as the system stops a program (SIGSTOP on every process of
// it): the command waits out its limit, and the student hears that Chrome
// stopped answering, never that its window was closed; its processes, which
// take no polite signal while stopped, are ended all the same, and soon.
TEST_F(ChromeBrowserEndTest, AStoppedChromeIsSaidToHaveStoppedAnsweringAndIsEnded) {
    using namespace std::chrono_literals;
    ChromeOptions options = headless();
    options.page_load_limit = 2s;
    auto browser = start(options);
    const Footprint footprint(*browser);
    const auto row = browser->find_element(By::class_name, "ig-info");
    const std::vector<long long> chrome = processes_naming(footprint.temp_folder);
    ASSERT_THAT(chrome, ::testing::Contains(footprint.chrome_pid));
    for (const long long pid : chrome) {
        ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGSTOP), 0);
    }

    const auto asked = std::chrono::steady_clock::now();
    try {
        browser->text(row);
        ADD_FAILURE() << "nothing thrown";
    } catch (const BrowserGoneError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Chrome stopped answering; close every Chrome window, "
                                            "or end Chrome in the Task Manager, then press Submit "
                                            "to start the run again"));
        EXPECT_THAT(error.what(), Not(HasSubstr("window was closed")));
    } catch (const BrowserError& error) {
        ADD_FAILURE() << "not a gone-browser error: " << error.code() << ": " << error.what();
    }
    // The command's limit: the page-load limit and 30 s more.
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 2s + 30s + 10s);

    const auto ending = std::chrono::steady_clock::now();
    browser.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - ending, 10s);
    footprint.expect_nothing_left();
}

// A site that is down, and one that takes the connection and never answers, are
// each said in plain words, naming the site.
// A socket on a loopback port of the system's choosing, bound and not yet listening.
int bound_socket(sockaddr_in& address) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        return -1;
    }
    return fd;
}

TEST_F(ChromeBrowserEndTest, ASiteThatIsDownIsSaidPlainly) {
    sockaddr_in address{};
    const int closed = bound_socket(address);  // closed at once: nothing listens there
    ASSERT_GE(closed, 0);
    ::close(closed);
    auto browser = start();
    const std::string site = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    try {
        browser->navigate(site + "/courses/");
        ADD_FAILURE() << "nothing thrown";
    } catch (const BrowserGoneError& error) {
        ADD_FAILURE() << error.what();
    } catch (const BrowserError& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("the site at " + site +
                              " could not be reached: it refused the connection; it may be down"));
    }
}

TEST_F(ChromeBrowserEndTest, ASiteThatDoesNotAnswerIsSaidPlainlyAtThePageLoadLimit) {
    // The system completes the connections; nobody ever reads or answers them.
    sockaddr_in address{};
    const int listener = bound_socket(address);
    ASSERT_GE(listener, 0);
    ASSERT_EQ(::listen(listener, 16), 0);
    const std::string site = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));

    ChromeOptions options = headless();
    options.page_load_limit = std::chrono::seconds(3);
    ChromeBrowser browser(options);
    // The page opened by its address, and by a click on a link to it, after
    // which the driver waits for it as for a navigation.
    const std::string page = site + "/courses/1/assignments";
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"by address", [&] { browser.navigate(page); }},
        {"by a click",
         [&] {
             browser.navigate("data:text/html,<a id=\"go\" href=\"" + page + "\">Go</a>");
             browser.click(browser.find_element(By::id, "go"));
         }},
    };
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        try {
            open();
            ADD_FAILURE() << "nothing thrown";
        } catch (const BrowserGoneError& error) {
            ADD_FAILURE() << error.what();
        } catch (const BrowserError& error) {
            EXPECT_EQ(error.code(), "timeout");
            EXPECT_THAT(error.what(),
                        HasSubstr("the site at " + site + " did not answer for 3 seconds (" + page +
                                  " had still not loaded)"));
        }
    }
    ::close(listener);
}

TEST(ChromeStartTest, ADriverGoneBeforeItsStartSaysToPressSubmitAgain) {
    try {
        ChromeBrowser browser({{"--headless=new"}, "/nonexistent/chromedriver", {}});
        FAIL() << "started";
    } catch (const BrowserStartError& error) {
        EXPECT_EQ(error.code(), "driver not found");
        EXPECT_THAT(error.what(), HasSubstr("ChromeDriver (/nonexistent/chromedriver) was gone"));
        EXPECT_THAT(error.what(), HasSubstr("Press Submit again"));
    }
}

// A stand-in for ChromeDriver at `path`: a shell script the owner may run.
bool write_driver(const std::string& path, const std::string& script) {
    std::ofstream(path) << script;
    return QFile::setPermissions(QString::fromStdString(path),
                                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// What a driver that stops at once printed, its error output too, is quoted.
// ChromeDriver on Windows ends its lines with CR LF; a message box would show
// each CR as a blank line.
TEST(ChromeStartTest, ADriverThatStopsEarlyIsQuotedLineByLine) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string driver = folder.path().toStdString() + "/chromedriver";
    ASSERT_TRUE(write_driver(driver,
                             "#!/bin/sh\n"
                             "printf 'Starting ChromeDriver 156.0.8078.73 on port 0\\r\\n'\n"
                             "printf 'Only local connections are allowed.\\r\\n'\n"
                             "printf '[SEVERE]: bind() failed\\r\\nCannot bind\\r\\n' >&2\n"
                             "exit 1\n"));
    try {
        ChromeBrowser browser({{"--headless=new"}, driver, {}});
        FAIL() << "started";
    } catch (const BrowserStartError& error) {
        EXPECT_EQ(error.code(), "driver not started");
        EXPECT_THAT(error.what(),
                    HasSubstr("Its output: Starting ChromeDriver 156.0.8078.73 on port 0\nOnly "
                              "local connections are allowed.\nIts error output: [SEVERE]: "
                              "bind() failed\nCannot bind"));
        EXPECT_THAT(error.what(), Not(HasSubstr("\r")));
    }
}

// A driver that pours out its log before it stops is quoted by the end of it,
// where it says why, and only that.
TEST(ChromeStartTest, ADriversLongErrorOutputIsQuotedByItsEnd) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string driver = folder.path().toStdString() + "/chromedriver";
    ASSERT_TRUE(write_driver(driver,
                             "#!/bin/sh\n"
                             "i=0; while [ $i -lt 20000 ]; do echo \"log line $i\" >&2; "
                             "i=$((i+1)); done\n"
                             "echo 'the reason it stopped' >&2\n"
                             "exit 1\n"));
    try {
        ChromeBrowser browser({{"--headless=new"}, driver, {}});
        FAIL() << "started";
    } catch (const BrowserStartError& error) {
        const std::string message = error.what();
        EXPECT_THAT(message, HasSubstr("stopped before it was ready. Its error output: ..."));
        EXPECT_THAT(message, ::testing::EndsWith("log line 19999\nthe reason it stopped"));
        EXPECT_THAT(message, Not(HasSubstr("log line 0\n")));
        EXPECT_LT(message.size(), 2500u);
    }
}

// ChromeDriver picks its port before it binds it; another program may bind it
// first, and the driver then ends at once. Only once more is worth a try.
TEST(ChromeStartTest, ADriverWhosePortWasTakenIsStartedOnceMore) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string base = folder.path().toStdString();
    const auto driver_taken_for = [&](int starts) {
        const std::string driver = base + "/taken-" + std::to_string(starts);
        EXPECT_TRUE(write_driver(driver,
                                 "#!/bin/sh\n"
                                 "echo start >> \"$0.starts\"\n"
                                 "if [ $(wc -l < \"$0.starts\") -le " +
                                     std::to_string(starts) +
                                     " ]; then\n"
                                     "  echo 'bind() failed: Address already in use (98)'\n"
                                     "  echo 'IPv4 port not available. Exiting...'\n"
                                     "  exit 1\n"
                                     "fi\n"
                                     "exec /usr/bin/chromedriver \"$@\"\n"));
        return driver;
    };
    const auto starts_of = [](const std::string& driver) {
        std::ifstream file(driver + ".starts");
        return std::count(std::istreambuf_iterator<char>(file), {}, '\n');
    };

    const std::string once = driver_taken_for(1);
    {
        const DriverProcess process(once, base);
        EXPECT_GT(process.port(), 0);
        EXPECT_TRUE(process.running());
    }
    EXPECT_EQ(starts_of(once), 2);

    const std::string always = driver_taken_for(2);
    try {
        const DriverProcess process(always, base);
        ADD_FAILURE() << "started";
    } catch (const BrowserStartError& error) {
        EXPECT_EQ(error.code(), "driver not started");
        EXPECT_THAT(error.what(), HasSubstr("IPv4 port not available"));
    }
    EXPECT_EQ(starts_of(always), 2);
}

using test::ScopedEnvironment;

// A failed start must leave no process and no file in the temporary folder.
void expect_start_fails(const ChromeOptions& options, const std::string& words,
                        ScopedEnvironment& environment) {
    const QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::string folder = temp.path().toStdString();
    environment.set("TMPDIR", folder.c_str());
    try {
        ChromeBrowser browser(options);
        ADD_FAILURE() << "started";
    } catch (const BrowserStartError& error) {
        EXPECT_EQ(error.code(), "session not created");
        EXPECT_THAT(error.what(), HasSubstr(words));
    }
    EXPECT_THAT(processes_naming(folder), ::testing::IsEmpty());
    EXPECT_TRUE(QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST(ChromeStartTest, AChromeThatCannotStartIsSaidPlainlyAndLeavesNothing) {
    ScopedEnvironment environment;
    expect_start_fails({{"--headless=new"}, {}, "/bin/false"}, "Chrome could not start",
                       environment);
}

TEST(ChromeStartTest, AWindowWithoutADisplayCannotStart) {
    ScopedEnvironment environment;
    environment.set("DISPLAY", nullptr);
    environment.set("WAYLAND_DISPLAY", nullptr);
    expect_start_fails({}, "no display to show Chrome's window on", environment);
}

// Chrome's lock socket lives under TMPDIR, and a socket's path is short.
TEST(ChromeStartTest, ALongTemporaryFolderPathStillStartsChrome) {
    ScopedEnvironment environment;
    const std::string long_base =
        "/tmp/tidewren-a-temporary-folder-whose-path-is-rather-long-" + std::to_string(::getpid());
    ASSERT_GE(long_base.size(), 60u);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(long_base)));
    environment.set("TMPDIR", long_base.c_str());
    {
        ChromeBrowser browser(headless());
        browser.navigate("about:blank");
        EXPECT_EQ(browser.current_url(), "about:blank");
        EXPECT_LT(browser.temp_folder().size(), 60u) << browser.temp_folder();
    }
    EXPECT_TRUE(QDir(QString::fromStdString(long_base)).removeRecursively());
}

// The app's way to a browser: its window shown, on the display there is.
TEST(ChromeStartTest, OpenChromeGivesABrowser) {
    auto browser = open_chrome();
    browser->navigate("about:blank");
    EXPECT_EQ(browser->current_url(), "about:blank");
}

// ---- The profile kept for a student who stays signed in ----

// The names in `folder`, in order.
std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const QString& name :
         QDir(QString::fromStdString(folder))
             .entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name)) {
        names.push_back(name.toStdString());
    }
    return names;
}

class KeptProfileStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(base_.isValid());
        options_.kept_profile = profile_;
        options_.tell = [this](const Said& said) { told_.push_back(said.english()); };
    }

    QTemporaryDir base_;
    const std::string profiles_ = base_.path().toStdString() + "/profiles";
    const std::string profile_ = profiles_ + "/lms.test";
    ChromeOptions options_ = headless();
    std::vector<std::string> told_;
};

// Chrome runs on the kept profile, which outlives the session; a second run
// meanwhile is told at once that it is in use.
TEST_F(KeptProfileStartTest, ChromeRunsOnTheKeptProfileWhichStaysAndIsOneRunsAtATime) {
    {
        ChromeBrowser browser(options_);
        EXPECT_EQ(browser.profile_dir(), profile_);
        try {
            ChromeBrowser second(options_);
            ADD_FAILURE() << "a second session started on the same profile";
        } catch (const BrowserStartError& error) {
            EXPECT_EQ(error.code(), "profile in use");
            EXPECT_THAT(error.what(), HasSubstr(profile_));
        }
    }
    EXPECT_TRUE(QFileInfo(QString::fromStdString(profile_ + "/Default")).isDir());
    EXPECT_THAT(names_in(profile_), Not(::testing::Contains("SingletonLock")));
    EXPECT_THAT(told_, ::testing::IsEmpty());
}

// A profile that Chrome cannot open (its Default profile a file) is set aside
// by date, said, and Chrome starts on a new one.
TEST_F(KeptProfileStartTest, AProfileChromeCannotOpenIsSetAsideAndTheRunGoesOn) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(profile_)));
    { std::ofstream(profile_ + "/Default") << "damaged"; }
    {
        ChromeBrowser browser(options_);
        browser.navigate("about:blank");
        EXPECT_EQ(browser.profile_dir(), profile_);
    }
    const std::vector<std::string> profiles = names_in(profiles_);
    ASSERT_EQ(profiles.size(), 2u) << ::testing::PrintToString(profiles);
    EXPECT_EQ(profiles[0], "lms.test");
    EXPECT_THAT(profiles[1], ::testing::StartsWith("lms.test-set-aside-"));
    const std::string aside = profiles_ + "/" + profiles[1];
    EXPECT_EQ(test::read_file(aside + "/Default"), "damaged");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(profile_ + "/Default")).isDir());
    ASSERT_EQ(told_.size(), 1u);
    EXPECT_THAT(told_[0], HasSubstr("so Tidewren moved it to " + aside + " and started Chrome"));
}

// A Chrome that does not start on a new profile either: the kept one was not
// the cause, and stays where it was, with all it held.
TEST_F(KeptProfileStartTest, AChromeThatCannotStartAtAllLeavesTheKeptProfileAsItWas) {
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(profile_)));
    { std::ofstream(profile_ + "/Cookies") << "signed in"; }
    options_.chrome_binary = "/bin/false";
    try {
        ChromeBrowser browser(options_);
        ADD_FAILURE() << "started";
    } catch (const BrowserStartError& error) {
        EXPECT_EQ(error.code(), "session not created");
        EXPECT_THAT(error.what(), HasSubstr("Chrome could not start"));
    }
    EXPECT_EQ(names_in(profiles_), (std::vector<std::string>{"lms.test"}));
    EXPECT_EQ(test::read_file(profile_ + "/Cookies"), "signed in");
    EXPECT_THAT(told_, ::testing::IsEmpty());
}

}  // namespace
}  // namespace tidewren::chrome
