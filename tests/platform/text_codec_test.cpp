#include "platform/text_codec.h"

#include "platform/utf.h"

#include <gtest/gtest.h>

namespace {

std::string AllBytes() {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

// "Zażółć gęślą jaźń" in UTF-8 and in Windows-1250.
const std::string PolishUtf8 = "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9B"
                               "l\xC4\x85 ja\xC5\xBA\xC5\x84";
const std::string PolishCp1250 = "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1";

TEST(TextCodec, EveryByteSurvivesUtf8AndUtf16) {
    std::string bytes = AllBytes();
    std::string utf8 = Cp1250ToUtf8(bytes);
    std::u16string utf16 = Cp1250ToUtf16(bytes);
    EXPECT_EQ(Utf16ToCp1250(utf16), bytes);
    ASSERT_EQ(utf16.size(), 256u);
    EXPECT_EQ(Utf8ToUtf16(utf8), utf16);
}

TEST(TextCodec, MapsLettersAndSignsToTheirUnicodeForms) {
    struct Case {
        unsigned char byte;
        char16_t code;
    };
    const Case cases[] = {
        {0x80, u'\u20AC'}, {0x81, u'\u0081'}, {0x83, u'\u0083'}, {0x88, u'\u0088'},
        {0x90, u'\u0090'}, {0x98, u'\u0098'}, {0x8A, u'\u0160'}, {0x8C, u'\u015A'},
        {0x8F, u'\u0179'}, {0xA3, u'\u0141'}, {0xA5, u'\u0104'}, {0xAF, u'\u017B'},
        {0xB3, u'\u0142'}, {0xB9, u'\u0105'}, {0xBF, u'\u017C'}, {0xCA, u'\u0118'},
        {0xD1, u'\u0143'}, {0xD3, u'\u00D3'}, {0xD8, u'\u0158'}, {0xFF, u'\u02D9'},
    };
    for (const Case& c : cases) {
        std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(Cp1250ToUtf16(byte), std::u16string(1, c.code)) << std::hex << int(c.byte);
    }
}

TEST(TextCodec, ConvertsPolishText) {
    EXPECT_EQ(Cp1250ToUtf8(PolishCp1250), PolishUtf8);
    EXPECT_EQ(Cp1250ToUtf16(PolishCp1250), u"Zażółć gęślą jaźń");
    EXPECT_EQ(Utf16ToCp1250(u"Zażółć gęślą jaźń"), PolishCp1250);
}

TEST(TextCodec, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    // à is Latin-1 but not Windows-1250; € is; 中 and the emoji (a surrogate pair) are not.
    EXPECT_EQ(Utf16ToCp1250(u"\u00E0|\u20AC|\u4E2D|\U0001F600|"), "?|\x80|?|?|");
}

TEST(TextCodec, LoneSurrogatesBecomeQuestionMarks) {
    EXPECT_EQ(Utf16ToCp1250(std::u16string{u'a', char16_t(0xD800), u'z'}), "a?z");
    EXPECT_EQ(Utf16ToCp1250(std::u16string{u'a', char16_t(0xDC00), u'z'}), "a?z");
    EXPECT_EQ(Utf16ToCp1250(std::u16string{u'a', char16_t(0xD800)}), "a?");
}

} // namespace
