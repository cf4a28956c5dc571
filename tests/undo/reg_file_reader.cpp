/*
 * Imports a .reg file into a RegistryStore. The bytes are decoded from UTF-16LE after a byte-order
 * mark and split into CR LF lines, and the version 5.00 header is checked. Each key line then
 * opens, creating if needed, or deletes its key in the 64-bit view. Each value line is parsed by
 * Parser into an ExactValue, or into a dash for deletion, and set or deleted on the key last
 * opened. Any departure from the format throws std::runtime_error naming the line.
 */
#include "tests/undo/reg_file_reader.h"

#include "platform/registry_store.h"
#include "platform/utf.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// The size must be even and at least two, and the first two bytes must be FF FE. Each later pair
// becomes one unit, low byte first, and the mark itself is dropped: FF FE 41 00 gives u"A". Lone
// surrogates pass through as single units.
std::u16string Decode(const std::string& bytes) {
    if (bytes.size() < 2 || bytes.size() % 2 != 0 || bytes[0] != '\xFF' || bytes[1] != '\xFE')
        throw std::runtime_error("not UTF-16LE with a byte-order mark");
    std::u16string text;
    for (std::size_t i = 2; i < bytes.size(); i += 2)
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                      static_cast<unsigned char>(bytes[i + 1]) << 8);
    return text;
}

// Every line must end in CR LF, the last included. An empty text gives no lines, and u"a\r\n\r\n"
// gives {"a", ""}. The CR LF is not kept.
std::vector<std::u16string> Lines(const std::u16string& text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(u"\r\n", start);
        if (end == std::u16string::npos)
            throw std::runtime_error("the last line does not end in CR LF");
        std::u16string line = text.substr(start, end - start);
        // A CR or LF inside a line would otherwise be taken as part of a name or data.
        if (line.find_first_of(u"\r\n") != std::u16string::npos)
            throw std::runtime_error("a lone CR or LF in line " + std::to_string(lines.size() + 1));
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

// Consumes `rest` from the front. `lineNumber` serves only in error messages.
struct Parser {
    std::u16string_view rest;
    int lineNumber = 0;

    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error(what + " in line " + std::to_string(lineNumber));
    }
    // Removes the prefix only when all of it matches, so a failed Take leaves `rest` as it was.
    bool Take(std::u16string_view prefix) {
        if (rest.substr(0, prefix.size()) != prefix)
            return false;
        rest.remove_prefix(prefix.size());
        return true;
    }
    std::u16string Quoted() {
        if (!Take(u"\""))
            Fail("a quote expected");
        std::u16string text;
        while (!rest.empty()) {
            char16_t unit = rest.front();
            rest.remove_prefix(1);
            if (unit == u'"')
                return text;
            if (unit == u'\\') {
                if (rest.empty() || (rest.front() != u'\\' && rest.front() != u'"'))
                    Fail("an unknown escape");
                unit = rest.front();
                rest.remove_prefix(1);
            }
            text += unit;
        }
        Fail("an unterminated string");
    }
    unsigned HexDigit(char16_t unit) const {
        if (unit >= u'0' && unit <= u'9')
            return unit - u'0';
        if (unit >= u'a' && unit <= u'f')
            return unit - u'a' + 10;
        if (unit >= u'A' && unit <= u'F')
            return unit - u'A' + 10;
        Fail("a hex digit expected");
    }
    // Reads pairs of hex digits separated by commas, with no comma after the last pair: "1e,00"
    // gives bytes 1E 00. An empty `rest` gives no bytes, as after "hex:".
    std::string HexBytes() {
        std::string bytes;
        while (!rest.empty()) {
            if (rest.size() < 2)
                Fail("half a byte");
            bytes += static_cast<char>(HexDigit(rest[0]) << 4 | HexDigit(rest[1]));
            rest.remove_prefix(2);
            if (!rest.empty() && !Take(u","))
                Fail("a comma expected");
        }
        return bytes;
    }
    // Returns nullopt for "-", which stands for a deletion. Other data is read as a quoted text, a
    // dword or hex.
    std::optional<ExactValue> Data() {
        if (Take(u"-"))
            return std::nullopt;
        if (rest.substr(0, 1) == u"\"") {
            std::u16string text = Quoted();
            std::string bytes;
            for (char16_t unit : text) {
                // Each unit goes out low byte first, and a NUL terminator is appended. A quoted
                // text therefore always comes back with exactly one terminator, so texts without
                // one can only round-trip as hex(1).
                bytes += static_cast<char>(unit & 0xFF);
                bytes += static_cast<char>(unit >> 8);
            }
            return ExactValue{RegistryTypeCode::String, bytes + std::string(2, '\0')};
        }
        if (Take(u"dword:")) {
            // The digits are written most significant first and stored little-endian: "03ffffff"
            // gives FF FF FF 03.
            if (rest.size() != 8)
                Fail("a dword of eight digits expected");
            std::uint32_t number = 0;
            for (char16_t unit : rest)
                number = number << 4 | HexDigit(unit);
            rest = {};
            std::string bytes;
            for (int i = 0; i < 4; ++i)
                bytes += static_cast<char>(number >> (8 * i) & 0xFF);
            return ExactValue{RegistryTypeCode::DWord, bytes};
        }
        std::uint32_t type = RegistryTypeCode::Binary;
        if (Take(u"hex(")) {
            // The type is one to eight hex digits in either case: "hex(b):" gives type 0x0B. A
            // plain "hex:" means Binary.
            type = 0;
            std::size_t digits = 0;
            while (!rest.empty() && rest.front() != u')') {
                type = type << 4 | HexDigit(rest.front());
                rest.remove_prefix(1);
                ++digits;
            }
            if (digits == 0 || digits > 8 || !Take(u"):"))
                Fail("a type hex(N): expected");
        } else if (!Take(u"hex:")) {
            Fail("unknown data");
        }
        return ExactValue{type, HexBytes()};
    }
};

