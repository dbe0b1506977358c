// The shared string helpers: a text cut for showing never splits a character.
#include <gtest/gtest.h>

#include <string>

#include "ascii.h"
#include "text_helpers.h"

namespace tidewren {
namespace {

TEST(Shortened, CutsAtACharacterNeverInsideOne) {
    struct Case {
        std::string text;
        std::size_t limit;
        std::string shown;
    };
    // "é" is two bytes, "小" three, "𝄞" four.
    const Case cases[] = {
        {"short", 10, "short"},
        {"exactly", 7, "exactly"},
        {"abcdef", 3, "abc..."},
        {"ab\xC3\xA9"
         "cd",
         3, "ab..."},  // inside é: before it
        {"ab\xC3\xA9"
         "cd",
         4, "ab\xC3\xA9..."},  // just after é
        {"\xE5\xB0\x8F\xE6\x9E\x97", 4, "\xE5\xB0\x8F..."},
        {"\xE5\xB0\x8F\xE6\x9E\x97", 2, "..."},
        {"a\xF0\x9D\x84\x9E"
         "b",
         4, "a..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortened(c.text, c.limit), c.shown) << c.text << " at " << c.limit;
    }
}

TEST(FirstLine, EndsAtTheFirstLineEndOfEitherKind) {
    EXPECT_EQ(first_line("one\r\ntwo"), "one");
    EXPECT_EQ(first_line("one\ntwo"), "one");
    EXPECT_EQ(first_line("one"), "one");
    EXPECT_EQ(first_line(""), "");
}

TEST(IsSpace, IsTheCLocalesWhiteSpace) {
    for (int c = 0; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        const bool expected =
            c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
        EXPECT_EQ(is_space(ch), expected) << c;
    }
}

}  // namespace
}  // namespace tidewren
