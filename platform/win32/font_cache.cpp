/*
 * Creates and keeps GDI fonts for a model font and a piece of text. Get reduces the text to a
 * script, maps the script to a character set, and looks up the name, height, style and set in
 * fonts_. On a miss it builds a LOGFONTW at the device DPI and stores the handle. The cache owns
 * every handle and deletes them all when it is destroyed.
 */
#include "platform/win32/font_cache.h"

#include "platform/text_script.h"
#include "platform/win32/wide_text.h"

#include <cwchar>

namespace {

// Maps the script detected in the text to the GDI character set whose code page holds its letters.
BYTE CharsetOf(TextScript script) {
    switch (script) {
    case TextScript::CentralEuropean:
        return EASTEUROPE_CHARSET;
    case TextScript::Western:
        return ANSI_CHARSET;
    case TextScript::Baltic:
        return BALTIC_CHARSET;
    case TextScript::Turkish:
        return TURKISH_CHARSET;
    case TextScript::Greek:
        return GREEK_CHARSET;
    case TextScript::Cyrillic:
        return RUSSIAN_CHARSET;
    case TextScript::Hebrew:
        return HEBREW_CHARSET;
    case TextScript::Arabic:
        return ARABIC_CHARSET;
    case TextScript::Thai:
        return THAI_CHARSET;
    case TextScript::Japanese:
        return SHIFTJIS_CHARSET;
    case TextScript::Korean:
        return HANGUL_CHARSET;
    case TextScript::Chinese:
        return GB2312_CHARSET;
    }
    // A value outside the listed cases gets the same set as Central European text.
    return EASTEUROPE_CHARSET;
}

} // namespace

// Handles returned by Get stay valid only as long as the cache lives.
FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        DeleteObject(font);
}

HFONT FontCache::Get(const TFont& font, std::string_view text) {
    // The set is part of the key, so one model font drawing Greek text and Polish text becomes two
    // HFONTs.
    Key key{font.Name(), font.Height(), font.Style(), CharsetOf(ScriptOfText(text))};
    auto found = fonts_.find(key);
    if (found != fonts_.end())
        return found->second;
    LOGFONTW description{};
    description.lfHeight = dpi_.ToDevice(font.Height());
    description.lfWeight = (font.Style() & fsBold) ? FW_BOLD : FW_NORMAL;
    description.lfItalic = (font.Style() & fsItalic) ? TRUE : FALSE;
    description.lfUnderline = (font.Style() & fsUnderline) ? TRUE : FALSE;
    description.lfCharSet = key.charset;
    description.lfOutPrecision = OUT_DEFAULT_PRECIS;
    description.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    description.lfQuality = DEFAULT_QUALITY;
    description.lfPitchAndFamily = DEFAULT_PITCH;
    std::wstring face = Wide(font.Name());
    // At most LF_FACESIZE - 1 characters are copied, and the last element stays zero from the
    // value-initialised LOGFONTW, so a longer name is cut off but still terminated.
    wcsncpy(description.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    HFONT created = CreateFontIndirectW(&description);
    fonts_.emplace(std::move(key), created);
    return created;
}
