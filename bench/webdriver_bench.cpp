// Times our WebDriver client against a raw keep-alive HTTP loop and Selenium, on one page.
//
// Usage: webdriver_bench SELENIUM_SCRIPT [PYTHON] [CHROMEDRIVER]
// Session start: each client launches the same ChromeDriver binary and a headless
// Chromium of its own. Commands: the three drive one shared session on the same
// page, their passes interleaved so that load from elsewhere falls on each alike.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <nlohmann/json.hpp>

#include "chrome_browser.h"
#include "chrome_install.h"
#include "driver_process.h"
#include "wire.h"

namespace {

using namespace tidewren;
using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// The one size the parts share: page() writes this many rows, check() expects each client to
// report as many, and commands_per_pass is worked out from it. Changing it here keeps all three in
// step.
constexpr int rows = 50;
constexpr int passes = 5;
// Two commands open the page and list its rows; each row then takes five: its text, its link, the
// link's href, its due element and that element's text. With 50 rows that is 2 + 50 * 5 = 252.
// browser_pass() and RawSession::pass() must both keep to this count, since main() divides their
// times by it.
constexpr int commands_per_pass = 2 + rows * 5;

double ms_since(Clock::time_point began) {
    return std::chrono::duration<double, std::milli>(Clock::now() - began).count();
}

// Each row has a title of its own, so a search by link text has one answer. The due date sits in a
// block element under the link, which puts it on a second line of the row's text; first_line()
// relies on that to cut the title out. The day is i % 28 + 1 and stays within 1 to 28: row 1 gives
// Jan 2, row 28 Jan 1, row 50 Jan 23.
std::string page() {
    std::ostringstream html;
    html << "<!doctype html><title>Assignments</title><ul>\n";
    for (int i = 1; i <= rows; ++i) {
        html << "<li class=\"ig-info\"><a class=\"ig-title\" href=\"/courses/7/assignments/" << i
             << "\">Assignment " << i << "</a><div class=\"ig-details\"><span class=\"due\">Due "
             << "Jan " << (i % 28 + 1) << " at 11:59pm</span></div></li>\n";
    }
    html << "</ul>";
    return html.str();
}

class PageServer {
  public:
    PageServer() {
        server_.Get("/assignments", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(page(), "text/html; charset=utf-8");
        });
        // Binding comes before the thread starts, so url() has the real port as soon as the
        // constructor returns. The system picks a free one, on the loopback address only.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~PageServer() {
        // stop() makes listen_after_bind() return, and without it join() would wait forever. The
        // join itself is required: destroying a thread that is still joinable ends the program.
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/assignments"; }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

std::string first_line(const std::string& text) {
    // With no newline, find() gives npos and the whole text comes back.
    return text.substr(0, text.find('\n'));
}

// One pass of the workload over any client with the Browser operations.
int browser_pass(Browser& browser, const std::string& url) {
    browser.navigate(url);
    int read = 0;
    for (const Element& row : browser.find_elements(By::class_name, "ig-info")) {
        const std::string title = first_line(browser.text(row));
        // A link text search matches the link's whole text, so it needs the title alone, without
        // the due line that the row's text also holds.
        const Element link = browser.find_element(row, By::link_text, title);
        const auto href = browser.attribute(link, "href");
        const std::string due =
            browser.text(browser.find_element(row, By::css_selector, "span.due"));
        // A row counts only when both its href and its due text came back, so an incomplete read
        // lowers the total and check() rejects the pass.
        if (href && !due.empty()) {
            ++read;
        }
    }
    return read;
}

// The floor: the same W3C requests over one keep-alive connection, no more
// checking than it takes to read the answers.
class RawSession {
  public:
    // Launches a driver of its own and opens a session on it. http_ takes its port from driver_,
    // so driver_ has to be initialised first, which the order of the member declarations decides.
    RawSession(const std::string& driver_path, const std::vector<std::string>& arguments)
        : driver_(std::in_place, driver_path, QDir::tempPath().toStdString()),
          http_("127.0.0.1", driver_->port()) {
        set_up();
        const json request = {
            {"capabilities",
             {{"alwaysMatch",
               {{"browserName", "chrome"}, {"goog:chromeOptions", {{"args", arguments}}}}},
              {"firstMatch", json::array({json::object()})}}}};
        session_ =
            "/session/" + call("POST", "/session", request.dump())["sessionId"].get<std::string>();
    }
    // Drives a session that another client started, on that client's driver.
    RawSession(int port, const std::string& session_id)
        : http_("127.0.0.1", port), session_("/session/" + session_id), owned_(false) {
        // driver_ stays empty here, and owned_ is false so that the destructor leaves the session
        // to the client that opened it.
        set_up();
    }
    ~RawSession() {
        // This runs before the members are destroyed, so the driver is still there to take the
        // request. The result is ignored: a failed delete does not throw from the destructor.
        if (owned_) {
            http_.Delete(session_);
        }
    }

