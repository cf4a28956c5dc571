/*
 * Decodes a file's bytes into UTF-8 text, choosing the encoding by its mark or its content, and
 * encodes text back into an encoding that reads back the same. Each decoder fills a TextBuilder,
 * which records where the first invalid byte fell; Finish turns that offset into a line number
 * and, in the ending mode, cuts the text back to the end of the previous line. Marks are checked
 * first, then whether the bytes before the first NUL are valid UTF-8 holding a non-ASCII
 * character, and Windows-1250 is the fallback.
 */
#include "platform/file_text.h"

#include "platform/text_codec.h"
#include "platform/utf.h"

namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view Utf16LeMark = "\xFF\xFE";

// The decoded text so far and where in it the first invalid byte was met.
class TextBuilder {
public:
    explicit TextBuilder(InvalidBytes invalid) : invalid_(invalid) {}

    std::string& Text() { return text_; }
    // False when the text ends here.
    bool AddInvalidByte() {
        // Only the first invalid byte's position is kept; later ones do not move it.
        if (!badAt_)
            badAt_ = text_.size();
        if (invalid_ == InvalidBytes::EndBeforeTheirLine)
            return false;
        AppendUtf8(text_, ReplacementCharacter);
        return true;
    }

    FileText Finish(FileEncoding encoding) && {
        if (!badAt_)
            return {std::move(text_), encoding, std::nullopt};
        std::string_view before = std::string_view(text_).substr(0, *badAt_);
        // Line ends are counted in the text before the bad byte: "a\r\nb" followed by a bad byte
        // has one end, so the line is 2.
        int line = 1 + LineEndsIn(before);
        if (invalid_ == InvalidBytes::EndBeforeTheirLine) {
            std::size_t lastEnd = before.find_last_of("\r\n");
            // The text is kept through the last CR or LF before the bad byte, so the bad line is
            // dropped whole; with neither, the text becomes empty.
            text_.resize(lastEnd == std::string_view::npos ? 0 : lastEnd + 1);
        }
        return {std::move(text_), encoding, line};
    }

private:
    static int LineEndsIn(std::string_view text) {
        int ends = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A CR directly followed by LF is not counted, so the pair counts once, as its LF.
            bool crBeforeLf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
            if ((text[i] == '\r' || text[i] == '\n') && !crBeforeLf)
                ++ends;
        }
        return ends;
    }

    InvalidBytes invalid_;
    std::string text_;
    std::optional<std::size_t> badAt_;
};

std::string_view BeforeFirstZeroByte(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

bool IsUtf8BeyondAscii(std::string_view bytes) {
    bool beyondAscii = false;
    for (std::size_t at = 0; at < bytes.size();) {
        // Surrogates encoded in UTF-8 count as invalid here, so bytes holding them fall through to
        // Windows-1250.
        Utf8Char read = ReadUtf8Char(bytes, at, Utf8Surrogates::Invalid);
        if (!read.valid)
            return false;
        // Pure ASCII gives false and falls through to Windows-1250, where ASCII bytes read the
        // same.
        beyondAscii = beyondAscii || read.length > 1;
        at += read.length;
    }
    return beyondAscii;
}

FileText DecodeUtf8(std::string_view bytes, FileEncoding encoding, InvalidBytes invalid) {
    TextBuilder builder(invalid);
    for (std::size_t at = 0; at < bytes.size();) {
        Utf8Char read = ReadUtf8Char(bytes, at, Utf8Surrogates::Invalid);
        if (read.valid && read.code == 0)
            break;
        if (read.valid)
            builder.Text() += bytes.substr(at, read.length);
        else if (!builder.AddInvalidByte())
            break;
        at += read.length;
    }
    return std::move(builder).Finish(encoding);
}

FileText DecodeUtf16Le(std::string_view bytes, InvalidBytes invalid) {
    std::u16string units;
    std::size_t at = 0;
    // Byte pairs are read low byte first; the loop stops at a 0 unit or when fewer than two bytes
    // remain.
    for (; at + 1 < bytes.size(); at += 2) {
        auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) |
                                          static_cast<unsigned char>(bytes[at + 1]) << 8);
        if (unit == 0)
            break;
        units += unit;
    }
    TextBuilder builder(invalid);
    builder.Text() = Utf16ToUtf8(units);
    // Only a single leftover byte is the odd last byte and is treated as invalid; a stop at a 0
    // unit leaves at + 1 below the size, so it does not count.
    if (at + 1 == bytes.size())
        builder.AddInvalidByte();
    return std::move(builder).Finish(FileEncoding::Utf16Le);
}

FileText DecodeWindows1250(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (char byte : BeforeFirstZeroByte(bytes))
        AppendUtf8(text, Cp1250Char(static_cast<unsigned char>(byte)));
    return {std::move(text), FileEncoding::Windows1250, std::nullopt};
}

std::optional<std::string> InWindows1250(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        Utf8Char read = ReadUtf8Char(utf8, at);
        std::optional<unsigned char> byte =
            read.valid ? Cp1250Byte(read.code) : std::optional<unsigned char>();
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
        at += read.length;
    }
    return bytes;
}

std::string InUtf16Le(std::string_view utf8) {
    std::string bytes(Utf16LeMark);
    for (char16_t unit : Utf8ToUtf16(utf8)) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

} // namespace

FileText DecodeFileText(std::string_view bytes, InvalidBytes invalid) {
    if (bytes.starts_with(Utf8Mark))
        return DecodeUtf8(bytes.substr(Utf8Mark.size()), FileEncoding::Utf8WithMark, invalid);
    if (bytes.starts_with(Utf16LeMark))
        return DecodeUtf16Le(bytes.substr(Utf16LeMark.size()), invalid);
    if (IsUtf8BeyondAscii(BeforeFirstZeroByte(bytes)))
        return DecodeUtf8(bytes, FileEncoding::Utf8, invalid);
    return DecodeWindows1250(bytes);
}

std::string EncodeFileText(std::string_view utf8) {
    // Only UTF-16LE can carry a lone surrogate, so it is checked before the other encodings.
    if (HasLoneSurrogate(utf8))
        return InUtf16Le(utf8);
    // Windows-1250 bytes that happen to read as UTF-8 ("Ă©" is é) would not come back.
    std::optional<std::string> bytes = InWindows1250(utf8);
    // Only the bytes before the first NUL are tested, as DecodeFileText looks only at those when
    // it chooses UTF-8.
    if (bytes && !IsUtf8BeyondAscii(BeforeFirstZeroByte(*bytes)))
        return *bytes;
    // Invalid bytes, which only a caller's mistake can put here, are written as U+FFFD.
    return std::string(Utf8Mark) + Utf16ToUtf8(Utf8ToUtf16(utf8));
}
