#pragma once
// The text of the program's files (profiles, language files, srvt.ini) as bytes on disk.
//
// Reading: a file that begins with EF BB BF is UTF-8; one that begins with FF FE is UTF-16LE
// (Notepad's "Unicode"); one without a mark that is valid UTF-8 and holds a character beyond
// ASCII is UTF-8; anything else is Windows-1250, where every byte is a character. The text
// ends at the first NUL character (in Windows-1250 and UTF-8 a byte 0, in UTF-16LE a 0 unit).
// Line ends are left as they are for the line reader.
//
// Writing: Windows-1250 when every character has a form there, byte for byte what older
// versions wrote, unless those bytes would read back as UTF-8; else UTF-8 with its mark; a
// text with a lone surrogate as UTF-16LE with its mark, the one encoding that carries it back.
// So what is written reads back as the same text, up to a NUL character.
#include <optional>
#include <string>
#include <string_view>

enum class FileEncoding { Windows1250, Utf8, Utf8WithMark, Utf16Le };

// What becomes of bytes that are not valid in the file's encoding (a bad sequence in UTF-8,
// an odd last byte in UTF-16LE; a lone surrogate there is kept):
enum class InvalidBytes {
    // each such byte reads as U+FFFD (texts that are only shown);
    Replace,
    // the text ends before the line that holds the first of them (files whose lines are
    // applied, which stop at that line with an error).
    EndBeforeTheirLine,
};

struct FileText {
    std::string text; // UTF-8
    FileEncoding encoding;
    // The 1-based line of the first invalid byte, counting CR LF, CR and LF as line ends;
    // empty when every byte was valid.
    std::optional<int> firstBadLine;
};

FileText DecodeFileText(std::string_view bytes, InvalidBytes invalid);
std::string EncodeFileText(std::string_view utf8);