    // Only the first letter of the method is looked at: G sends a GET, P a POST and anything else
    // a DELETE. The body goes out with a POST alone. Returns the "value" member that W3C answers
    // wrap their result in, which may be null, as after a navigation.
    json call(const char* method, const std::string& path, const std::string& body = {}) {
        httplib::Result result = method[0] == 'G'   ? http_.Get(path)
                                 : method[0] == 'P' ? http_.Post(path, body, "application/json")
                                                    : http_.Delete(path);
        if (!result) {
            throw std::runtime_error("raw: no answer to " + path);
        }
        json value = json::parse(result->body)["value"];
        // WebDriver reports a failed command as an object with an "error" member, so the body is
        // enough to tell and the HTTP status is not consulted.
        if (value.is_object() && value.contains("error")) {
            throw std::runtime_error("raw: " + value["error"].get<std::string>());
        }
        return value;
    }
    std::string element(const json& value) {
        return value[webdriver::element_key].get<std::string>();
    }
    std::string find(const std::string& from, const char* using_, const std::string& value) {
        return element(call("POST", session_ + "/element/" + from + "/element",
                            json{{"using", using_}, {"value", value}}.dump()));
    }

    // Sends the same steps as browser_pass(), in the same order, so that the two times can be
    // compared command by command. The rows are found by a CSS selector because the W3C protocol
    // has no strategy for class names.
    int pass(const std::string& url) {
        call("POST", session_ + "/url", json{{"url", url}}.dump());
        const json found = call("POST", session_ + "/elements",
                                json{{"using", "css selector"}, {"value", ".ig-info"}}.dump());
        int read = 0;
        for (const json& item : found) {
            const std::string row = element(item);
            const std::string title =
                first_line(call("GET", session_ + "/element/" + row + "/text").get<std::string>());
            const std::string link = find(row, "link text", title);
            const json href = call("GET", session_ + "/element/" + link + "/attribute/href");
            const std::string due = find(row, "css selector", "span.due");
            const json due_text = call("GET", session_ + "/element/" + due + "/text");
            // A missing attribute comes back as null, which is_string() turns away.
            if (href.is_string() && !due_text.get<std::string>().empty()) {
                ++read;
            }
        }
        return read;
    }

  private:
    void set_up() {
        // Keep-alive spares a new connection for each command, and no-delay stops small requests
        // from being held back to be merged. The read timeout is in seconds, the same 330 that
        // SeleniumProcess::ask() allows for each wait.
        http_.set_keep_alive(true);
        http_.set_tcp_nodelay(true);
        http_.set_read_timeout(330);
    }

