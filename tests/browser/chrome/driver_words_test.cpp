// ChromeDriver's failures as the port's errors, and its own fields of a new session.
#include "driver_words.h"

#include <string>

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/said_parts.h"

namespace tidewren::chrome {
namespace {

using ::testing::HasSubstr;
using Kind = webdriver::Error::Kind;

// Names the handler that caught the error, so that a table row can hold the expected C++ type as a
// plain value. The value other stands for a BrowserError that none of the narrower handlers took.
enum class Port { stale, no_such, gone, start, other };

// Holds its own copies of the code and text, because the exception they come from is gone once
// translate() returns.
struct Translated {
    Port type;
    std::string code;
    std::string message;
};

// Turns a throw into a value: it calls throw_browser_error and reports which type came out, with
// its code() and what(). An exception outside the BrowserError family is not caught here and fails
// the running test.
Translated translate(const webdriver::Error& error) {
    try {
        throw_browser_error(error);
    } catch (const StaleElementError& e) {
        return {Port::stale, e.code(), e.what()};
    } catch (const NoSuchElementError& e) {
        return {Port::no_such, e.code(), e.what()};
    } catch (const BrowserGoneError& e) {
        return {Port::gone, e.code(), e.what()};
    } catch (const BrowserStartError& e) {
        return {Port::start, e.code(), e.what()};
    } catch (const BrowserError& e) {
        // Handlers are tried from top to bottom, and this one also matches the narrower errors, so
        // it must stay last. Placed first, it would report a stale element as Port::other.
        return {Port::other, e.code(), e.what()};
    }
    // Reached only if throw_browser_error returns. The type is then the same as for a plain
    // BrowserError, so it is the empty code and this message that make a row expecting Port::other
    // fail.
    return {Port::other, "", "nothing thrown"};
}

TEST(BrowserErrorTest, EachFailureBecomesThePortsErrorInChromeDriversWords) {
    struct Case {
        Kind kind;
        std::string code;
        std::string message;
        Translated port;
    };
    // The rows pin two rules. The type depends on the message as well as the code: "session not
    // created" is gone with "chrome not reachable" in its text, but start with a version
    // complaint. The code is put in front only where the message does not already begin with it:
    // "Unable to locate element" gains "no such element: ", the stale message stays as it is, and
    // an empty message leaves just "timeout".
    const Case cases[] = {
        {Kind::reply,
         "stale element reference",
         "stale element reference: not found",
         {Port::stale, "stale element reference", "stale element reference: not found"}},
        {Kind::reply,
         "no such element",
         "Unable to locate element",
         {Port::no_such, "no such element", "no such element: Unable to locate element"}},
        {Kind::reply,
         "invalid session id",
         "invalid session id: session deleted",
         {Port::gone, "invalid session id", "ChromeDriver: invalid session id: session deleted"}},
        {Kind::reply,
         "no such window",
         "no such window: target window already closed",
         {Port::gone, "no such window",
          "ChromeDriver: no such window: target window already closed"}},
        {Kind::reply,
         "disconnected",
         "not connected to DevTools",
         {Port::gone, "disconnected", "ChromeDriver: disconnected: not connected to DevTools"}},
        // ChromeDriver says a lost Chrome under other codes too, a start's included.
        {Kind::reply,
         "unknown error",
         "unknown error: chrome not reachable",
         {Port::gone, "unknown error", "ChromeDriver: unknown error: chrome not reachable"}},
        {Kind::reply,
         "session not created",
         "session not created: chrome not reachable",
         {Port::gone, "session not created",
          "ChromeDriver: session not created: chrome not reachable"}},
        // A failed start keeps every line, for the start's plain words.
        {Kind::reply,
         "session not created",
         "only supports Chrome version 114\nCurrent 116",
         {Port::start, "session not created",
          "session not created: only supports Chrome version 114\nCurrent 116"}},
        {Kind::reply,
         "element click intercepted",
         "element click intercepted: Other element",
         {Port::other, "element click intercepted", "element click intercepted: Other element"}},
        {Kind::reply,
         "unknown error",
         "unknown error: net::ERR_CONNECTION_REFUSED",
         {Port::other, "unknown error", "unknown error: net::ERR_CONNECTION_REFUSED"}},
        {Kind::reply, "timeout", "", {Port::other, "timeout", "timeout"}},
        {Kind::script,
         "javascript error",
         "no list here",
         {Port::other, "javascript error", "the page's script failed: no list here"}},
        {Kind::no_answer,
         "",
         "Could not establish connection",
         {Port::gone, "driver unreachable",
          "ChromeDriver: ChromeDriver does not answer (Could not establish connection)"}},
        {Kind::unreadable,
         "",
         "not text: 42",
         {Port::other, "protocol error",
          "ChromeDriver gave an answer to GET .../text that this program cannot read (not text: "
          "42); check that chromedriver is a W3C driver"}},
    };
    for (const auto& c : cases) {
        // Names the row in a failure report. The EXPECT checks below do not stop the loop, so one
        // run can report several rows.
        SCOPED_TRACE(c.code + " / " + c.message);
        const Translated port =
            translate(webdriver::Error(c.kind, c.code, c.message, "GET .../text"));
        EXPECT_EQ(port.type, c.port.type);
        EXPECT_EQ(port.code, c.port.code);
        EXPECT_EQ(port.message, c.port.message);
    }
}

// ChromeDriver's words, and the command and reason of an answer that could not
// be read, are quoted as they came; only ours are said in the student's language.
TEST(BrowserErrorTest, QuotesChromeDriversWordsAsTheyCame) {
    // In parts, brackets mark words quoted inside a sentence of ours, and a bar separates two
    // quotes, as in the unreadable row with its command and reason. The stale row has no brackets
    // because its whole text is ChromeDriver's. The no_answer row has two pairs because its quote
    // sits in a sentence that is itself quoted by another.
    const struct {
        Kind kind;
        std::string code;
        std::string message;
        std::string parts;
    } cases[] = {
        {Kind::reply, "stale element reference", "stale element reference: not found",
         "stale element reference: not found"},
        {Kind::reply, "invalid session id", "invalid session id: session deleted",
         "[invalid session id: session deleted]"},
        {Kind::no_answer, "", "Could not establish connection",
         "[[Could not establish connection]]"},
        {Kind::unreadable, "", "not text: 42", "[GET .../text|not text: 42]"},
        {Kind::script, "javascript error", "no list here", "[no list here]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            throw_browser_error(webdriver::Error(c.kind, c.code, c.message, "GET .../text"));
        } catch (const BrowserError& error) {
            // Reads message() rather than what(), since the flat text no longer shows where a
            // quote begins and ends.
            EXPECT_EQ(test::parts(error.message()), c.parts);
        }
    }
}

TEST(BrowserErrorTest, KeepsOnlyTheFirstLineOfTheDriversMessage) {
    // ChromeDriver on Windows ends its lines with CR LF.
    for (const std::string line_end : {"\n", "\r\n"}) {
        // The code already opens this message, so it must not appear twice. With CR LF, cutting at
        // the LF alone would leave a CR at the end and fail the exact comparison below.
        const Translated port =
            translate(webdriver::Error(Kind::reply, "no such element",
                                       "no such element: Unable to locate element: {}" + line_end +
                                           "  (Session info: chrome=156.0)",
                                       "POST .../element"));
        EXPECT_EQ(port.type, Port::no_such);
        EXPECT_EQ(port.message, "no such element: Unable to locate element: {}");
    }
}

TEST(ChromeSessionTest, ReadsChromesProcessAndProfileAndIgnoresOddValues) {
    // The process id sits at the top level of the reply, while the profile directory is nested
    // under "chrome".
    const ChromeSession session = read_chrome_session(nlohmann::json::parse(
        R"({"goog:processID":4242,"chrome":{"userDataDir":"/tmp/t/.org.chromium.x"}})"));
    EXPECT_EQ(session.chrome_pid, 4242);
    EXPECT_EQ(session.profile_dir, "/tmp/t/.org.chromium.x");
    // Each value would trip a plain JSON read: nlohmann::json throws when a string is read as a
    // number or an array is looked up by key, and it would quietly turn 1.5 into 1. The reader has
    // to check types first.
    for (const char* odd : {R"({"goog:processID":"12","chrome":{"userDataDir":5}})",
                            R"({"goog:processID":1.5,"chrome":"x"})", "{}", "[]"}) {
        SCOPED_TRACE(odd);
        const ChromeSession none = read_chrome_session(nlohmann::json::parse(odd));
        // Zero and the empty string mean that the value is not known. The call must also return
        // normally, as an exception would fail the test.
        EXPECT_EQ(none.chrome_pid, 0);
        EXPECT_EQ(none.profile_dir, "");
    }
}

TEST(QuotedDetailTest, IsTheFirstLineWithItsCodeShortened) {
    // The line break and all that follows it are dropped, CR included, and the code is put in
    // front of what remains.
    EXPECT_EQ(quoted_detail("session not created", "Chrome instance exited.\r\n  (x)"),
              "session not created: Chrome instance exited.");
    // Uncut, this would be 15 bytes of "unknown error: " plus 1000, so 1015 in all. The 203
    // checked below is the size of the whole quote, code included, and size() counts bytes, not
    // characters.
    const std::string quote = quoted_detail("unknown error", std::string(1000, 'x'));
    EXPECT_EQ(quote.size(), 203u);
    // The code and the start of the driver's words must survive the shortening.
    EXPECT_THAT(quote, HasSubstr("unknown error: xxx"));
}

}  // namespace
}  // namespace tidewren::chrome
