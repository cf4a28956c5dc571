/*
 * Tests decoding a file's bytes into UTF-8 text with a detected encoding, and encoding text back.
 * DecodeFileText recognises a UTF-8 mark, a UTF-16LE mark and valid UTF-8 without a mark, and
 * reads anything else as Windows-1250. It stops at the first NUL character, and it either replaces
 * each invalid byte with U+FFFD or ends the text before that byte's line, reporting the line
 * number. EncodeFileText picks Windows-1250 when every character fits, UTF-8 with a mark
 * otherwise, and UTF-16LE for a lone surrogate; the last two tests check that both directions
 * round-trip.
 */
#include "platform/file_text.h"

#include "platform/utf.h"

#include <gtest/gtest.h>

namespace {

// Lets expected texts be written as u"" literals.
std::string U8(std::u16string_view text) {
    return Utf16ToUtf8(text);
}

// UTF-16LE bytes with their mark, as Notepad saves "Unicode".
std::string Utf16LeFile(std::u16string_view text) {
    // The mark comes first, then each unit with its low byte before its high byte.
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

const std::string Mark = "\xEF\xBB\xBF";
// "Zażółć gęślą jaźń" in Windows-1250: not valid UTF-8.
const std::string PolishCp1250 = "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1";
const std::u16string Polish = u"Zażółć gęślą jaźń";

// firstBadLine stays empty when no invalid bytes were met.
struct ReadCase {
    const char* what;
    std::string bytes;
    InvalidBytes invalid;
    std::string text;
    FileEncoding encoding;
    std::optional<int> firstBadLine = std::nullopt;
};

TEST(FileText, ReadsEachEncoding) {
    constexpr auto replace = InvalidBytes::Replace;
    // A file without a mark that is not wholly valid UTF-8 is read byte by byte as Windows-1250,
    // so the UTF-8 bytes of "ż" plus one more byte become three letters. Bytes the code page
    // leaves undefined map to the code point of the same number. In UTF-16LE the text ends at a
    // zero unit, not at a zero byte.
    const ReadCase cases[] = {
        {"Windows-1250", PolishCp1250 + "\r\nb=c", replace, U8(Polish) + "\r\nb=c",
         FileEncoding::Windows1250},
        {"Windows-1250 ends at a byte 0", std::string("a=b\r\n\0c=d", 9), replace, "a=b\r\n",
         FileEncoding::Windows1250},
        {"Windows-1250 undefined byte", "\x81\x98", replace, U8(u"\u0081\u0098"),
         FileEncoding::Windows1250},
        {"ASCII only", "a=b\r\n", replace, "a=b\r\n", FileEncoding::Windows1250},
        {"empty", "", replace, "", FileEncoding::Windows1250},
        {"UTF-8 and a Windows-1250 byte", U8(u"ż") + "\xB3", replace, U8(u"ĹĽł"),
         FileEncoding::Windows1250},
        {"UTF-8 with mark", Mark + U8(u"Язык=Русский\r\n"), replace, U8(u"Язык=Русский\r\n"),
         FileEncoding::Utf8WithMark},
        {"UTF-8 with mark, ASCII only", Mark + "a=b", replace, "a=b", FileEncoding::Utf8WithMark},
        {"mark only", Mark, replace, "", FileEncoding::Utf8WithMark},
        {"UTF-8 with mark ends at NUL", Mark + std::string("a\0b", 3), replace, "a",
         FileEncoding::Utf8WithMark},
        {"UTF-8 without mark", U8(u"Język=Polski\n中文=1"), replace, U8(u"Język=Polski\n中文=1"),
         FileEncoding::Utf8},
        {"UTF-8 without mark, cut at a byte 0", U8(u"ż=1") + std::string("\0\xB3", 2), replace,
         U8(u"ż=1"), FileEncoding::Utf8},
        {"UTF-16LE", Utf16LeFile(u"Ж=1\r\nEmoji=\U0001F600"), replace,
         U8(u"Ж=1\r\nEmoji=\U0001F600"), FileEncoding::Utf16Le},
        {"UTF-16LE ends at NUL, not at a 0 byte",
         Utf16LeFile(std::u16string(u"\u0100=\u4E00\0x", 5)), replace, U8(u"\u0100=\u4E00"),
         FileEncoding::Utf16Le},
        {"UTF-16LE keeps a lone surrogate", Utf16LeFile(std::u16string{u'a', 0xDC00, u'b'}),
         replace,
         "a\xED\xB0\x80"
         "b",
         FileEncoding::Utf16Le},
    };
    for (const ReadCase& c : cases) {
        FileText read = DecodeFileText(c.bytes, c.invalid);
        EXPECT_EQ(read.text, c.text) << c.what;
        EXPECT_EQ(read.encoding, c.encoding) << c.what;
        EXPECT_EQ(read.firstBadLine, c.firstBadLine) << c.what;
    }
}

TEST(FileText, InvalidBytesAreReplacedOrEndTheTextBeforeTheirLine) {
    constexpr auto replace = InvalidBytes::Replace;
    constexpr auto end = InvalidBytes::EndBeforeTheirLine;
    const std::string badThirdLine = Mark + "a=1\r\nb=2\nc=\xFF"
                                             "3\rd=4";
    const std::string oddLastByte = Utf16LeFile(u"a=1\rb=\u0416") + "x";
    // In the "odd byte after NUL" case the stray byte lies past the NUL, so it is never read and
    // no bad line is reported.
    const ReadCase cases[] = {
        {"UTF-8, replaced", badThirdLine, replace, U8(u"a=1\r\nb=2\nc=\uFFFD3\rd=4"),
         FileEncoding::Utf8WithMark, 3},
        {"UTF-8, ended", badThirdLine, end, "a=1\r\nb=2\n", FileEncoding::Utf8WithMark, 3},
        {"UTF-8, first line",
         Mark + "\xC5"
                 "a\r\nb",
         end, "", FileEncoding::Utf8WithMark, 1},
        {"UTF-8, after a CR alone", Mark + "a\rb\r\n\x80", end, "a\rb\r\n",
         FileEncoding::Utf8WithMark, 3},
        {"UTF-8, each byte of a cut-off sequence", Mark + "x\xE4\xB8", replace,
         U8(u"x\uFFFD\uFFFD"), FileEncoding::Utf8WithMark, 1},
        // Only UTF-16 carries a lone surrogate; in a UTF-8 file its form is three bad bytes.
        {"UTF-8, surrogate form", Mark + "\xED\xA0\x80", replace, U8(u"\uFFFD\uFFFD\uFFFD"),
         FileEncoding::Utf8WithMark, 1},
        {"UTF-16LE, replaced", oddLastByte, replace, U8(u"a=1\rb=\u0416\uFFFD"),
         FileEncoding::Utf16Le, 2},
        {"UTF-16LE, ended", oddLastByte, end, "a=1\r", FileEncoding::Utf16Le, 2},
        {"UTF-16LE, odd byte after NUL", Utf16LeFile(std::u16string(u"a\0", 2)) + "x", end, "a",
         FileEncoding::Utf16Le},
    };
    for (const ReadCase& c : cases) {
        FileText read = DecodeFileText(c.bytes, c.invalid);
        EXPECT_EQ(read.text, c.text) << c.what;
        EXPECT_EQ(read.encoding, c.encoding) << c.what;
        EXPECT_EQ(read.firstBadLine, c.firstBadLine) << c.what;
    }
}

TEST(FileText, WritesWindows1250WhenEveryCharacterFitsElseUtf8OrUtf16) {
    struct Case {
        const char* what;
        std::string text;
        std::string bytes;
    };
    // The "Ă©" characters fit Windows-1250, but their bytes would read back as valid UTF-8, so
    // they are written with a mark. An invalid byte in the text is written as U+FFFD.
    const Case cases[] = {
        {"Polish", U8(Polish) + "\r\n", PolishCp1250 + "\r\n"},
        {"ASCII", "a=b\r\n", "a=b\r\n"},
        {"undefined in the code page", U8(u"\u0081\u0083"), "\x81\x83"},
        {"Cyrillic", U8(u"Язык=Русский\r\n"), Mark + U8(u"Язык=Русский\r\n")},
        {"Polish and one Chinese character", U8(Polish + u"中"), Mark + U8(Polish + u"中")},
        {"Windows-1250 bytes that read as UTF-8", U8(u"Ă©"), Mark + U8(u"Ă©")},
        {"lone surrogate", "a\xED\xB0\x80", Utf16LeFile(std::u16string{u'a', 0xDC00})},
        {"invalid byte", "a\xFF", Mark + U8(u"a\uFFFD")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeFileText(c.text), c.bytes) << c.what;
}

// Every byte except 0, which would end the text, including the bytes the code page leaves
// undefined, must decode and encode back unchanged.
TEST(FileText, AWindows1250FileIsWrittenBackByteForByte) {
    std::string everyByte;
    for (int byte = 1; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    for (const std::string& bytes : {everyByte, PolishCp1250 + "\r\n\x81\x83\x88\x90\x98"}) {
        FileText read = DecodeFileText(bytes, InvalidBytes::EndBeforeTheirLine);
        ASSERT_EQ(read.encoding, FileEncoding::Windows1250);
        EXPECT_EQ(EncodeFileText(read.text), bytes);
    }
}

TEST(FileText, WhatIsWrittenReadsBackTheSame) {
    const std::string texts[] = {
        U8(Polish + u"\r\n"),
        U8(u"Язык=Русский\r\nΕλληνικά=中文\r\n"),
        U8(u"\U0001F600 and \u0081"),
        U8(u"Ă©"),
        Utf16ToUtf8(std::u16string{u'x', 0xD800, u'\r', u'\n', 0xDFFF, 0xDBFF}),
    };
    for (const std::string& text : texts) {
        // Decoding with EndBeforeTheirLine means any bad byte would both cut the text and set
        // firstBadLine. The lone surrogates in the last text force UTF-16LE.
        FileText read = DecodeFileText(EncodeFileText(text), InvalidBytes::EndBeforeTheirLine);
        EXPECT_EQ(read.text, text);
        EXPECT_EQ(read.firstBadLine, std::nullopt);
    }
}

} // namespace