    // Holds a driver only when this object launched it. Keep it above http_, whose initialiser
    // reads its port.
    std::optional<chrome::DriverProcess> driver_;
    httplib::Client http_;
    std::string session_;
    bool owned_ = true;
};

// The Selenium script, kept running and commanded one line at a time.
class SeleniumProcess {
  public:
    SeleniumProcess(const std::string& python, const std::string& script,
                    const std::string& driver_path, const std::string& url,
                    const std::vector<std::string>& arguments) {
        QStringList list = {QString::fromStdString(script), QString::fromStdString(driver_path),
                            QString::fromStdString(url)};
        for (const auto& argument : arguments) {
            list << QString::fromStdString(argument);
        }
        // Standard error goes straight to the terminal, so standard output carries nothing but
        // what the script prints there, which ask() reads as answers.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QString::fromStdString(python), list);
        if (!process_.waitForStarted(10000)) {
            throw std::runtime_error("cannot start " + python);
        }
    }
    ~SeleniumProcess() {
        // Closing the pipe gives the script an end of input. It then has 15 seconds to finish
        // before it is killed, and the last wait collects the killed process.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(15000)) {
            process_.kill();
            process_.waitForFinished(2000);
        }
    }
    // Sends `command`; returns the answer's milliseconds and what followed them.
    std::pair<double, int> ask(const std::string& command) {
        process_.write((command + "\n").c_str());
        process_.waitForBytesWritten(5000);
        // Output can arrive in pieces, so this waits until a whole line is there. The limit
        // applies to each wait, not to the whole answer; a wait also fails when the process has
        // ended.
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(330000)) {
                throw std::runtime_error("selenium script stopped answering after " + command);
            }
        }
        std::istringstream line(process_.readLine().toStdString());
        double ms = 0;
        int read = 0;
        // An answer of "812.5 50" gives {812.5, 50}. If the second number is missing, read is 0,
        // which check() would refuse after a pass.
        line >> ms >> read;
        return {ms, read};
    }

  private:
    QProcess process_;
};

