#pragma once
// The program's text is UTF-8 and Windows speaks UTF-16; these convert between them without
// loss. A lone surrogate, which a registry string may hold, is kept in UTF-8 as the 3-byte
// form of its code point (ED A0 80 to ED BF BF), so every UTF-16 string survives the trip
// there and back; a surrogate pair becomes the 4-byte form of its character.
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr char32_t ReplacementCharacter = 0xFFFD;

// Each byte that is not part of a valid sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
// Whether the text holds a surrogate in its 3-byte form, which only UTF-16 can carry out.
bool HasLoneSurrogate(std::string_view utf8);

// Whether the 3-byte forms of surrogates count as characters: inside the program they do;
// in a file they are invalid, as the UTF-8 standard has it.
enum class Utf8Surrogates { Accepted, Invalid };

// One character read from UTF-8 text at a byte offset. A byte that starts no valid sequence
// (a stray continuation byte, an overlong or cut-off sequence, a code beyond U+10FFFF) reads
// as that one byte (`code` holds the byte), not valid, so the next read starts at the next byte.
struct Utf8Char {
    char32_t code;
    std::size_t length;
    bool valid;
};
Utf8Char ReadUtf8Char(std::string_view utf8, std::size_t at,
                      Utf8Surrogates surrogates = Utf8Surrogates::Accepted);

void AppendUtf8(std::string& out, char32_t code);
