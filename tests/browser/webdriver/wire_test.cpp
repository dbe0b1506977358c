// The WebDriver wire format without a browser: escaping, locators, replies and their errors.
#include "wire.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tidewren::webdriver {
namespace {

using ::testing::HasSubstr;

// Checks the functions that build WebDriver wire text (escaped names, locators, path segments) and
// those that read a driver's answers, using literal strings in place of a driver. Replies are read
// in two steps: `reply_value` takes the command, HTTP status and body and either gives the JSON
// under `value` or throws an `Error`, and a `read_` function then takes what it needs from that
// JSON. Table tests run their cases in a loop under `SCOPED_TRACE`, so a failure names the case it
// came from. No state passes from one test to another.
struct EscapeCase {
    std::string value;
    std::string escaped;
};

class CssIdentifierTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(CssIdentifierTest, SerialisesLikeCssom) {
    EXPECT_EQ(css_identifier(GetParam().value), GetParam().escaped);
}

// A digit that would start the identifier is written as its hex code point and a space: '1' is
// 0x31, so "1st" gives `\31 st`. The space ends the escape, otherwise a following hex digit would
// be read as part of it. A digit after a lone leading hyphen is treated alike, but one after a
// letter or underscore stays. The NUL case needs an explicit length, since a plain literal would
// end at the NUL, and its expected text is split because "\xBDb" would be a single hex escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, CssIdentifierTest,
    ::testing::Values(EscapeCase{"ig-info", "ig-info"}, EscapeCase{"_9", "_9"},
                      EscapeCase{"1st", "\\31 st"}, EscapeCase{"a:b", "a\\:b"},
                      EscapeCase{"-", "\\-"}, EscapeCase{"-1x", "-\\31 x"},
                      EscapeCase{"--x", "--x"}, EscapeCase{"x1", "x1"}, EscapeCase{"a b", "a\\ b"},
                      EscapeCase{"x.y#z[1]", "x\\.y\\#z\\[1\\]"},
                      EscapeCase{"caf\xC3\xA9", "caf\xC3\xA9"}, EscapeCase{"\x01", "\\1 "},
                      EscapeCase{"a\x1F", "a\\1f "}, EscapeCase{"\x7F", "\\7f "},
                      EscapeCase{std::string("a\0b", 3),
                                 "a\xEF\xBF\xBD"
                                 "b"}));

TEST(LocatorTest, ClassAndIdTravelAsEscapedCss) {
    using Locator = std::pair<std::string, std::string>;
    // W3C WebDriver has no class or id strategy, so both go out as CSS selectors with the name
    // escaped behind "." or "#".
    EXPECT_EQ(locator(By::class_name, "1st"), Locator("css selector", ".\\31 st"));
    EXPECT_EQ(locator(By::id, "a:b"), Locator("css selector", "#a\\:b"));
    EXPECT_EQ(locator(By::css_selector, "div.ig-info > a"),
              Locator("css selector", "div.ig-info > a"));
    // The blanks around a link text are passed on; the locator does not trim them.
    EXPECT_EQ(locator(By::link_text, " Essay one "), Locator("link text", " Essay one "));
}

// A reply's W3C error object becomes an Error of its code, whole message,
// command and HTTP status; a reply without a `value` is unreadable.
TEST(ReplyErrorTest, AnErrorObjectKeepsTheDriversCodeAndWholeMessage) {
    struct Case {
        int status;
        std::string body;
        Error::Kind kind;
        ErrorCode code;
        std::string code_text;
        std::string message;
    };
    // ChromeDriver's second line, as JSON escapes it.
    const std::string two_lines = R"(no such element: Unable to locate element: {}\r\n  (x))";
    // A `message` that is absent or not text becomes an empty string and leaves the reply a normal
    // error. A code outside the enum gives `ErrorCode::other` while `code_text` keeps the driver's
    // wording. A body that is not JSON has no code text at all, and its message is made from the
    // HTTP status and the body. The raw strings hold `\r\n` as four characters, which the JSON
    // parser turns into a real line break.
    const Case cases[] = {
        {404, R"({"value":{"error":"no such element","message":")" + two_lines + R"("}})",
         Error::Kind::reply, ErrorCode::no_such_element, "no such element",
         "no such element: Unable to locate element: {}\r\n  (x)"},
        {404, R"({"value":{"error":"stale element reference","message":"gone"}})",
         Error::Kind::reply, ErrorCode::stale_element_reference, "stale element reference", "gone"},
        {404, R"({"value":{"error":"invalid session id"}})", Error::Kind::reply,
         ErrorCode::invalid_session_id, "invalid session id", ""},
        {500, R"({"value":{"error":"session not created","message":5}})", Error::Kind::reply,
         ErrorCode::session_not_created, "session not created", ""},
        {500, R"({"value":{"error":"timeout","message":"t"}})", Error::Kind::reply,
         ErrorCode::timeout, "timeout", "t"},
        {400, R"({"value":{"error":"element click intercepted","message":"m"}})",
         Error::Kind::reply, ErrorCode::other, "element click intercepted", "m"},
        {502, "<html>Bad gateway</html>", Error::Kind::unreadable, ErrorCode::other, "",
         "HTTP 502: <html>Bad gateway</html>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        try {
            reply_value("GET .../text", c.status, c.body);
            // Without this line a `reply_value` that returned normally would let the case pass
            // unchecked.
            ADD_FAILURE() << "nothing thrown";
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), c.kind);
            EXPECT_EQ(error.code(), c.code);
            EXPECT_EQ(error.code_text(), c.code_text);
            EXPECT_EQ(error.message(), c.message);
            EXPECT_EQ(error.command(), "GET .../text");
            EXPECT_EQ(error.http_status(), c.status);
            EXPECT_THAT(error.what(), HasSubstr("GET .../text"));
        }
    }
}

