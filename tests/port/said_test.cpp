// Words kept as what they say, and an error's English made from them.
#include "said.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "error.h"

namespace tidewren {
namespace {

constexpr Sentence opening{"opening %1"};
constexpr Sentence course{"course '%1'"};
constexpr Sentence nth_course{"the %1 course of %2"};
constexpr Sentence chrome_failed{"Chrome could not start."};
constexpr Sentence press_submit{"Check %1, then press Submit again."};

TEST(Said, FillsEachPlaceholderOnceAndNeverReadsAFactForPlaceholders) {
    const struct {
        const char* pattern;
        std::vector<std::string> facts;
        const char* filled;
    } cases[] = {
        {"%2 before %1", {"one", "two"}, "two before one"},
        {"%1 and %1", {"x"}, "x and x"},
        // A course named so is the student's own text, not a placeholder.
        {"course %1 of %2", {"100%2 %1", "3"}, "course 100%2 %1 of 3"},
        {"%3 stays without a third fact, as 50% and %x do",
         {"a"},
         "%3 stays without a third fact, as 50% and %x do"},
        {"ends with %", {}, "ends with %"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fill(c.pattern, c.facts), c.filled) << c.pattern;
    }
}

TEST(Said, SaysItsSentenceInEnglishWithSentencesAsFacts) {
    const Said said(nth_course, {Said::ordinal(3), Said(course, {"Biology 101"})});
    EXPECT_EQ(said.english(), "the 3rd course of course 'Biology 101'");
    EXPECT_EQ(Said("as it stands").english(), "as it stands");
    EXPECT_TRUE(Said(std::string()).empty()) << "an empty fact is nothing said";
}

TEST(Said, PutsAnOrdinalInEnglish) {
    const std::pair<std::size_t, const char*> cases[] = {
        {1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},   {12, "12th"},
        {13, "13th"}, {21, "21st"}, {22, "22nd"}, {111, "111th"}, {112, "112th"}, {101, "101st"},
    };
    for (const auto& [place, english] : cases) {
        EXPECT_EQ(Said::ordinal(place).english(), english);
        EXPECT_EQ(Said::ordinal(place).text(), std::to_string(place)) << "the bare number";
    }
}

TEST(Said, SaysACountInEnglishsFormForItAndAListWithCommas) {
    constexpr CountedSentence minutes{"%n minutes of %1", "%n minute of %1"};
    constexpr CountedSentence alike{"for %n of %1"};
    const struct {
        Said said;
        const char* english;
    } cases[] = {
        {Said(minutes, 1, {"waiting"}), "1 minute of waiting"},
        {Said(minutes, 2, {"waiting"}), "2 minutes of waiting"},
        {Said(minutes, 0, {"waiting"}), "0 minutes of waiting"},
        {Said(alike, 1, {"its assignments"}), "for 1 of its assignments"},
        // A fact's %n is the fact's own.
        {Said(minutes, 3, {"%n"}), "3 minutes of %n"},
        {Said::list({"a", Said(course, {"Lab"}), "c"}), "a, course 'Lab', c"},
        {Said::list({"alone"}), "alone"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.said.english(), c.english);
    }
    EXPECT_TRUE(Said::list({}).empty());
    EXPECT_NE(Said(minutes, 1), Said(minutes, 2));
}

TEST(ErrorText, IsThePlacesThenTheMessageTheAdviceAndTheDetail) {
    Error error(Said(chrome_failed), Said(press_submit, {"that Chrome opens"}), "(Driver: 42)");
    EXPECT_STREQ(error.what(),
                 "Chrome could not start. Check that Chrome opens, then press Submit again. "
                 "(Driver: 42)");
    error.add_context(Said(opening, {Said(course, {"Lab"})}));
    error.add_context("reading the list");
    EXPECT_STREQ(error.what(),
                 "reading the list: opening course 'Lab': Chrome could not start. Check that "
                 "Chrome opens, then press Submit again. (Driver: 42)");
    EXPECT_EQ(error.places().front(), Said("reading the list")) << "the outermost first";
    // Another language says each part its own way; the detail stays as quoted.
    EXPECT_EQ(error.text([](const Said& said) { return std::string(said.empty() ? "" : "<>"); }),
              "<>: <>: <> <> (Driver: 42)");
}

// Quoted inside another sentence, an error is one thing said, its English what()
// word for word, and a detail that is a sentence is said as one.
TEST(ErrorText, IsOneThingSaidWithASentenceForItsDetail) {
    constexpr Sentence detail{"(Detail: %1)"};
    Error error(Said(chrome_failed), Said(press_submit, {"that Chrome opens"}),
                Said(detail, {Said(course, {"Lab"})}));
    error.add_context(Said(opening, {Said(course, {"Lab"})}));
    error.add_context("reading the list");
    EXPECT_EQ(error.said().english(), error.what());
    EXPECT_EQ(error.text([](const Said& said) { return std::string(said.empty() ? "" : "<>"); }),
              "<>: <>: <> <> <>");
    EXPECT_EQ(Error(Said(chrome_failed)).said().english(), "Chrome could not start.");
}

}  // namespace
}  // namespace tidewren
