#include "platform/registry_name_case.h"

#include "platform/text_case.h"
#include "platform/utf.h"

namespace {

constexpr char32_t MicroSign = 0x00B5;
constexpr char32_t FinalSigma = 0x03C2;

// What a character compares as: its capital, or for an invalid byte a value no character has.
char32_t ComparedAs(const Utf8Char& read) {
    constexpr char32_t InvalidBytes = 0x110000;
    return read.valid ? RegistryUpperCaseOf(read.code) : InvalidBytes + read.code;
}

} // namespace

char32_t RegistryUpperCaseOf(char32_t code) {
    return code == MicroSign || code == FinalSigma ? code : UpperCaseOf(code);
}

std::string RegistryUpperCase(std::string_view name) {
    std::string upper;
    upper.reserve(name.size());
    for (std::size_t at = 0; at < name.size();) {
        Utf8Char read = ReadUtf8Char(name, at);
        if (read.valid)
            AppendUtf8(upper, RegistryUpperCaseOf(read.code));
        else
            upper += name[at];
        at += read.length;
    }
    return upper;
}

bool SameRegistryName(std::string_view a, std::string_view b) {
    // Most names compared are spelled alike or differ early, so folding waits for a mismatch.
    if (a == b)
        return true;
    std::size_t atA = 0;
    std::size_t atB = 0;
    while (atA < a.size() && atB < b.size()) {
        Utf8Char readA = ReadUtf8Char(a, atA);
        Utf8Char readB = ReadUtf8Char(b, atB);
        if (ComparedAs(readA) != ComparedAs(readB))
            return false;
        atA += readA.length;
        atB += readB.length;
    }
    return atA == a.size() && atB == b.size();
}
