// The student's words for what the driver and Chrome report: a session that
// would not start, a site that could not be reached.
#include "messages.h"

#include <chrono>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chrome_install.h"
#include "sentences.h"
#include "support/said_parts.h"
#ifndef _WIN32
#include "support/environment.h"
#endif

namespace tidewren::chrome {
namespace {

using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;

// Pins the words a student reads when Chrome or a page fails, by handing ChromeDriver's raw
// messages to the functions that reword them. Failed starts are thrown, so start_error() catches
// them and gives the tests a value to inspect. navigation_error() and click_error() return an
// optional, empty when the driver's error should stand as it is. The errors for a gone or silent
// browser are reworded with their code kept, after process states have told the two apart. A later
// table checks the same functions by the facts set into their sentences, and the last test covers
// the causes found on the computer itself.
BrowserStartError start_error(const std::string& message) {
    try {
        throw_session_error("session not created", message);
    } catch (const BrowserStartError& error) {
        return error;
    }
    // Reached only when nothing was thrown; the text then shows up in the failing check of
    // whichever test called.
    return {"", "nothing thrown"};
}

// Returns a string, not the pointer from what(), because the error that owns those characters is a
// temporary that dies with this statement.
std::string start_message(const std::string& message) {
    return start_error(message).what();
}

TEST(SessionErrorTest, SaysVersionsDifferWithBothVersions) {
    // The two versions come from different lines: "114" from the driver's sentence, the full
    // number from the line after the Windows-style break. The second number must stop before "
    // with binary path".
    const std::string text = start_message(
        "session not created: This version of ChromeDriver only supports Chrome version 114\r\n"
        "Current browser version is 116.0.5845.96 with binary path /usr/bin/chromium");
    EXPECT_THAT(text, HasSubstr("only with Chrome 114"));
    EXPECT_THAT(text, HasSubstr("Chrome is 116.0.5845.96"));
    EXPECT_THAT(text, HasSubstr("same major version"));
}

// A student reads the advice of the system in front of them, and one thing to do.
TEST(SessionErrorTest, AdvisesInTheWordsOfThisSystemOnly) {
#ifdef _WIN32
    // own must appear in the advice for a version mismatch, and other, a word from the other
    // system's advice, must appear in neither error.
    const std::string own = "chromedriver.exe", other = "Debian";
    const std::string install = "Install Google Chrome, then press Submit again.";
#else
    const std::string own = "sudo apt-get install chromium chromium-driver", other = "Windows";
    const std::string install = "sudo apt-get install chromium), then press Submit again.";
#endif
    const BrowserStartError mismatch = start_error(
        "session not created: This version of ChromeDriver only supports Chrome "
        "version 114\nCurrent browser version is 116.0.5845.96");
    const BrowserStartError missing = start_error("session not created: cannot find Chrome binary");
    EXPECT_THAT(mismatch.advice().english(), HasSubstr(own));
    EXPECT_THAT(missing.advice().english(), HasSubstr(install));
    for (const BrowserStartError& error : {mismatch, missing}) {
        const std::string text = error.what();
        SCOPED_TRACE(text);
        EXPECT_THAT(text, Not(HasSubstr(other)));
        EXPECT_THAT(text, Not(HasSubstr("start again")));
        // First and last position are equal when the word occurs no more than once; two
        // instructions would give two positions.
        EXPECT_EQ(text.find("Submit"), text.rfind("Submit")) << "more than one instruction";
        // what() ends with the advice after one space, so a caller that shows the advice apart
        // from the rest finds the same words in both.
        EXPECT_THAT(text, EndsWith(" " + error.advice().english()))
            << "the instruction is its advice";
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << "more than one line";
    }
}

// The driver's text breaks its line with a carriage return and a newline; the student's text must
// not carry the carriage return along.
TEST(SessionErrorTest, SaysChromeCouldNotStart) {
    EXPECT_THAT(start_message("session not created: Chrome instance exited. Examine ChromeDriver "
                              "verbose log to determine the cause.\r\n  (Session info: x)"),
                AllOf(HasSubstr("Chrome could not start"), Not(HasSubstr("\r"))));
}

// Some regular expression engines recurse for each character matched, so 30,000 digits could
// exhaust the stack. The number begins 1444 and goes on with fours; the limit of 1000 characters
// shows that it is cut and not repeated whole.
TEST(SessionErrorTest, AVersionFollowedByEndlessDigitsIsReadWithoutRecursion) {
    const std::string text = start_message(
        "session not created: This version of ChromeDriver only supports Chrome "
        "version 1" +
        std::string(30000, '4'));
    EXPECT_THAT(text, HasSubstr("only with Chrome 1444"));
    EXPECT_LT(text.size(), 1000u);
}

TEST(SessionErrorTest, SaysWhatIsKnownOfWhyChromeCouldNotStart) {
    try {
        // The third argument is a cause already known here. It goes between our statement and the
        // driver's own words, and both must survive.
        throw_session_error("session not created", "session not created: Chrome instance exited.",
                            "There is no display.");
    } catch (const BrowserStartError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Chrome could not start. There is no display."));
        EXPECT_THAT(error.what(), HasSubstr("Chrome instance exited"));
        EXPECT_EQ(error.advice().english(),
                  "Check that Chrome opens by itself on this computer, then press Submit again.");
    }
}

struct NavigationCase {
    // Must come through unchanged in the reworded error, since callers can still tell failures
    // apart by it.
    std::string code;
    std::string message;               // the driver's, as throw_error kept it
    std::optional<std::string> words;  // nullopt: left as it was
};

TEST(NavigationErrorTest, SaysWhatHappenedToTheSiteInPlainWords) {
    // Has a path, so the table can show where the site alone is named and where the full address
    // is: "could not be reached" and the advice use the site, "had still not loaded" the address.
    const std::string url = "https://lms.example.edu/courses/";
    // Rows with a net:: code put a plain reason before it where there is one;
    // ERR_BLOCKED_BY_CLIENT has none, so only Chrome's code is given. "invalid argument" is no
    // failure of the site, and the result is empty.
    const NavigationCase cases[] = {
        {"timeout", "timeout: Timed out receiving message from renderer: 300.000",
         "the site at https://lms.example.edu did not answer for 5 minutes ("
         "https://lms.example.edu/courses/ had still not loaded). Check your internet connection "
         "and that https://lms.example.edu opens in Chrome, then press Submit again."},
        {"unknown error", "unknown error: net::ERR_CONNECTION_REFUSED",
         "the site at https://lms.example.edu could not be reached: it refused the connection; "
         "it may be down (Chrome says net::ERR_CONNECTION_REFUSED)."},
        {"unknown error", "unknown error: net::ERR_NAME_NOT_RESOLVED",
         "could not be reached: its name could not be looked up"},
        {"unknown error", "unknown error: net::ERR_CERT_AUTHORITY_INVALID",
         "could not be reached: its certificate is not trusted"},
        {"unknown error", "unknown error: net::ERR_BLOCKED_BY_CLIENT",
         "could not be reached (Chrome says net::ERR_BLOCKED_BY_CLIENT)."},
        {"invalid argument", "invalid argument: 'url' must be a string", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto plain =
            navigation_error(url, BrowserError(c.code, c.message), std::chrono::seconds(300));
        // Must stop the test on a mismatch: below, c.words is dereferenced whenever plain has a
        // value.
        ASSERT_EQ(plain.has_value(), c.words.has_value());
        if (plain) {
            EXPECT_EQ(plain->code(), c.code);
            EXPECT_THAT(plain->what(), HasSubstr(*c.words));
            // The advice is the same for a timeout and for an unreachable site, and again names
            // the site without its path.
            EXPECT_EQ(plain->advice().english(),
                      "Check your internet connection and that "
                      "https://lms.example.edu opens in Chrome, then press "
                      "Submit again.");
        }
    }
    // A limit of 300 seconds is told as 5 minutes, but 3 seconds would come to no whole minute, so
    // it stays in seconds.
    const auto short_limit =
        navigation_error(url, BrowserError("timeout", "timeout: ..."), std::chrono::seconds(3));
    ASSERT_TRUE(short_limit);
    EXPECT_THAT(short_limit->what(), HasSubstr("did not answer for 3 seconds"));
}

// After a click the driver waits for the page it opened as for a navigation.
TEST(ClickErrorTest, APageThatDoesNotLoadAfterAClickIsSaidAsANavigationsWouldBe) {
    const BrowserError timeout("timeout",
                               "timeout: Timed out receiving message from renderer: 300.000");
    struct Case {
        // The address of the clicked link, when there is one. nullopt and "" lead to the same
        // wording, which names neither site nor address.
        std::optional<std::string> target;
        std::string words;
    };
    for (const Case& c :
         {Case{"https://lms.example.edu/courses/1/assignments",
               "the site at https://lms.example.edu did not answer for 5 minutes "
               "(https://lms.example.edu/courses/1/assignments had still not loaded). Check your "
               "internet connection and that https://lms.example.edu opens in Chrome, then press "
               "Submit again."},
          // A button, or a link whose address could not be read.
          Case{std::nullopt,
               "the site did not answer for 5 minutes (the page that the click opened had still "
               "not loaded). Check your internet connection, then press Submit again."},
          Case{"", "the site did not answer for 5 minutes"}}) {
        // The empty string has a value, so only the nullopt row is traced as "no target".
        SCOPED_TRACE(c.target.value_or("no target"));
        const auto plain = click_error(c.target, timeout, std::chrono::seconds(300));
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->code(), "timeout");
        EXPECT_THAT(plain->what(), HasSubstr(c.words));
        // "renderer" is a word from the driver's timeout message, and it must not reach the
        // student.
        EXPECT_THAT(plain->what(), Not(HasSubstr("renderer")));
    }
    // The click itself failed here and no page was being waited for, so there is nothing to say
    // about a site and the result is empty.
    EXPECT_FALSE(click_error("https://lms.example.edu/courses/1",
                             BrowserError("element click intercepted", "element click intercepted"),
                             std::chrono::seconds(300)));
}

TEST(GoneBrowserTest, SaysWhatToDoAndKeepsWhatChromeDriverSaid) {
    const BrowserGoneError plain =
        gone_in_words(BrowserGoneError("no such window", "ChromeDriver: no such window: closed"));
    EXPECT_EQ(plain.code(), "no such window");
    // Compares the whole text: our sentence first, then the original message in parentheses, so
    // the driver's report stays available for finding the cause.
    EXPECT_STREQ(plain.what(),
                 "the browser window was closed or Chrome stopped; press Submit to start the run "
                 "again (ChromeDriver: no such window: closed)");
    // In lower case because the same words follow the semicolon inside the full message.
    EXPECT_EQ(plain.advice().english(), "press Submit to start the run again");
}

// Chrome that stopped answering is told from Chrome that went away by how its
// processes and the driver's stand once the command failed.
TEST(StoppedChromeTest, IsToldFromAClosedWindowByItsProcesses) {
    using State = ProcessState;
    const BrowserGoneError no_answer("driver unreachable",
                                     "ChromeDriver: ChromeDriver does not answer (Read)");
    const BrowserGoneError closed("no such window", "ChromeDriver: no such window: closed");
    const BrowserGoneError lost("disconnected", "ChromeDriver: disconnected: not connected");
    const BrowserError timeout("timeout", "timeout: Timed out receiving message from renderer");
    // How the rows combine: a process that is gone makes the answer false whatever the error;
    // otherwise a stopped process makes it true. With both running, only "driver unreachable"
    // counts as not answering, so a closed window, a lost connection and a renderer timeout do
    // not.
    const struct {
        const char* what;
        // A reference, so the errors above must outlive the table, as they do by being declared
        // before it.
        const BrowserError& error;
        State chrome;
        State driver;
        bool stopped_answering;
    } cases[] = {
        {"no answer in time, both still run", no_answer, State::running, State::running, true},
        {"no answer, Chrome stopped", no_answer, State::stopped, State::running, true},
        {"no answer, the driver stopped", no_answer, State::running, State::stopped, true},
        {"no answer from a driver that died", no_answer, State::running, State::gone, false},
        {"no answer, Chrome gone", no_answer, State::gone, State::running, false},
        {"window closed", closed, State::running, State::running, false},
        {"window closed, Chrome gone", closed, State::gone, State::running, false},
        {"window gone from a stopped Chrome", closed, State::stopped, State::running, true},
        {"connection lost", lost, State::running, State::running, false},
        {"renderer timed out, a process stopped", timeout, State::stopped, State::running, true},
        {"renderer timed out, all run", timeout, State::running, State::running, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(stopped_answering(c.error, c.chrome, c.driver), c.stopped_answering);
    }
}

TEST(StoppedChromeTest, SaysWhatToDoAndKeepsWhatChromeDriverSaid) {
    // The code stays "driver unreachable" though the text now speaks of Chrome, and the driver's
    // message is again kept in parentheses.
    const BrowserGoneError plain = not_answering_in_words(BrowserGoneError(
        "driver unreachable", "ChromeDriver: ChromeDriver does not answer (Read)"));
    EXPECT_EQ(plain.code(), "driver unreachable");
    EXPECT_STREQ(plain.what(),
                 "Chrome stopped answering; close every Chrome window, or end Chrome in the Task "
                 "Manager, then press Submit to start the run again (ChromeDriver: ChromeDriver "
                 "does not answer (Read))");
}

// In another language every sentence of ours is said anew; what came from
// ChromeDriver, Chrome or the site stands as it came, and nothing else does.
TEST(StudentsWordsTest, OnlyWhatCameFromOutsideStandsAsItCame) {
    const std::string url = "https://lms.example.edu/courses/";
    const BrowserError timeout("timeout", "timeout: Timed out receiving message from renderer");
    // Dereferences without a check, so it suits only messages that navigation_error() rewords,
    // such as those with a net:: code.
    const auto reached = [&](const std::string& message) {
        return *navigation_error(url, BrowserError("unknown error", message),
                                 std::chrono::seconds(300));
    };
    // Starts with a text of its own, so that if nothing were thrown the table's row would fail on
    // it.
    BrowserStartError cannot_start("", "nothing thrown");
    try {
        throw_session_error("session not created", "session not created: Chrome instance exited.",
                            sentences::no_display);
    } catch (const BrowserStartError& error) {
        cannot_start = error;
    }
    // In the expected parts, brackets enclose one sentence and bars divide the values set into it;
    // inner brackets are a sentence within the sentence. "[[]]" is thus a sentence holding another
    // without values, and "[5]" the 5 minutes made from 300 seconds. The 90 seconds after the
    // click make no whole minute and stay as "[90]". English words of ours passed as a plain value
    // would show up here.
    const struct {
        const char* what;
        // Held as BrowserError, so that start, navigation and gone errors fit in one table.
        BrowserError error;
        const char* message;
        // Null where the advice is not compared, as in both rows about versions.
        const char* advice;
    } cases[] = {
        {"versions differ",
         start_error("session not created: This version of ChromeDriver only supports Chrome "
                     "version 114\r\nCurrent browser version is 116.0.5845.96 with binary path "
                     "/usr/bin/chromium"),
         "[114|116.0.5845.96]", nullptr},
        {"versions differ, Chrome's unknown",
         start_error("session not created: This version of ChromeDriver only supports Chrome "
                     "version 114"),
         "[114]", nullptr},
        {"Chrome did not start", cannot_start, "[[]]", "[]"},
        {"no answer in time", *navigation_error(url, timeout, std::chrono::seconds(300)),
         "[https://lms.example.edu|[5]|https://lms.example.edu/courses/]",
         "[https://lms.example.edu]"},
        {"unreachable", reached("unknown error: net::ERR_CONNECTION_REFUSED"),
         "[https://lms.example.edu|[]|net::ERR_CONNECTION_REFUSED]", "[https://lms.example.edu]"},
        {"unreachable for a reason of no plain words",
         reached("unknown error: net::ERR_BLOCKED_BY_CLIENT"),
         "[https://lms.example.edu|net::ERR_BLOCKED_BY_CLIENT]", "[https://lms.example.edu]"},
        {"no answer after a click", *click_error(std::nullopt, timeout, std::chrono::seconds(90)),
         "[[90]]", "[]"},
        {"gone", gone_in_words(BrowserGoneError("no such window", "ChromeDriver: closed")), "[]",
         "[]"},
        {"stopped answering",
         not_answering_in_words(BrowserGoneError("driver unreachable", "ChromeDriver: no answer")),
         "[]", "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(test::parts(c.error.message()), c.message);
        if (c.advice != nullptr) {
            EXPECT_EQ(test::parts(c.error.advice()), c.advice);
        }
    }
}

#ifndef _WIN32
TEST(ChromeStartHintTest, SaysWhatStopsChromeHereInWholeSentences) {
    // The short folder has 27 characters and the long one 77 (14 + 40 + 23), so the length at
    // which Chrome's lock file no longer fits lies somewhere between them.
    const std::string short_folder = "/tmp/tidewren-chrome-abc123";
    const std::string long_folder =
        "/home/student/" + std::string(40, 'x') + "/tidewren-chrome-abc123";
    const std::string no_display =
        "There is no display to show Chrome's window on (DISPLAY is not set): run Tidewren in a "
        "desktop session.";
    const std::string too_long = "The temporary folder " + long_folder +
                                 " has too long a path for Chrome's lock file: set TMPDIR to a "
                                 "shorter folder.";
    // A Wayland display alone is enough, and an empty DISPLAY counts as none. With both troubles
    // the display's sentence comes first, joined to the other by one space; with neither, the hint
    // is empty.
    const struct {
        const char* display;
        const char* wayland;
        const std::string& folder;
        std::string hint;
    } cases[] = {
        {":0", nullptr, short_folder, ""},
        {nullptr, "wayland-0", short_folder, ""},
        {"", nullptr, short_folder, no_display},
        {":0", nullptr, long_folder, too_long},
        {nullptr, nullptr, long_folder, no_display + " " + too_long},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        test::ScopedEnvironment environment;
        // Both variables are set for every row, so the desktop the tests run on cannot decide the
        // result.
        environment.set("DISPLAY", c.display);
        environment.set("WAYLAND_DISPLAY", c.wayland);
        EXPECT_EQ(chrome_start_hint(c.folder).english(), c.hint);
    }
}
#endif

}  // namespace
}  // namespace tidewren::chrome
