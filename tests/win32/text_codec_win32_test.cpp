// The portable Windows-1250 tables checked against the ones Windows itself uses.
#include "platform/text_case.h"
#include "platform/text_codec.h"

#include "platform/win32/windows_api.h"
#include <gtest/gtest.h>

#include <optional>

namespace {

// Windows-1250, the table the portable Cp1250Char and Cp1250Byte functions are checked against.
constexpr UINT CodePage = 1250;

TEST(TextCodecWin32, EveryByteDecodesAsWindowsDecodesIt) {
    for (int b = 0; b < 256; ++b) {
        char byte = static_cast<char>(b);
        wchar_t wide = 0;
        // Windows must give exactly one character for every byte, including bytes the code page
        // leaves undefined.
        ASSERT_EQ(MultiByteToWideChar(CodePage, 0, &byte, 1, &wide, 1), 1);
        EXPECT_EQ(Cp1250Char(static_cast<unsigned char>(b)), static_cast<char16_t>(wide))
            << std::hex << b;
    }
}

TEST(TextCodecWin32, EveryCharacterEncodesAsWindowsEncodesIt) {
    // Lone surrogates are skipped because they are not characters on their own.
    for (unsigned code = 1; code < 0x10000; ++code) {
        if (code >= 0xD800 && code <= 0xDFFF)
            continue;
        wchar_t wide = static_cast<wchar_t>(code);
        char byte = 0;
        BOOL unmappable = FALSE;
        // WC_NO_BEST_FIT_CHARS makes Windows flag characters that have no exact byte instead of
        // approximating them. Those then expect nullopt from Cp1250Byte.
        ASSERT_EQ(WideCharToMultiByte(CodePage, WC_NO_BEST_FIT_CHARS, &wide, 1, &byte, 1, nullptr,
                                      &unmappable),
                  1);
        std::optional<unsigned char> expected;
        if (!unmappable)
            expected = static_cast<unsigned char>(byte);
        ASSERT_EQ(Cp1250Byte(code), expected) << std::hex << code;
    }
}

// Each character of the code page and the one Windows lowers it to are the same letter.
TEST(TextCodecWin32, LetterCaseAgreesWithWindowsOnTheCodePage) {
    for (int b = 0; b < 256; ++b) {
        std::u16string wide(1, Cp1250Char(static_cast<unsigned char>(b)));
        std::u16string lowered = wide;
        CharLowerBuffW(reinterpret_cast<wchar_t*>(lowered.data()), 1);
        // Compares the upper case of each character with that of its lowered form, so the check
        // fails wherever Windows lowers a character to a different letter.
        EXPECT_EQ(UpperCaseOf(wide[0]), UpperCaseOf(lowered[0])) << std::hex << b;
    }
}

} // namespace
