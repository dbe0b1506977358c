// The W3C session and its one transport against a stand-in driver: what goes
// out, what comes back, and each way a command fails as an Error.
#include "session.h"

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace tidewren::webdriver {
namespace {

using namespace std::chrono_literals;
using json = nlohmann::json;

// A W3C driver that answers each "METHOD /path" with the status and body it is
// given, 404 with an "unknown command" error otherwise, and notes every request.
class StandInDriver {
  public:
    struct Answer {
        int status;
        std::string body;
    };

    // The port is bound before the thread starts, so port_ is set before anything can ask for it,
    // and the constructor returns only once the server runs: a test can connect straight away.
    explicit StandInDriver(std::map<std::string, Answer> answers) : answers_(std::move(answers)) {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            const std::string key = request.method + " " + request.path;
            // The server calls this on its own threads while the test reads the notes, so both
            // notes are written under one lock. A repeated request is listed again in requests_,
            // but bodies_ keeps only its latest body.
            std::lock_guard lock(mutex_);
            requests_.push_back(key);
            bodies_[key] = request.body;
            const auto found = answers_.find(key);
            const Answer answer =
                found != answers_.end()
                    ? found->second
                    : Answer{404,
                             R"({"value":{"error":"unknown command","message":")" + key + R"("}})"};
            response.status = answer.status;
            response.set_content(answer.body, "application/json; charset=utf-8");
        };
        // One handler takes every path of these three methods, so a command no test foresaw is
        // still noted and gets the W3C error, not the library's own 404 page.
        server_.Get(".*", handle);
        server_.Post(".*", handle);
        server_.Delete(".*", handle);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the server runs would be lost.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }
    // Stopping makes listen_after_bind return, which lets the join end. The join must come before
    // the members go: the handler uses them, and destroying a thread still joinable ends the
    // program.
    ~StandInDriver() {
        server_.stop();
        thread_.join();
    }

    int port() const { return port_; }
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    // Empty both for a request that never came and for one that came without a body.
    std::string body_of(const std::string& request) const {
        std::lock_guard lock(mutex_);
        const auto found = bodies_.find(request);
        return found == bodies_.end() ? std::string() : found->second;
    }

  private:
    std::map<std::string, Answer> answers_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::map<std::string, std::string> bodies_;
};

// The id given here, s1, is the one the paths in the tests' answers must carry.
const StandInDriver::Answer new_session{
    200, R"({"value":{"sessionId":"s1","capabilities":{"browserName":"x","vendor:pid":7}}})"};

TEST(SessionTest, OpensWithTheW3cFormAndHandsBackTheCapabilitiesWhole) {
    StandInDriver driver(
        {{"POST /session", new_session}, {"DELETE /session/s1", {200, R"({"value":null})"}}});
    {
        // The inner block ends the session while the driver still runs, so that its DELETE is
        // noted before the requests are checked.
        const Session session(driver.port(), json{{"browserName", "x"}}, 5s);
        EXPECT_EQ(session.id(), "s1");
        EXPECT_EQ(session.capabilities(), json::parse(R"({"browserName":"x","vendor:pid":7})"));
        // Compared as parsed JSON, so spacing and the order of keys do not matter.
        EXPECT_EQ(json::parse(driver.body_of("POST /session")),
                  json::parse(R"({"capabilities":{"alwaysMatch":{"browserName":"x"},)"
                              R"("firstMatch":[{}]}})"));
    }
    EXPECT_THAT(driver.requests(), ::testing::ElementsAre("POST /session", "DELETE /session/s1"));
}

struct FailureCase {
    std::string what;
    StandInDriver::Answer answer;
    Error::Kind kind;
    ErrorCode code;
    std::string message;
};

// Each way a command fails, from the same command: its command and status kept.
TEST(SessionTest, EachFailureIsAnErrorOfItsKindNamingTheCommand) {
    // The first is a well-formed W3C error, whose own message is kept. The second has no JSON, so
    // status and body make the message. The third is a success whose value has the wrong type: 17
    // where text is due.
    const FailureCase cases[] = {
        {"a W3C error",
         {404, R"({"value":{"error":"no such window","message":"closed"}})"},
         Error::Kind::reply,
         ErrorCode::no_such_window,
         "closed"},
        {"not JSON",
         {500, "Internal error"},
         Error::Kind::unreadable,
         ErrorCode::other,
         "HTTP 500: Internal error"},
        {"no text",
         {200, R"({"value":17})"},
         Error::Kind::unreadable,
         ErrorCode::other,
         "not text: 17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // DELETE has no answer here, so ending the session meets a 404; that must not throw, or it
        // would end the test program from a destructor.
        StandInDriver driver(
            {{"POST /session", new_session}, {"GET /session/s1/element/e1/text", c.answer}});
        Session session(driver.port(), json::object(), 5s);
        try {
            session.text(Element{"e1"});
            ADD_FAILURE() << "nothing thrown";
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), c.kind);
            EXPECT_EQ(error.code(), c.code);
            EXPECT_EQ(error.message(), c.message);
            // The session's part of the path is shortened: /session/s1/element/e1/text is named as
            // .../element/e1/text.
            EXPECT_EQ(error.command(), "GET .../element/e1/text");
            if (c.kind == Error::Kind::reply) {
                EXPECT_EQ(error.http_status(), c.answer.status);
            }
        }
    }
}

