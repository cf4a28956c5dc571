#pragma once
// The program's text is Windows-1250; sources are UTF-8 and Windows speaks UTF-16. These
// convert at the edges. Characters without a Windows-1250 form become "?".
#include <optional>
#include <string>
#include <string_view>

// The character a Windows-1250 byte stands for; every byte has one, the five the code page
// leaves undefined being the C1 controls of their number.
char16_t Cp1250Char(unsigned char byte);
// The Windows-1250 byte of a character, or nothing when the code page has no such character.
std::optional<unsigned char> Cp1250Byte(char32_t code);

std::string Utf8ToCp1250(std::string_view utf8);
std::string Cp1250ToUtf8(std::string_view text);
std::u16string Cp1250ToUtf16(std::string_view text);
std::string Utf16ToCp1250(std::u16string_view utf16);
// Lower-cases a Windows-1250 letter (ASCII and the Central European letters).
unsigned char Cp1250Lower(unsigned char c);
// Compares Windows-1250 texts without regard to letter case (negative, zero, positive),
// the portable order of sorted lists.
int CompareTextAnsi(const std::string& a, const std::string& b);
