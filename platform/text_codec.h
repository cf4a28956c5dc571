#pragma once
// Windows-1250, the encoding of the program's files from older versions, character by
// character.
#include <optional>

// The character a Windows-1250 byte stands for; every byte has one, the five the code page
// leaves undefined being the C1 controls of their number.
char16_t Cp1250Char(unsigned char byte);
// The Windows-1250 byte of a character, or nothing when the code page has no such character.
std::optional<unsigned char> Cp1250Byte(char32_t code);
