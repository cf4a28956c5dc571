#include "platform/registry_name_case.h"

#include "platform/text_case.h"
#include "platform/text_codec.h"
#include "platform/utf.h"

#include <gtest/gtest.h>

namespace {

std::string Utf8Of(unsigned char byte) {
    return Utf16ToUtf8(std::u16string(1, Cp1250Char(byte)));
}

// Names older versions wrote were Windows-1250, compared by the code page's own letter case:
// the rule must pair exactly the same characters.
TEST(RegistryNameCase, PairsTheLettersOfWindows1250AsTheCodePageDoes) {
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            bool codePage = UpperCaseOf(Cp1250Char(static_cast<unsigned char>(a))) ==
                            UpperCaseOf(Cp1250Char(static_cast<unsigned char>(b)));
            ASSERT_EQ(SameRegistryName(Utf8Of(a), Utf8Of(b)), codePage)
                << std::hex << a << " " << b;
        }
}

TEST(RegistryNameCase, FoldsOtherAlphabetsAndLeavesTheRest) {
    EXPECT_TRUE(SameRegistryName("Программа", "ПРОГРАММА"));
    EXPECT_TRUE(SameRegistryName("Ёж Її Ђ", "ёж її ђ"));
    EXPECT_TRUE(SameRegistryName("Ωμέγα Ά Ύ", "ΩΜΈΓΑ ά ύ"));
    EXPECT_TRUE(SameRegistryName("ÿ Œ Ŋ", "Ÿ œ ŋ"));
    EXPECT_TRUE(SameRegistryName("ключ", "КЛЮЧ"));
    // The registry keeps these apart: dotless i, long s, the micro sign, final sigma and the
    // sharp s.
    EXPECT_FALSE(SameRegistryName("ı", "I"));
    EXPECT_FALSE(SameRegistryName("ſ", "s"));
    EXPECT_FALSE(SameRegistryName("µ", "Μ"));
    EXPECT_FALSE(SameRegistryName("ς", "Σ"));
    EXPECT_FALSE(SameRegistryName("ß", "ẞ"));
    EXPECT_FALSE(SameRegistryName("鍵", "鍵x"));
    EXPECT_EQ(RegistryUpperCase("Ωμέγα µς \xED\xA0\x80"), "ΩΜΈΓΑ µς \xED\xA0\x80");
}

} // namespace