// Takes a copy because it sorts. The list must not be empty. An even count gives the upper of the
// two middle values: of six, index 3, the fourth smallest.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A client that skipped rows would look faster than it is, so a short pass ends the benchmark
// instead of being averaged in.
void check(int read, const char* client) {
    if (read != rows) {
        throw std::runtime_error(std::string(client) + " read " + std::to_string(read) +
                                 " rows, not " + std::to_string(rows));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: webdriver_bench SELENIUM_SCRIPT [PYTHON] [CHROMEDRIVER]\n";
        return 2;
    }
    const std::string script = argv[1];
    const std::string python = argc > 2 ? argv[2] : "/usr/bin/python3";
    const std::string driver_path = argc > 3 ? argv[3] : "/usr/bin/chromedriver";
    std::vector<std::string> arguments = {"--headless=new"};
    if (chrome::needs_no_sandbox()) {
        arguments.push_back("--no-sandbox");  // ours adds it itself
    }
    const chrome::ChromeOptions ours_options{{"--headless=new"}, driver_path, {}};

    // The other clients' drivers leave profiles and lock folders in the temporary
    // folder; this one, its own, is removed at the end with all of them.
    const QTemporaryDir temp(QDir::tempPath() + "/webdriver-bench-XXXXXX");
    if (!temp.isValid()) {
        std::cerr << "webdriver_bench: cannot create a temporary folder\n";
        return 1;
    }
    // Must come before any driver or script starts, since a child process takes its environment at
    // launch. QDir::tempPath() follows it too, so RawSession's driver gets this folder. The folder
    // is declared outside the try block and so outlives every client in it.
    qputenv("TMPDIR", temp.path().toLocal8Bit());

    try {
        PageServer server;
        const std::string url = server.url();
        SeleniumProcess selenium(python, script, driver_path, url, arguments);

        // Session start: driver launched to session ready. The rounds run the clients
        // in every order, each after a pause, so that none always starts while
        // another's browser is still shutting down.
        std::vector<double> start_ours, start_raw, start_selenium;
        // Each entry stops its clock before the client is destroyed, so shutting the browser down
        // is not counted. Selenium's figure is the one the script reports, stored before it is
        // told to quit.
        const std::vector<std::function<void()>> starts = {
            [&] {
                const auto began = Clock::now();
                chrome::ChromeBrowser browser(ours_options);
                start_ours.push_back(ms_since(began));
            },
            [&] {
                const auto began = Clock::now();
                RawSession session(driver_path, arguments);
                start_raw.push_back(ms_since(began));
            },
            [&] {
                start_selenium.push_back(selenium.ask("start").first);
                selenium.ask("quit");
            },
        };
        // next_permutation() visits every order only from a sorted start. Three clients have 3! =
        // 6 orders, so each starts six times, which is the "median of 6" in the printed table.
        std::vector<std::size_t> order = {0, 1, 2};
        do {
            for (const std::size_t client : order) {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                starts[client]();
            }
        } while (std::next_permutation(order.begin(), order.end()));

        // The three share one session, so that the differences between them are the
        // clients' alone, not one browser instance's against another's.
        chrome::ChromeBrowser ours(ours_options);
        // Declared after ours, so it is destroyed first, while the driver it is connected to still
        // runs.
        RawSession raw(ours.driver_port(), ours.session_id());
        selenium.ask("attach " + std::to_string(ours.driver_port()) + " " + ours.session_id());
        // One pass each to warm caches, not counted.
        check(browser_pass(ours, url), "ours");
        check(raw.pass(url), "raw");
        check(selenium.ask("pass").second, "selenium");

        double ms_ours = 0, ms_raw = 0, ms_selenium = 0;
        // Read after the warm-up pass, so the difference taken below covers the counted passes
        // alone.
        const auto commands_before = webdriver::command_count();
        const std::vector<std::function<void()>> runs = {
            [&] {
                const auto began = Clock::now();
                check(browser_pass(ours, url), "ours");
                ms_ours += ms_since(began);
            },
            [&] {
                const auto began = Clock::now();
                check(raw.pass(url), "raw");
                ms_raw += ms_since(began);
            },
            [&] {
                const auto [ms, read] = selenium.ask("pass");
                check(read, "selenium");
                ms_selenium += ms;
            },
        };
        // Each pass turns the order, so no client always goes first.
        for (int pass = 0; pass < passes; ++pass) {
            for (std::size_t i = 0; i < runs.size(); ++i) {
                // Pass 0 runs 0, 1, 2, pass 1 runs 1, 2, 0 and pass 2 runs 2, 0, 1; pass 3 is back
                // at the first order.
                runs[(i + static_cast<std::size_t>(pass)) % runs.size()]();
            }
        }
        const auto commands = webdriver::command_count() - commands_before;
        // 5 passes of 252 make 1260. Any other count would mean that our client sends more or
        // fewer requests than the raw loop, and the times per command would no longer compare like
        // with like.
        if (commands != static_cast<std::size_t>(passes * commands_per_pass)) {
            throw std::runtime_error("ours sent " + std::to_string(commands) + " commands, not " +
                                     std::to_string(passes * commands_per_pass));
        }
        selenium.ask("quit");

        // All three times are divided by this same total: 2520 ms over 1260 commands is 2 ms each.
        const double total = passes * commands_per_pass;
        const double per_ours = ms_ours / total, per_raw = ms_raw / total,
                     per_selenium = ms_selenium / total;
        const double s_ours = median(start_ours), s_raw = median(start_raw),
                     s_selenium = median(start_selenium);
        std::printf("WebDriver: %d rows, %d passes of %d commands, headless, driver %s\n", rows,
                    passes, commands_per_pass, driver_path.c_str());
        std::printf("%-10s %24s %12s\n", "client", "start ms (median of 6)", "ms/command");
        std::printf("%-10s %24.1f %12.3f\n", "raw", s_raw, per_raw);
        std::printf("%-10s %24.1f %12.3f\n", "ours", s_ours, per_ours);
        std::printf("%-10s %24.1f %12.3f\n", "selenium", s_selenium, per_selenium);
        // A ratio below 1 means that ours was the quicker.
        std::printf("start: ours/raw=%.2f ours/selenium=%.2f\n", s_ours / s_raw,
                    s_ours / s_selenium);
        // Ours cannot beat the raw loop by much: this bounds ours/selenium.
        std::printf("floor: raw/selenium=%.2f\n", per_raw / per_selenium);
        std::printf("webdriver ours/raw=%.2f ours/selenium=%.2f\n", per_ours / per_raw,
                    per_ours / per_selenium);
    } catch (const std::exception& error) {
        std::cerr << "webdriver_bench: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
