/*
 * Checks Cp1250Char and Cp1250Byte, which map between single code-page bytes and UTF-16
 * characters, as inverses of each other over all 256 bytes.
 */
#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// A set size of 256 shows no two bytes share a character, and the round trip shows Cp1250Byte
// gives each byte back.
TEST(TextCodec, EveryByteStandsForItsOwnCharacterAndComesBack) {
    std::set<char16_t> characters;
    for (int b = 0; b < 256; ++b) {
        auto byte = static_cast<unsigned char>(b);
        char16_t character = Cp1250Char(byte);
        characters.insert(character);
        EXPECT_EQ(Cp1250Byte(character), byte) << std::hex << b;
    }
    EXPECT_EQ(characters.size(), 256u);
}

// Besides letters and signs, bytes such as 0x81, 0x83 and 0x98 map to the UTF-16 unit of the same
// number.
TEST(TextCodec, MapsLettersAndSignsToTheirUnicodeForms) {
    struct Case {
        unsigned char byte;
        char16_t code;
    };
    const Case cases[] = {
        {0x41, u'A'},      {0x80, u'\u20AC'}, {0x81, u'\u0081'}, {0x83, u'\u0083'},
        {0x88, u'\u0088'}, {0x90, u'\u0090'}, {0x98, u'\u0098'}, {0x8A, u'\u0160'},
        {0x8C, u'\u015A'}, {0x8F, u'\u0179'}, {0xA3, u'\u0141'}, {0xA5, u'\u0104'},
        {0xAF, u'\u017B'}, {0xB3, u'\u0142'}, {0xB9, u'\u0105'}, {0xBF, u'\u017C'},
        {0xCA, u'\u0118'}, {0xD1, u'\u0143'}, {0xD3, u'\u00D3'}, {0xD8, u'\u0158'},
        {0xFF, u'\u02D9'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1250Char(c.byte), c.code) << std::hex << int(c.byte);
        EXPECT_EQ(Cp1250Byte(c.code), c.byte) << std::hex << int(c.byte);
    }
}

// Cp1250Byte accepts any char32_t code and gives nullopt for a code that no byte maps to.
TEST(TextCodec, CharactersOutsideTheCodePageHaveNoByte) {
    // à is Latin-1 but not Windows-1250; 中, the emoji and a lone surrogate are not either.
    for (char32_t code : {U'\u00E0', U'\u4E2D', U'\U0001F600', char32_t(0xD800)})
        EXPECT_EQ(Cp1250Byte(code), std::nullopt) << std::hex << unsigned(code);
}

} // namespace
