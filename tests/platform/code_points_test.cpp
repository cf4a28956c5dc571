#include "platform/code_points.h"

#include "platform/utf.h"

#include <gtest/gtest.h>

namespace {

const std::string kLodz = "\xC5\x81\xC3\xB3"
                          "d\xC5\xBA";             // Łódź
const std::string kSmile = "\xF0\x9F\x98\x80";     // one character, two UTF-16 units
const std::string kLoneSurrogate = "\xED\xA0\x80"; // one character, one unit

TEST(CodePoints, CountsCharactersAndUtf16Units) {
    struct Case {
        std::string utf8;
        std::size_t codePoints;
        std::size_t utf16Units;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"abc", 3, 3},
        {kLodz, 4, 4},
        {"\xD0\x81\xD0\xB6", 2, 2},         // Ёж
        {"\xE4\xB8\xAD\xE6\x96\x87", 2, 2}, // 中文
        {"a" + kSmile + "b", 3, 4},
        {kLoneSurrogate, 1, 1},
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
    const std::string text = kLodz + kSmile + "x"; // six characters
    EXPECT_EQ(FirstCodePoints(text, 2), "\xC5\x81\xC3\xB3");
    EXPECT_EQ(LastCodePoints(text, 2), kSmile + "x");
    EXPECT_EQ(WithoutFirstCodePoints(text, 1), "\xC3\xB3"
                                               "d\xC5\xBA" +
                                                   kSmile + "x");
    EXPECT_EQ(WithoutLastCodePoints(text, 2), kLodz);
    // "Without its first and last character": the quotes around a name.
    std::string quoted = "\xC2\xAB" + kLodz + "\xC2\xBB";
    EXPECT_EQ(WithoutLastCodePoints(WithoutFirstCodePoints(quoted, 1), 1), kLodz);
}

TEST(CodePoints, CountsOfNoneOrPastTheEnd) {
    for (std::size_t count : {std::size_t{4}, std::size_t{5}, std::size_t{100}}) {
        EXPECT_EQ(FirstCodePoints(kLodz, count), kLodz);
        EXPECT_EQ(LastCodePoints(kLodz, count), kLodz);
        EXPECT_EQ(WithoutFirstCodePoints(kLodz, count), "");
        EXPECT_EQ(WithoutLastCodePoints(kLodz, count), "");
    }
    EXPECT_EQ(FirstCodePoints(kLodz, 0), "");
    EXPECT_EQ(LastCodePoints(kLodz, 0), "");
    EXPECT_EQ(WithoutFirstCodePoints(kLodz, 0), kLodz);
    EXPECT_EQ(WithoutLastCodePoints(kLodz, 0), kLodz);
}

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
