// The WebDriver wire format without a browser: escaping, locators, error kinds.
#include "webdriver/wire.h"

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

struct EscapeCase {
    std::string value;
    std::string escaped;
};

class CssIdentifierTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(CssIdentifierTest, SerialisesLikeCssom) {
    EXPECT_EQ(css_identifier(GetParam().value), GetParam().escaped);
}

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
    EXPECT_EQ(locator(By::class_name, "1st"), Locator("css selector", ".\\31 st"));
    EXPECT_EQ(locator(By::id, "a:b"), Locator("css selector", "#a\\:b"));
    EXPECT_EQ(locator(By::css_selector, "div.ig-info > a"),
              Locator("css selector", "div.ig-info > a"));
    EXPECT_EQ(locator(By::link_text, " Essay one "), Locator("link text", " Essay one "));
}

enum class Kind { stale, no_such, gone, start, other };

Kind kind_of(const std::string& code, const std::string& message) {
    try {
        throw_error(code, message);
    } catch (const StaleElementError& error) {
        EXPECT_EQ(error.code(), code);
        return Kind::stale;
    } catch (const NoSuchElementError& error) {
        EXPECT_EQ(error.code(), code);
        return Kind::no_such;
    } catch (const BrowserGoneError& error) {
        EXPECT_EQ(error.code(), code);
        EXPECT_THAT(error.what(), HasSubstr("ChromeDriver: " + code));
        return Kind::gone;
    } catch (const BrowserStartError& error) {
        EXPECT_EQ(error.code(), code);
        return Kind::start;
    } catch (const BrowserError& error) {
        EXPECT_EQ(error.code(), code);
        return Kind::other;
    }
    return Kind::other;
}

TEST(ThrowErrorTest, ClassifiesByTheErrorString) {
    struct Case {
        std::string code;
        std::string message;
        Kind kind;
    };
    const Case cases[] = {
        {"stale element reference", "stale element reference: stale element not found",
         Kind::stale},
        {"no such element", "no such element: Unable to locate element", Kind::no_such},
        {"invalid session id", "invalid session id: session deleted", Kind::gone},
        {"no such window", "no such window: target window already closed", Kind::gone},
        {"disconnected", "disconnected: not connected to DevTools", Kind::gone},
        {"unknown error", "unknown error: chrome not reachable", Kind::gone},
        {"session not created", "session not created: Chrome instance exited.", Kind::start},
        {"element click intercepted", "element click intercepted: Other element would receive",
         Kind::other},
        {"element not interactable", "element not interactable", Kind::other},
        {"invalid selector", "invalid selector: An invalid or illegal selector", Kind::other},
        {"unknown error", "unknown error: net::ERR_CONNECTION_REFUSED", Kind::other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code + " / " + c.message);
        EXPECT_EQ(kind_of(c.code, c.message), c.kind);
    }
}

TEST(ThrowErrorTest, KeepsOnlyTheFirstLineOfTheDriversMessage) {
    // ChromeDriver on Windows ends its lines with CR LF.
    for (const std::string line_end : {"\n", "\r\n"}) {
        try {
            throw_error("no such element", "no such element: Unable to locate element: {}" +
                                               line_end + "  (Session info: chrome=156.0)");
            ADD_FAILURE() << "nothing thrown";
        } catch (const NoSuchElementError& error) {
            EXPECT_STREQ(error.what(), "no such element: Unable to locate element: {}");
        }
    }
}

std::string nested_array(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Replies a broken or hostile driver could send: each must end as a
// BrowserError naming the command, with a message of bounded size.
TEST(ReplyTest, AnAnswerTheProtocolDoesNotAllowIsABrowserErrorNamingTheCommand) {
    using Reader = std::function<void(const nlohmann::json&)>;
    struct Case {
        std::string what;
        std::string body;
        Reader read;
    };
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
        SCOPED_TRACE(c.what);
        try {
            c.read(reply_value(find, 200, c.body));
            ADD_FAILURE() << "nothing thrown";
        } catch (const BrowserError& error) {
            EXPECT_EQ(error.code(), "protocol error");
            EXPECT_THAT(error.what(), HasSubstr(find));
            EXPECT_LT(std::string(error.what()).size(), 1000u);
        }
    }
}

TEST(ReplyTest, OddValuesWhereTheProgramOnlyPeeksAreIgnored) {
    EXPECT_TRUE(driver_ready(R"({"value":{"ready":true}})"));
    for (const char* body : {R"({"value":{"ready":"yes"}})", R"({"value":[]})", "[", "{}"}) {
        EXPECT_FALSE(driver_ready(body)) << body;
    }
    const nlohmann::json odd = nlohmann::json::parse(
        R"({"sessionId":"s1","capabilities":{"goog:processID":"12","chrome":{"userDataDir":5}}})");
    const NewSession session = read_new_session("POST /session", odd);
    EXPECT_EQ(session.id, "s1");
    EXPECT_EQ(session.chrome_pid, 0);
    EXPECT_EQ(session.profile_dir, "");
}

TEST(ReplyTest, AnAttributeThatIsDeepJsonIsGivenShortened) {
    const nlohmann::json value =
        reply_value("GET .../attribute/title", 200, R"({"value":)" + nested_array(100000) + "}");
    const auto text = read_optional_text(value);
    ASSERT_TRUE(text.has_value());
    EXPECT_LT(text->size(), 300u);
    EXPECT_EQ(text->substr(0, 3), "[[[");
}

TEST(PathSegmentTest, EscapesEverythingButUnreservedCharacters) {
    EXPECT_EQ(path_segment("f.4A_b-c~9"), "f.4A_b-c~9");
    EXPECT_EQ(path_segment("a/b?c d"), "a%2Fb%3Fc%20d");
}

}  // namespace
}  // namespace tidewren::webdriver
