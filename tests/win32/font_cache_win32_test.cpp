// The fonts the program draws with, on the real GDI: the font chosen for a text in another
// script comes from a face with that script's character set and draws its letters, each its
// own; text without such letters keeps the Central European font.
#include "platform/font.h"
#include "platform/win32/font_cache.h"

#include "platform/win32/windows_api.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Draws text black on white on a small bitmap like the screen's.
class TextPicture {
public:
    TextPicture() {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, Size, Size);
        ReleaseDC(nullptr, screen);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~TextPicture() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    TextPicture(const TextPicture&) = delete;
    TextPicture& operator=(const TextPicture&) = delete;

    // The pixels of `text` drawn in `font`, row by row.
    std::vector<COLORREF> Of(HFONT font, const std::wstring& text) {
        RECT all{0, 0, Size, Size};
        FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        HGDIOBJ oldFont = SelectObject(dc_, font);
        SetTextColor(dc_, RGB(0, 0, 0));
        SetBkMode(dc_, TRANSPARENT);
        TextOutW(dc_, 0, 0, text.c_str(), static_cast<int>(text.size()));
        SelectObject(dc_, oldFont);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x)
                pixels.push_back(GetPixel(dc_, x, y));
        return pixels;
    }
    // The character set of the face the font mapper found for the font.
    int CharsetOf(HFONT font) {
        HGDIOBJ oldFont = SelectObject(dc_, font);
        int charset = GetTextCharset(dc_);
        SelectObject(dc_, oldFont);
        return charset;
    }

private:
    static constexpr int Size = 24;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

class FontCacheTest : public testing::Test {
protected:
    FontCache fonts{DpiScale::OfScreen()};
    TFont font; // MS Sans Serif, the program's face
    TextPicture picture;
};

TEST_F(FontCacheTest, TheFontForATextInAnotherScriptDrawsItsLetters) {
    struct Case {
        std::string text;
        int charset;
        std::wstring letter, otherLetter;
    };
    const Case cases[] = {
        {"Русский", RUSSIAN_CHARSET, L"Ж", L"Ш"},
        {"Ωμέγα", GREEK_CHARSET, L"Ω", L"Ψ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HFONT chosen = fonts.Get(font, c.text);
        EXPECT_EQ(picture.CharsetOf(chosen), c.charset);
        // A face without the letters draws each as the same bar.
        EXPECT_NE(picture.Of(chosen, c.letter), picture.Of(chosen, c.otherLetter));
    }
}

TEST_F(FontCacheTest, TextWithoutOtherLettersKeepsTheCentralEuropeanFont) {
    HFONT plain = fonts.Get(font, "");
    EXPECT_EQ(picture.CharsetOf(plain), EASTEUROPE_CHARSET);
    EXPECT_EQ(fonts.Get(font, "Start menu"), plain);
    EXPECT_EQ(fonts.Get(font, "Zabezpiecz SRVT hasłem"), plain);
    EXPECT_NE(picture.Of(plain, L"ł"), picture.Of(plain, L"ę"));
    // Another script is another font, made once.
    HFONT cyrillic = fonts.Get(font, "Русский");
    EXPECT_NE(cyrillic, plain);
    EXPECT_EQ(fonts.Get(font, "Меню"), cyrillic);
}

} // namespace