TEST(ReplyErrorTest, AValueThatMerelyMentionsAnErrorIsAValue) {
    // An error needs its code as text; a page's own object may have an "error" key.
    const auto value = reply_value("POST .../execute/async", 200, R"({"value":{"error":5}})");
    EXPECT_EQ(value, nlohmann::json::parse(R"({"error":5})"));
}

TEST(ErrorCodeTest, ReadsTheW3cSpellingOnly) {
    EXPECT_EQ(error_code("no such element"), ErrorCode::no_such_element);
    EXPECT_EQ(error_code("javascript error"), ErrorCode::javascript_error);
    // Matching is exact in letter case and in separators, and text that matches nothing, the empty
    // string included, falls to `other` instead of throwing.
    EXPECT_EQ(error_code("No such element"), ErrorCode::other);
    EXPECT_EQ(error_code("no_such_element"), ErrorCode::other);
    EXPECT_EQ(error_code(""), ErrorCode::other);
}

// Depth 3 gives "[[[]]]". The result is valid JSON at any depth, so a deep one tests how the
// readers cope with nesting rather than the parser's error path.
std::string nested_array(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Replies a broken or hostile driver could send: each must end as an
// unreadable Error naming the command, with a message of bounded size.
TEST(ReplyTest, AnAnswerTheProtocolDoesNotAllowIsAnUnreadableErrorNamingTheCommand) {
    using Reader = std::function<void(const nlohmann::json&)>;
    // `read` runs only when `reply_value` has returned, so the first two cases, which already fail
    // there, have an empty one.
    struct Case {
        std::string what;
        std::string body;
        Reader read;
    };
    // The same command goes to `reply_value` and to the reader, so the checks below hold whichever
    // of the two throws.
    const std::string find = "POST .../element";
    const Case cases[] = {
        {"not JSON", "<html>Bad gateway</html>", [](const nlohmann::json&) {}},
        {"no value", R"({"status":0})", [](const nlohmann::json&) {}},
        {"session id not text", R"({"value":{"sessionId":5}})",
         [&](const nlohmann::json& v) { read_new_session(find, v); }},
        {"element nested deep", R"({"value":)" + nested_array(100000) + "}",
         [&](const nlohmann::json& v) { read_element(find, v); }},
        {"element list of numbers", R"({"value":[1,2]})",
         [&](const nlohmann::json& v) { read_elements(find, v); }},
        {"text that is an object", R"({"value":{"a":1}})",
         [&](const nlohmann::json& v) { read_text(find, v); }},
    };
    for (const auto& c : cases) {
        // The trace shows the short label and not the body, which is over 200,000 characters long
        // in the nested case.
        SCOPED_TRACE(c.what);
        try {
            c.read(reply_value(find, 200, c.body));
            ADD_FAILURE() << "nothing thrown";
        } catch (const Error& error) {
            EXPECT_EQ(error.kind(), Error::Kind::unreadable);
            EXPECT_EQ(error.command(), find);
            EXPECT_THAT(error.what(), HasSubstr(find));
            EXPECT_LT(std::string(error.what()).size(), 1000u);
        }
    }
}

TEST(ReplyTest, OddValuesWhereTheProgramOnlyPeeksAreIgnored) {
    EXPECT_TRUE(driver_ready(nlohmann::json::parse(R"({"ready":true})")));
    // Readiness needs the JSON boolean true; text, a missing key, or a value that is no object
    // counts as not ready and does not throw.
    for (const char* value : {R"({"ready":"yes"})", "[]", "null", "{}"}) {
        EXPECT_FALSE(driver_ready(nlohmann::json::parse(value))) << value;
    }
    const std::string capabilities = R"({"browserName":"chrome","goog:processID":12})";
    struct Case {
        std::string reply;
        std::string capabilities;
    };
    // Capabilities that are missing or are not an object become an empty object, and the session
    // id is still accepted.
    for (const Case& c :
         {Case{R"({"sessionId":"s1","capabilities":)" + capabilities + "}", capabilities},
          Case{R"({"sessionId":"s1","capabilities":[1]})", "{}"},
          Case{R"({"sessionId":"s1"})", "{}"}}) {
        SCOPED_TRACE(c.reply);
        const NewSession session =
            read_new_session("POST /session", nlohmann::json::parse(c.reply));
        EXPECT_EQ(session.id, "s1");
        EXPECT_EQ(session.capabilities, nlohmann::json::parse(c.capabilities));
    }
}

TEST(ReplyTest, AnAttributeThatIsDeepJsonIsGivenShortened) {
    const nlohmann::json value =
        reply_value("GET .../attribute/title", 200, R"({"value":)" + nested_array(100000) + "}");
    const auto text = read_optional_text(value);
    ASSERT_TRUE(text.has_value());
    // A value that is not text is given as its JSON source, cut from 200,000 characters to under
    // 300, with the beginning kept.
    EXPECT_LT(text->size(), 300u);
    EXPECT_EQ(text->substr(0, 3), "[[[");
}

TEST(PathSegmentTest, EscapesEverythingButUnreservedCharacters) {
    EXPECT_EQ(path_segment("f.4A_b-c~9"), "f.4A_b-c~9");
    // A slash left as it is would split the segment in two and a question mark would start the
    // query, so both are percent-encoded, as is the space.
    EXPECT_EQ(path_segment("a/b?c d"), "a%2Fb%3Fc%20d");
}

}  // namespace
}  // namespace tidewren::webdriver