// Only the three roots written by the journals are known. Any other root throws.
RootKey RootOf(std::u16string_view name, int lineNumber) {
    if (name == u"HKEY_CURRENT_USER")
        return RootKey::CurrentUser;
    if (name == u"HKEY_CLASSES_ROOT")
        return RootKey::ClassesRoot;
    if (name == u"HKEY_LOCAL_MACHINE")
        return RootKey::LocalMachine;
    throw std::runtime_error("an unknown root in line " + std::to_string(lineNumber));
}

} // namespace

void ImportRegFile(const std::string& bytes, RegistryStore& store) {
    std::vector<std::u16string> lines = Lines(Decode(bytes));
    if (lines.empty() || lines[0] != u"Windows Registry Editor Version 5.00")
        throw std::runtime_error("no version 5.00 header");
    std::unique_ptr<RegistryKey> key;
    bool inKey = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        Parser parser{lines[i], static_cast<int>(i + 1)};
        std::u16string line = lines[i];
        if (line.empty())
            continue;
        if (line.front() == u'[') {
            if (line.back() != u']')
                parser.Fail("a key without its closing bracket");
            // "[-root\path]" deletes the key. The brackets, and the dash when present, are cut
            // from both ends.
            bool remove = line[1] == u'-';
            std::u16string name = line.substr(remove ? 2 : 1, line.size() - (remove ? 3 : 2));
            std::size_t slash = name.find(u'\\');
            if (slash == std::u16string::npos)
                parser.Fail("a root without a key");
            RootKey root = RootOf(std::u16string_view(name).substr(0, slash), parser.lineNumber);
            std::u16string path = name.substr(slash + 1);
            // The previous key is closed on every key line. After a deletion `inKey` is false, so
            // a value line following it throws.
            key.reset();
            inKey = !remove;
            if (remove)
                store.DeleteKeyIn(root, RegistryView::Bits64, Utf16ToUtf8(path));
            else if (!(key = store.OpenKeyIn(root, RegistryView::Bits64, Utf16ToUtf8(path), true)))
                parser.Fail("a key that cannot be created");
            continue;
        }
        if (!inKey)
            parser.Fail("a value outside a key");
        // Hex data goes on over the next lines, each of which starts with two spaces.
        while (line.back() == u'\\' && line.find(u"=hex") != std::u16string::npos) {
            if (++i == lines.size() || lines[i].substr(0, 2) != u"  ")
                parser.Fail("a continuation line expected");
            line.pop_back();
            line += lines[i].substr(2);
        }
        parser.rest = line;
        // "@" without quotes names the default value, whose name is empty. A value literally named
        // "@" arrives quoted.
        std::u16string name = parser.Take(u"@") ? std::u16string() : parser.Quoted();
        if (!parser.Take(u"="))
            parser.Fail("= expected");
        std::optional<ExactValue> value = parser.Data();
        // Catches anything left after a closing quote or a dash.
        if (!parser.rest.empty())
            parser.Fail("text after the data");
        if (!value)
            key->DeleteValue(Utf16ToUtf8(name));
        else if (!key->SetExact(Utf16ToUtf8(name), *value))
            parser.Fail("a value that cannot be set");
    }
}
