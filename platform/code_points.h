#pragma once
// Lengths and cuts of UTF-8 text counted in characters (code points), for rules such as
// "the name without its last 4 characters", and in UTF-16 units, which is how Windows edits
// count their length limit. A byte that is not valid UTF-8 counts as one character, as it
// becomes one U+FFFD in UTF-16.
#include <cstddef>
#include <string>
#include <string_view>

std::size_t CodePointCount(std::string_view utf8);
std::size_t Utf16Length(std::string_view utf8);

// Each gives the whole text or "" when count reaches past its end.
std::string FirstCodePoints(std::string_view utf8, std::size_t count);
std::string LastCodePoints(std::string_view utf8, std::size_t count);
std::string WithoutFirstCodePoints(std::string_view utf8, std::size_t count);
std::string WithoutLastCodePoints(std::string_view utf8, std::size_t count);
