#pragma once
// One GDI font per (name, height, style, character set), created at the screen's DPI. The
// character set is the one of the script the drawn text is in: a bitmap face holds one code
// page's letters, and the set makes the font mapper pick a face that has them (Central
// European for text without other letters, so Polish letters never show as bars).
#include "platform/font.h"
#include "platform/win32/dpi_scale.h"

#include "platform/win32/windows_api.h"

#include <compare>
#include <map>
#include <string>
#include <string_view>

class FontCache {
public:
    explicit FontCache(DpiScale dpi) : dpi_(dpi) {}
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // The font that draws `text` (UTF-8) as its letters.
    HFONT Get(const TFont& font, std::string_view text);

private:
    struct Key {
        std::string name;
        int height;
        TFontStyles style;
        BYTE charset;
        auto operator<=>(const Key&) const = default;
    };

    DpiScale dpi_;
    std::map<Key, HFONT> fonts_;
};