// Both answers come with status 200, so only the body tells them apart from plain results: a
// "thrown" member becomes an Error, and a null address an empty optional.
TEST(SessionTest, AScriptThatThrowsIsAScriptErrorAndANullAddressIsNone) {
    StandInDriver driver(
        {{"POST /session", new_session},
         {"POST /session/s1/execute/async", {200, R"({"value":{"thrown":"boom"}})"}},
         {"GET /session/s1/url", {200, R"({"value":null})"}}});
    Session session(driver.port(), json::object(), 5s);
    try {
        session.run_script("throw new Error('boom');");
        ADD_FAILURE() << "nothing thrown";
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), Error::Kind::script);
        EXPECT_EQ(error.code(), ErrorCode::javascript_error);
        EXPECT_EQ(error.code_text(), "javascript error");
        EXPECT_EQ(error.message(), "boom");
    }
    EXPECT_EQ(session.current_url(), std::nullopt);
}

// A port nothing listens on: taken from a stand-in that is gone.
int closed_port() {
    const StandInDriver gone({});
    return gone.port();
}

TEST(SessionTest, NoAnswerIsAnErrorOfItsOwnKind) {
    try {
        const Session session(closed_port(), json::object(), 5s);
        ADD_FAILURE() << "started";
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), Error::Kind::no_answer);
        EXPECT_EQ(error.command(), "POST /session");
        // No HTTP answer came, so there is no status to give, and 0 stands for that.
        EXPECT_EQ(error.http_status(), 0);
        EXPECT_FALSE(error.message().empty());
    }
}

// The commands counted are the browser's work: asking whether the driver is
// ready, or asking it to exit, is not.
TEST(ConnectionTest, OnlyASessionsCommandsAreCounted) {
    StandInDriver driver({{"POST /session", new_session},
                          {"GET /status", {200, R"({"value":{"ready":true}})"}},
                          {"GET /shutdown", {200, "Shutting down"}}});
    // The count is not tied to one session and earlier tests may have raised it, so only
    // differences are compared.
    const auto before = command_count();
    StatusProbe probe(driver.port());
    EXPECT_TRUE(probe.ready());
    Connection uncounted(driver.port(), {1s, 2s, 2s}, Connection::Counted::no);
    // The body is not JSON, so send throws even at status 200; the request was made all the same,
    // and must still not count.
    EXPECT_THROW(uncounted.send(Method::get, "/shutdown"), Error);
    EXPECT_EQ(command_count(), before);
    {
        Session session(driver.port(), json::object(), 5s);
        EXPECT_THROW(session.click(Element{"e1"}), Error);  // "unknown command"
    }
    // A failed command counts too: click and delete both get the 404 for an unknown command.
    EXPECT_EQ(command_count() - before, 3u);  // new session, click, delete
}

// No listener gives false, not an exception. Each body below comes with status 200, so the body
// alone decides: false, the text "yes" instead of a boolean, an error without "ready", and a word
// that is not JSON.
TEST(StatusProbeTest, OnlyAReadyAnswerIsReady) {
    EXPECT_FALSE(StatusProbe(closed_port()).ready());
    for (const char* body : {R"({"value":{"ready":false}})", R"({"value":{"ready":"yes"}})",
                             R"({"value":{"error":"unknown error","message":"x"}})", "ready"}) {
        SCOPED_TRACE(body);
        StandInDriver driver({{"GET /status", {200, body}}});
        EXPECT_FALSE(StatusProbe(driver.port()).ready());
    }
}

}  // namespace
}  // namespace tidewren::webdriver
