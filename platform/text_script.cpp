/*
 * Guesses the script of a UTF-8 text for choosing a font. ScriptOfLetter maps one character: ASCII
 * to no script, anything Windows-1250 can encode to Central European, otherwise the listed block
 * that holds it. ScriptOfText keeps a count and a first position per script, merges Chinese into
 * Japanese when both occur, and picks the highest count, an earlier first letter breaking a tie.
 */
#include "platform/text_script.h"

#include "platform/text_codec.h"
#include "platform/utf.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace {

struct Range {
    char32_t first;
    char32_t last;
    TextScript script;
};

// Blocks of the scripts a Windows code page covers; the Latin letters that Windows-1250 has
// are Central European before any of these is asked.
constexpr Range ScriptRanges[] = {
    {0x00A0, 0x00FF, TextScript::Western},  {0x0100, 0x0101, TextScript::Baltic}, // Āā
    {0x0112, 0x0113, TextScript::Baltic},                                         // Ēē
    {0x0116, 0x0117, TextScript::Baltic},                                         // Ėė
    {0x011E, 0x011F, TextScript::Turkish},                                        // Ğğ
    {0x0122, 0x0123, TextScript::Baltic},                                         // Ģģ
    {0x012A, 0x012B, TextScript::Baltic},                                         // Īī
    {0x012E, 0x012F, TextScript::Baltic},                                         // Įį
    {0x0130, 0x0131, TextScript::Turkish},                                        // İı
    {0x0136, 0x0137, TextScript::Baltic},                                         // Ķķ
    {0x013B, 0x013C, TextScript::Baltic},                                         // Ļļ
    {0x0145, 0x0146, TextScript::Baltic},                                         // Ņņ
    {0x014C, 0x014D, TextScript::Baltic},                                         // Ōō
    {0x0152, 0x0153, TextScript::Western},                                        // Œœ
    {0x0156, 0x0157, TextScript::Baltic},                                         // Ŗŗ
    {0x016A, 0x016B, TextScript::Baltic},                                         // Ūū
    {0x0172, 0x0173, TextScript::Baltic},                                         // Ųų
    {0x0370, 0x03FF, TextScript::Greek},    {0x0400, 0x052F, TextScript::Cyrillic},
    {0x0590, 0x05FF, TextScript::Hebrew},   {0x0600, 0x06FF, TextScript::Arabic},
    {0x0750, 0x077F, TextScript::Arabic},   {0x0E00, 0x0E7F, TextScript::Thai},
    {0x1100, 0x11FF, TextScript::Korean},   {0x1F00, 0x1FFF, TextScript::Greek},
    {0x3040, 0x30FF, TextScript::Japanese}, {0x3130, 0x318F, TextScript::Korean},
    {0x31F0, 0x31FF, TextScript::Japanese}, {0x3400, 0x4DBF, TextScript::Chinese},
    {0x4E00, 0x9FFF, TextScript::Chinese},  {0xAC00, 0xD7AF, TextScript::Korean},
    {0xF900, 0xFAFF, TextScript::Chinese},  {0xFF66, 0xFF9F, TextScript::Japanese},
};

std::optional<TextScript> ScriptOfLetter(char32_t code) {
    if (code < 0x80)
        return std::nullopt;
    if (Cp1250Byte(code))
        return TextScript::CentralEuropean;
    // A linear search; no two ranges overlap, so the first match is the only one.
    for (const Range& range : ScriptRanges)
        if (code >= range.first && code <= range.last)
            return range.script;
    return std::nullopt;
}

struct Tally {
    std::size_t letters = 0;
    std::size_t first = 0; // the position of the first letter
};

constexpr std::size_t IndexOf(TextScript script) {
    return static_cast<std::size_t>(script);
}

} // namespace

TextScript ScriptOfText(std::string_view utf8) {
    // One tally per script, indexed by enumerator value; Chinese is the last enumerator, so the
    // array covers all twelve scripts.
    std::array<Tally, IndexOf(TextScript::Chinese) + 1> tallies{};
    std::size_t position = 0;
    // position counts characters, not bytes, an invalid byte counting as one, so first values
    // compare in reading order.
    for (std::size_t at = 0; at < utf8.size(); ++position) {
        Utf8Char c = ReadUtf8Char(utf8, at);
        at += c.length;
        auto script = c.valid ? ScriptOfLetter(c.code) : std::nullopt;
        if (!script)
            continue;
        Tally& tally = tallies[IndexOf(*script)];
        if (tally.letters++ == 0)
            tally.first = position;
    }
    // Japanese writes with Chinese characters and kana; Chinese never with kana.
    Tally& japanese = tallies[IndexOf(TextScript::Japanese)];
    Tally& chinese = tallies[IndexOf(TextScript::Chinese)];
    if (japanese.letters > 0 && chinese.letters > 0) {
        // Example: "漢字かな" has 2 Chinese letters from position 0 and 2 kana from position 2, giving
        // Japanese 4 letters from position 0.
        japanese = {japanese.letters + chinese.letters, std::min(japanese.first, chinese.first)};
        chinese = {};
    }
    // Starting from Central European makes it the answer when nothing counted, as every tally is
    // then 0 and none can beat it.
    std::size_t best = IndexOf(TextScript::CentralEuropean);
    for (std::size_t i = 0; i < tallies.size(); ++i) {
        const Tally& tally = tallies[i];
        const Tally& leader = tallies[best];
        // A later script wins only with more letters, or as many with an earlier first letter; two
        // scripts with letters never share a first position, so the result does not depend on enum
        // order. Example: 2 Greek letters from position 0 beat 2 Cyrillic from position 3.
        if (tally.letters > leader.letters ||
            (tally.letters > 0 && tally.letters == leader.letters && tally.first < leader.first))
            best = i;
    }
    return static_cast<TextScript>(best);
}
