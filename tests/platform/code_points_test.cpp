/*
 * Tests counting and cutting UTF-8 text by whole characters rather than by bytes. Each invalid
 * byte counts as one character, and an encoded surrogate counts as one character and one UTF-16
 * unit. Utf16Length is checked against the size of Utf8ToUtf16's actual output, so the two stay in
 * step.
 */
#include "platform/code_points.h"

#include "platform/utf.h"

#include <gtest/gtest.h>

namespace {

// Four characters in seven bytes, so byte and character counts differ for every cut below.
const std::string Lodz = "\xC5\x81\xC3\xB3"
                          "d\xC5\xBA";             // Łódź
const std::string Smile = "\xF0\x9F\x98\x80";     // one character, two UTF-16 units
const std::string LoneSurrogate = "\xED\xA0\x80"; // one character, one unit

TEST(CodePoints, CountsCharactersAndUtf16Units) {
    struct Case {
        std::string utf8;
        std::size_t codePoints;
        std::size_t utf16Units;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"abc", 3, 3},
        {Lodz, 4, 4},
        {"\xD0\x81\xD0\xB6", 2, 2},         // Ёж
        {"\xE4\xB8\xAD\xE6\x96\x87", 2, 2}, // 中文
        {"a" + Smile + "b", 3, 4},
        {LoneSurrogate, 1, 1},
        {"\xE4\xB8"
         "a",
         3, 3}, // two invalid bytes, each a character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.utf8));
        EXPECT_EQ(CodePointCount(c.utf8), c.codePoints);
        EXPECT_EQ(Utf16Length(c.utf8), c.utf16Units);
        EXPECT_EQ(Utf16Length(c.utf8), Utf8ToUtf16(c.utf8).size());
    }
}

TEST(CodePoints, CutsWholeCharacters) {
    // Four from Lodz, one for Smile and one for "x".
    const std::string text = Lodz + Smile + "x"; // six characters
    EXPECT_EQ(FirstCodePoints(text, 2), "\xC5\x81\xC3\xB3");
    EXPECT_EQ(LastCodePoints(text, 2), Smile + "x");
    EXPECT_EQ(WithoutFirstCodePoints(text, 1), "\xC3\xB3"
                                               "d\xC5\xBA" +
                                                   Smile + "x");
    EXPECT_EQ(WithoutLastCodePoints(text, 2), Lodz);
    // "Without its first and last character": the quotes around a name.
    std::string quoted = "\xC2\xAB" + Lodz + "\xC2\xBB";
    // Each guillemet is two bytes, so cutting one character from each end must drop two bytes at
    // each side.
    EXPECT_EQ(WithoutLastCodePoints(WithoutFirstCodePoints(quoted, 1), 1), Lodz);
}

// A count at or beyond the length gives all or nothing, and zero gives nothing or all. Neither
// case runs past the end.
TEST(CodePoints, CountsOfNoneOrPastTheEnd) {
    for (std::size_t count : {std::size_t{4}, std::size_t{5}, std::size_t{100}}) {
        EXPECT_EQ(FirstCodePoints(Lodz, count), Lodz);
        EXPECT_EQ(LastCodePoints(Lodz, count), Lodz);
        EXPECT_EQ(WithoutFirstCodePoints(Lodz, count), "");
        EXPECT_EQ(WithoutLastCodePoints(Lodz, count), "");
    }
    EXPECT_EQ(FirstCodePoints(Lodz, 0), "");
    EXPECT_EQ(LastCodePoints(Lodz, 0), "");
    EXPECT_EQ(WithoutFirstCodePoints(Lodz, 0), Lodz);
    EXPECT_EQ(WithoutLastCodePoints(Lodz, 0), Lodz);
}

// "\xC5" followed by "b" starts no valid sequence, so it is one character. The cut-off "\xE4\xB8"
// is two characters, so dropping the last one removes only "\xB8".
TEST(CodePoints, AnInvalidByteIsCutAsOneCharacter) {
    const std::string text = "a\xC5"
                             "b\xE4\xB8";
    EXPECT_EQ(WithoutFirstCodePoints(text, 1), "\xC5"
                                               "b\xE4\xB8");
    EXPECT_EQ(WithoutLastCodePoints(text, 1), "a\xC5"
                                              "b\xE4");
    EXPECT_EQ(LastCodePoints(text, 3), "b\xE4\xB8");
}

} // namespace
