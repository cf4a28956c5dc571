/*
 * Decodes and encodes UTF-8 by hand. ReadUtf8Char checks the lead byte, the continuation bytes,
 * overlong forms and the U+10FFFF limit, and on any failure reports one invalid byte so callers
 * move on byte by byte. The converters and HasLoneSurrogate loop over it; Utf16ToUtf8 joins only
 * well-formed pairs and writes lone surrogates as their own 3-byte forms, which ReadUtf8Char
 * accepts by default.
 */
#include "platform/utf.h"

namespace {

bool IsSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDFFF;
}

bool IsHighSurrogate(char32_t code) {
    return code >= 0xD800 && code <= 0xDBFF;
}

bool IsLowSurrogate(char32_t code) {
    return code >= 0xDC00 && code <= 0xDFFF;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

struct Lead {
    std::size_t length; // bytes the lead announces, 0 for a byte that cannot lead
    char32_t minimum;   // smallest code point that length may carry (no overlong forms)
    char32_t bits;      // the payload of the lead byte
};

Lead ReadLead(unsigned char byte) {
    // Example: 0xC3 gives length 2, minimum 0x80 and bits 0x03; bytes 0x80 to 0xBF and from 0xF8
    // up announce no length.
    if (byte < 0x80)
        return {1, 0, byte};
    if ((byte & 0xE0) == 0xC0)
        return {2, 0x80, byte & 0x1Fu};
    if ((byte & 0xF0) == 0xE0)
        return {3, 0x800, byte & 0x0Fu};
    if ((byte & 0xF8) == 0xF0)
        return {4, 0x10000, byte & 0x07u};
    return {0, 0, 0};
}

void AppendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
        return;
    }
    code -= 0x10000;
    // Example: U+1F600 less 0x10000 is 0xF600, giving 0xD83D and then 0xDE00.
    out += static_cast<char16_t>(0xD800 + (code >> 10));
    out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
}

} // namespace

Utf8Char ReadUtf8Char(std::string_view utf8, std::size_t at, Utf8Surrogates surrogates) {
    auto lead = static_cast<unsigned char>(utf8[at]);
    Lead expected = ReadLead(lead);
    Utf8Char invalid{lead, 1, false};
    // A sequence cut off by the end of the text is rejected before any continuation byte is read,
    // so utf8[at + i] stays in range.
    if (expected.length == 0 || at + expected.length > utf8.size())
        return invalid;
    char32_t code = expected.bits;
    for (std::size_t i = 1; i < expected.length; ++i) {
        auto byte = static_cast<unsigned char>(utf8[at + i]);
        if (!IsContinuation(byte))
            return invalid;
        code = (code << 6) | (byte & 0x3Fu);
    }
    // Example: C0 80 decodes to 0, below the minimum 0x80 of a 2-byte form, so the overlong NUL
    // reads as the byte C0 alone.
    if (code < expected.minimum || code > 0x10FFFF)
        return invalid;
    if (IsSurrogate(code) && surrogates == Utf8Surrogates::Invalid)
        return invalid;
    return {code, expected.length, true};
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Each UTF-8 byte yields at most one UTF-16 unit, a 4-byte sequence yielding two, so this
    // reserve is enough.
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        Utf8Char read = ReadUtf8Char(utf8, at);
        AppendUtf16(out, read.valid ? read.code : ReplacementCharacter);
        at += read.length;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // A unit outside a pair needs at most 3 bytes and a pair of two units needs 4, so three per
    // unit is enough.
    out.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        // An unpaired high surrogate, or a low one on its own, is written as its own code point.
        if (IsHighSurrogate(code) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(out, code);
    }
    return out;
}

bool HasLoneSurrogate(std::string_view utf8) {
    for (std::size_t at = 0; at < utf8.size();) {
        Utf8Char read = ReadUtf8Char(utf8, at);
        if (read.valid && IsSurrogate(read.code))
            return true;
        at += read.length;
    }
    return false;
}
