#include "platform/text_case.h"

#include "platform/upper_case_table.h"
#include "platform/utf.h"

#include <gtest/gtest.h>

namespace {

std::string U8(std::u16string_view text) {
    return Utf16ToUtf8(text);
}

TEST(TextCase, ComparesEveryScriptIgnoringCase) {
    struct Case {
        std::u16string a;
        std::u16string b;
        bool same;
    };
    const Case cases[] = {
        {u"Polski.svl", u"POLSKI.SVL", true},
        {u"Zażółć gęślą jaźń", u"ZAŻÓŁĆ GĘŚLĄ JAŹŃ", true},
        {u"Łódź", u"łÓDŹ", true},
        {u"żółw", u"Żółw", true},
        {u"Ελληνικά", u"ΕΛΛΗΝΙΚΆ", true},
        // Final sigma upper-cases to Σ, as Windows compares file names.
        {u"ΟΔΟΣ", u"οδος", true},
        {u"ΟΔΟΣ", u"οδοσ", true},
        {u"ς", u"σ", true},
        {u"Русский", u"РУССКИЙ", true},
        {u"ёлка", u"ЁЛКА", true},
        {u"Ё", u"Е", false},
        {u"中文.svl", u"中文.SVL", true},
        {u"中文", u"中", false},
        {u"i", u"I", true},
        // No one-to-one capital, so no match with what the full mapping would give.
        {u"straße", u"STRASSE", false},
        // Kept apart from ASCII, as Windows keeps them.
        {u"ı", u"I", false},
        {u"ſ", u"S", false},
        // Beyond the BMP nothing is case-folded: Deseret small and capital long I.
        {u"\U00010428", u"\U00010400", false},
        {u"", u"", true},
        {u"abc", u"ab", false},
        {u"ab", u"abc", false},
        {u"abc", u"abd", false},
    };
    for (const Case& c : cases) {
        std::string a = U8(c.a);
        std::string b = U8(c.b);
        EXPECT_EQ(SameTextIgnoringCase(a, b), c.same) << a << " / " << b;
        EXPECT_EQ(SameTextIgnoringCase(b, a), c.same) << b << " / " << a;
    }
}

TEST(TextCase, InvalidBytesEqualOnlyThemselves) {
    EXPECT_TRUE(SameTextIgnoringCase("a\xFF", "A\xFF"));
    EXPECT_FALSE(SameTextIgnoringCase("a\xFF", "a\xFE"));
    // A lone lead byte C3 is not the character Ã whose lead it would be.
    EXPECT_FALSE(SameTextIgnoringCase("\xC3", U8(u"Ã")));
    EXPECT_FALSE(SameTextIgnoringCase("\xC3", U8(u"ã")));
}

// The letters of the old code page keep the pairs they had there, and its other characters
// stay apart from everything else.
TEST(TextCase, PairsTheCentralEuropeanLettersAndNothingElse) {
    const std::u16string upper = u"AZĄĆĘŁŃÓŚŹŻŠŤŽŘĽĹŔĂÄČĎĐÉËĚÍÎŇÔŐÖŮÚŰÜÝŢŞÁÂÇ";
    const std::u16string lower = u"aząćęłńóśźżšťžřľĺŕăäčďđéëěíîňôőöůúűüýţşáâç";
    ASSERT_EQ(upper.size(), lower.size());
    for (std::size_t i = 0; i < upper.size(); ++i) {
        EXPECT_TRUE(SameTextIgnoringCase(U8(upper.substr(i, 1)), U8(lower.substr(i, 1))))
            << U8(upper.substr(i, 1));
        EXPECT_EQ(UpperCaseOf(lower[i]), upper[i]) << U8(lower.substr(i, 1));
    }
    const std::u16string others = u"09@[`{×ß÷€„˙";
    for (char16_t c : others)
        EXPECT_EQ(UpperCaseOf(c), c) << U8(std::u16string(1, c));
}

TEST(TextCase, UpperCasesText) {
    EXPECT_EQ(UpperCase(U8(u"Zażółć gęślą jaźń")), U8(u"ZAŻÓŁĆ GĘŚLĄ JAŹŃ"));
    EXPECT_EQ(UpperCase(U8(u"ёж, σοφός, ǆ")), U8(u"ЁЖ, ΣΟΦΌΣ, Ǆ"));
    // Ɐ takes three bytes where ɐ took two.
    EXPECT_EQ(UpperCase(U8(u"ɐ")), U8(u"Ɐ"));
    EXPECT_EQ(UpperCase("a\xFF"
                        "b\xED\xA0\x80"),
              "A\xFF"
              "B\xED\xA0\x80");
}

TEST(TextCase, MapsOnlyTheCodePointsOfEachRange) {
    struct Case {
        char32_t code;
        char32_t upper;
    };
    const Case cases[] = {
        {U'a', U'A'},     {U'z', U'Z'},     {U'A', U'A'},     {U'{', U'{'},     {U'µ', U'Μ'},
        {U'ÿ', U'Ÿ'},     {U'ā', U'Ā'},     {U'Ā', U'Ā'},     {U'Ă', U'Ă'},     {U'ă', U'Ă'},
        {U'ǅ', U'Ǆ'},     {U'ǆ', U'Ǆ'},     {U'ᾳ', U'ᾼ'},     {U'ß', U'ß'},     {U'ｚ', U'Ｚ'},
        {0x1F51, 0x1F59}, {0x1F52, 0x1F52}, {0x1F57, 0x1F5F}, {0xFFFF, 0xFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpperCaseOf(c.code), c.upper) << std::hex << int(c.code);
}

TEST(TextCase, TheTableIsSortedAndACapitalStaysACapital) {
    std::span<const UpperCaseRange> ranges = UpperCaseRanges();
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        ASSERT_LE(ranges[i].first, ranges[i].last);
        ASSERT_TRUE(ranges[i].step == 1 || ranges[i].step == 2);
        if (i > 0) {
            ASSERT_LT(ranges[i - 1].last, ranges[i].first);
        }
    }
    for (char32_t code = 0; code <= 0xFFFF; ++code)
        ASSERT_EQ(UpperCaseOf(UpperCaseOf(code)), UpperCaseOf(code)) << std::hex << int(code);
}

} // namespace
