/*
 * Upper-cases UTF-8 text one character at a time through a table of ranges within the Basic
 * Multilingual Plane, and compares texts without regard to case. UpperCaseBy and SameTextBy walk
 * the text with ReadUtf8Char and take any mapping; UpperCase and SameTextIgnoringCase pass them
 * UpperCaseOf.
 */
#include "platform/text_case.h"

#include "platform/upper_case_table.h"
#include "platform/utf.h"

#include <algorithm>

namespace {

// What a character compares as: its capital, or for an invalid byte a value no character has.
char32_t ComparedAs(const Utf8Char& read, CaseMapping upper) {
    constexpr char32_t InvalidBytes = 0x110000;
    // Invalid bytes land above U+10FFFF, so they differ from every valid character yet match the
    // same byte.
    return read.valid ? upper(read.code) : InvalidBytes + read.code;
}

} // namespace

char32_t UpperCaseOf(char32_t code) {
    if (code > 0xFFFF)
        return code;
    std::span<const UpperCaseRange> ranges = UpperCaseRanges();
    auto range = std::lower_bound(
        ranges.begin(), ranges.end(), code,
        [](const UpperCaseRange& r, char32_t c) { return static_cast<char32_t>(r.last) < c; });
    // The range found is the first whose last is not below code; code must lie inside it and be a
    // whole number of steps from its first, so with a step of 2 only every other code in the range
    // maps.
    if (range == ranges.end() || code < range->first || (code - range->first) % range->step != 0)
        return code;
    return static_cast<char32_t>(static_cast<std::int32_t>(code) + range->delta);
}

std::string UpperCase(std::string_view utf8) {
    return UpperCaseBy(utf8, UpperCaseOf);
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
    return SameTextBy(a, b, UpperCaseOf);
}

std::string UpperCaseBy(std::string_view utf8, CaseMapping upper) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        Utf8Char read = ReadUtf8Char(utf8, at);
        if (read.valid)
            AppendUtf8(out, upper(read.code));
        else
            out += utf8[at];
        at += read.length;
    }
    return out;
}

bool SameTextBy(std::string_view a, std::string_view b, CaseMapping upper) {
    std::size_t atA = 0;
    std::size_t atB = 0;
    while (atA < a.size() && atB < b.size()) {
        Utf8Char readA = ReadUtf8Char(a, atA);
        Utf8Char readB = ReadUtf8Char(b, atB);
        if (ComparedAs(readA, upper) != ComparedAs(readB, upper))
            return false;
        atA += readA.length;
        atB += readB.length;
    }
    // Both texts must be used up, so a text that is a proper prefix of the other is not the same.
    return atA == a.size() && atB == b.size();
}
