// A window's font follows the text it shows: a control whose text turns to another script
// (a language chosen, a registry string read) gets the font that draws its letters.
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/edit.h"
#include "platform/page_control.h"
#include "tests/win32/view_test_fixture.h"

#include <functional>
#include <string>

namespace {

constexpr std::string_view Layout = R"layout(
object Form: TForm
  ClientWidth = 400
  ClientHeight = 200
  object Box: TCheckBox
    Bounds = (8 8 200 17)
    Caption = "Ukryj funkcję 'Uruchom'"
  end
  object Tip: TEdit
    Bounds = (8 32 200 17)
  end
  object Languages: TComboBox
    Bounds = (8 56 180 21)
    Style = csDropDownList
  end
  object Pages: TPageControl
    Bounds = (200 8 190 120)
    object First: TTabSheet
      Caption = "Teraz"
    end
    object Second: TTabSheet
      Caption = "Potem"
    end
  end
end
)layout";

// The character set of the font a window was given.
int CharsetOf(HWND window) {
    // A control left on the system font answers null, so this gives -1 instead of a charset.
    auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW description{};
    if (!font || !GetObjectW(font, sizeof description, &description))
        return -1;
    return description.lfCharSet;
}

class TextFontViewTest : public Win32ViewTest {
protected:
    void SetUp() override { Build(Layout); }
};

// Each window goes through Cyrillic, then Greek, then Latin with Polish letters again. Coming back
// shows the font also switches back, not only away from the first script.
TEST_F(TextFontViewTest, AWindowGetsTheFontForTheScriptOfItsNewText) {
    struct Case {
        const char* window;
        std::function<void(const std::string&)> show;
    };
    // The combo box's font is checked after its item list changes; the page control's after a tab
    // caption changes.
    const Case cases[] = {
        {"Box", [&](const std::string& text) { Get<TCheckBox>("Box").SetCaption(text); }},
        {"Tip", [&](const std::string& text) { Get<TEdit>("Tip").SetText(text); }},
        {"Languages",
         [&](const std::string& text) {
             Get<TComboBox>("Languages").Clear();
             Get<TComboBox>("Languages").Add("English");
             Get<TComboBox>("Languages").Add(text);
         }},
        {"Pages", [&](const std::string& text) { Get<TTabSheet>("Second").SetCaption(text); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        HWND window = Window(c.window);
        // Every window starts with the east-European charset before any text is shown.
        EXPECT_EQ(CharsetOf(window), EASTEUROPE_CHARSET);
        c.show("Русский");
        EXPECT_EQ(CharsetOf(window), RUSSIAN_CHARSET);
        c.show("Ωμέγα");
        EXPECT_EQ(CharsetOf(window), GREEK_CHARSET);
        c.show("Polski, zażółć");
        EXPECT_EQ(CharsetOf(window), EASTEUROPE_CHARSET);
    }
}

} // namespace
