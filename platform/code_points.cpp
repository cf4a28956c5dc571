/*
 * Counts and cuts UTF-8 text by code point, stepping through it with ReadUtf8Char, whose length
 * for each step sets both the counts and the byte offsets; a cut from the end first turns its
 * count into one from the start.
 */
#include "platform/code_points.h"

#include "platform/utf.h"

#include <algorithm>

namespace {

// The byte offset where character `count` begins, or the size when the text is shorter.
std::size_t OffsetOfCodePoint(std::string_view utf8, std::size_t count) {
    std::size_t at = 0;
    // The loop also stops when the text runs out, so asking for character 5 of "ab" gives 2, the
    // size.
    for (std::size_t seen = 0; seen < count && at < utf8.size(); ++seen)
        at += ReadUtf8Char(utf8, at).length;
    return at;
}

std::size_t OffsetFromEnd(std::string_view utf8, std::size_t count) {
    std::size_t total = CodePointCount(utf8);
    // The min keeps the subtraction from wrapping: the last 9 characters of a 3-character text
    // start at character 0, which is the whole text.
    return OffsetOfCodePoint(utf8, total - std::min(count, total));
}

} // namespace

std::size_t CodePointCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < utf8.size(); ++count)
        at += ReadUtf8Char(utf8, at).length;
    return count;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        Utf8Char read = ReadUtf8Char(utf8, at);
        // Code points from U+10000 up need a surrogate pair; an invalid byte counts as one unit.
        units += read.valid && read.code >= 0x10000 ? 2 : 1;
        at += read.length;
    }
    return units;
}

std::string FirstCodePoints(std::string_view utf8, std::size_t count) {
    return std::string(utf8.substr(0, OffsetOfCodePoint(utf8, count)));
}

std::string LastCodePoints(std::string_view utf8, std::size_t count) {
    return std::string(utf8.substr(OffsetFromEnd(utf8, count)));
}

std::string WithoutFirstCodePoints(std::string_view utf8, std::size_t count) {
    return std::string(utf8.substr(OffsetOfCodePoint(utf8, count)));
}

std::string WithoutLastCodePoints(std::string_view utf8, std::size_t count) {
    return std::string(utf8.substr(0, OffsetFromEnd(utf8, count)));
}
