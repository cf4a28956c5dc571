/*
 * Builds the .reg text block by block in CR LF lines, then converts it to UTF-16 behind a
 * byte-order mark.
 */
#include "undo/reg_file.h"

#include "platform/utf.h"

namespace {

void AppendLine(std::string& text, const std::string& line) {
    text += line;
    text += "\r\n";
}

} // namespace

std::string RegFileContent(const std::vector<RegKeyBlock>& blocks) {
    std::string text;
    AppendLine(text, "Windows Registry Editor Version 5.00");
    AppendLine(text, "");
    for (const RegKeyBlock& block : blocks) {
        // "[-" marks a removal; each block ends with a blank line.
        AppendLine(text, (block.remove ? "[-" : "[") + block.key + "]");
        for (const RegValueLine& value : block.values)
            AppendLine(text, RegValueText(value));
        AppendLine(text, "");
    }
    std::u16string units = u"\xFEFF" + Utf8ToUtf16(text);
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (char16_t unit : units) {
        // Low byte first gives little-endian; for example, the mark 0xFEFF becomes bytes FF FE.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}
