/*
 * Tests Utf16ToUtf8 and Utf8ToUtf16 and the helpers beside them. A lone surrogate converts to a
 * three-byte sequence, so arbitrary UTF-16 survives the round trip, while a valid pair becomes one
 * four-byte character. On the way back, each invalid UTF-8 byte gives one U+FFFD. HasLoneSurrogate
 * finds the three-byte surrogate form, and ReadUtf8Char can be told to treat that form as invalid.
 */
#include "platform/utf.h"

#include <gtest/gtest.h>

namespace {

// Builds all UTF-16 units from 0 to 0xFFFF in ascending order. The counter is char32_t because a
// char16_t counter could never exceed 0xFFFF and the loop would not end.
std::u16string AllUnits() {
    std::u16string units;
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit)
        units += static_cast<char16_t>(unit);
    return units;
}

TEST(Utf, EveryUtf16UnitSurvivesUtf8) {
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        // Placing the unit between "x" and "y" checks that it also survives with neighbours that
        // are not surrogates.
        std::u16string alone = {u'x', static_cast<char16_t>(unit), u'y'};
        ASSERT_EQ(Utf8ToUtf16(Utf16ToUtf8(alone)), alone) << std::hex << int(unit);
    }
    // Side by side the units include every surrogate next to others, and DBFF DC00 a pair.
    std::u16string all = AllUnits();
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(all)), all);
    // Reversed, the order puts DC00 before DBFF and highs after lows, so no neighbours form a pair
    // and every surrogate is lone.
    std::u16string backwards(all.rbegin(), all.rend());
    EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(backwards)), backwards);
}

TEST(Utf, EverySurrogatePairSurvivesAsOneFourByteCharacter) {
    for (char16_t high = 0xD800; high <= 0xDBFF; ++high) {
        // Four lows per high cover both ends of the low range and two points inside it.
        for (char16_t low : {0xDC00, 0xDC01, 0xDE00, 0xDFFF}) {
            std::u16string pair = {high, low};
            std::string utf8 = Utf16ToUtf8(pair);
            ASSERT_EQ(utf8.size(), 4u) << std::hex << int(high) << ' ' << int(low);
            ASSERT_EQ(Utf8ToUtf16(utf8), pair) << std::hex << int(high) << ' ' << int(low);
            ASSERT_FALSE(HasLoneSurrogate(utf8));
        }
    }
}

TEST(Utf, EncodesCharactersInTheirShortestForm) {
    struct Case {
        std::u16string utf16;
        std::string utf8;
    };
    // U+07FF/U+0800 and U+FFFF mark the edges between the two-, three- and four-byte forms, and
    // U+10FFFF is the largest code point. A lone surrogate gets its own three-byte form, and a low
    // before a high stays as two separate sequences.
    const Case cases[] = {
        {u"A", "A"},
        {std::u16string(1, u'\0'), std::string(1, '\0')},
        {u"\u0142", "\xC5\x82"},
        {u"\u07FF", "\xDF\xBF"},
        {u"\u0800", "\xE0\xA0\x80"},
        {u"\u4E2D", "\xE4\xB8\xAD"},
        {u"\uFFFF", "\xEF\xBF\xBF"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {{0xD800}, "\xED\xA0\x80"},
        {{0xDFFF}, "\xED\xBF\xBF"},
        {{0xDC00, 0xD800}, "\xED\xB0\x80\xED\xA0\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
    }
}

TEST(Utf, EachInvalidByteBecomesOneReplacementCharacter) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // Overlong and out-of-range sequences give one U+FFFD per byte rather than one per sequence. A
    // truncated sequence likewise gives one per byte it had before the end or the next letter.
    const Case cases[] = {
        {"\x80", u"\uFFFD"}, // a continuation byte alone
        {"a\xFF"
         "b",
         u"a\uFFFDb"},                           // never valid
        {"\xC0\xAF", u"\uFFFD\uFFFD"},           // overlong "/"
        {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"}, // overlong NUL
        {"\xE4\xB8", u"\uFFFD\uFFFD"},           // cut off by the end
        {"\xE4\xB8"
         "A",
         u"\uFFFD\uFFFDA"},                                // cut off by a letter
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
        {"\xC5\x82\xC5", u"\u0142\uFFFD"},                 // good, then a lead alone
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << testing::PrintToString(c.utf8);
}

TEST(Utf, FindsLoneSurrogates) {
    struct Case {
        std::string utf8;
        bool lone;
    };
    const Case cases[] = {
        {"", false},
        {"Zwyk\xC5\x82y tekst", false},
        {"\xF0\x9F\x98\x80", false},
        {"\xED\x9F\xBF", false}, // U+D7FF, just below the surrogates
        {"\xED\xA0", false},     // a cut-off sequence is invalid, not a surrogate
        {"a\xED\xA0\x80", true},
        {Utf16ToUtf8(std::u16string{u'k', 0xDC00, u'z'}), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HasLoneSurrogate(c.utf8), c.lone) << testing::PrintToString(c.utf8);
}

// Utf8Surrogates::Accepted reads the lone low surrogate as valid. With Invalid it is rejected, and
// length 1 means only the lead byte is used, so the next read starts at the second byte.
TEST(Utf, FilesMayRefuseTheSurrogateForm) {
    std::string lone = "\xED\xB0\x80";
    EXPECT_TRUE(ReadUtf8Char(lone, 0, Utf8Surrogates::Accepted).valid);
    Utf8Char strict = ReadUtf8Char(lone, 0, Utf8Surrogates::Invalid);
    EXPECT_FALSE(strict.valid);
    EXPECT_EQ(strict.length, 1u);
}

} // namespace
