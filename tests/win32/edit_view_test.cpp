/*
 * Checks TEdit models shown as native Edit windows. Typed characters pass OnKeyPress first and
 * then reach the model as user changes, so each marks Modified and raises OnChange; text set by
 * code is shown without marking Modified. It also checks that handlers may reject or change a key,
 * and that borders, the password character and the background colour follow the model. TypeInto
 * sends WM_CHAR straight to the window, so characters of any script are typed without a keyboard
 * layout.
 */
#include "platform/edit.h"
#include "tests/win32/view_test_fixture.h"

namespace {

constexpr std::string_view Layout = R"layout(
object Form: TForm
  ClientWidth = 300
  ClientHeight = 120
  object Plain: TEdit
    Bounds = (8 8 200 17)
    OnChange = PlainChange
    OnKeyPress = RecordKey
  end
  object Locking: TEdit
    Bounds = (8 30 200 21)
    OnKeyPress = RejectKey
  end
  object Upper: TEdit
    Bounds = (8 56 200 21)
    MaxLength = 3
    OnKeyPress = UpperKey
  end
  object Secret: TEdit
    Bounds = (8 82 200 21)
    PasswordChar = "*"
  end
end
)layout";

class EditViewTest : public Win32ViewTest {
protected:
    void SetUp() override { Build(Layout); }

    void TypeInto(std::string_view name, std::wstring_view keys) {
        HWND edit = Window(name);
        // A wParam of -1 removes any selection, so the typed characters insert rather than replace
        // selected text.
        SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(-1), -1);
        for (wchar_t key : keys)
            SendMessageW(edit, WM_CHAR, key, 1);
    }
    std::wstring TextOf(std::string_view name) {
        // Reads at most 63 characters; longer text is cut.
        wchar_t text[64] = {};
        GetWindowTextW(Window(name), text, 64);
        return text;
    }
};

TEST_F(EditViewTest, TypedKeysPassKeyPressAndReachTheModelAsTheUsers) {
    TypeInto("Plain", L"ał张");
    auto& edit = Get<TEdit>("Plain");
    EXPECT_EQ(edit.Text(), "ał张");
    EXPECT_TRUE(edit.Modified());
    EXPECT_EQ(handlers.Count("RecordKey:Plain:a"), 1);
    EXPECT_EQ(handlers.Count("RecordKey:Plain:ł"), 1);
    EXPECT_EQ(handlers.Count("RecordKey:Plain:张"), 1);
    // One OnChange for each of the three typed characters.
    EXPECT_EQ(handlers.Count("PlainChange:Plain"), 3);
}

TEST_F(EditViewTest, TextSetByCodeIsShownWithoutCountingAsTheUsers) {
    TypeInto("Plain", L"x");
    auto& edit = Get<TEdit>("Plain");
    edit.SetText("żółw");
    EXPECT_EQ(TextOf("Plain"), L"żółw");
    EXPECT_FALSE(edit.Modified());
    // The typed x raised OnChange once and SetText once more: code changes still raise OnChange,
    // but leave Modified false.
    EXPECT_EQ(handlers.Count("PlainChange:Plain"), 2);
}

TEST_F(EditViewTest, ARejectedKeyInsertsNothingAndTheReadOnlyEditRefusesTheRest) {
    TypeInto("Locking", L"ab");
    EXPECT_EQ(TextOf("Locking"), L"");
    EXPECT_EQ(Get<TEdit>("Locking").Text(), "");
    EXPECT_TRUE(GetWindowLongW(Window("Locking"), GWL_STYLE) & ES_READONLY);
    // b still passes OnKeyPress once, yet nothing is inserted, because the window is now
    // ES_READONLY.
    EXPECT_EQ(handlers.Count("RejectKey:Locking:b"), 1);
}

TEST_F(EditViewTest, TheWindowProcessesTheKeyAsTheHandlerChangedItUpToMaxLength) {
    TypeInto("Upper", L"пbcd");
    // UpperKey upper-cases each key. MaxLength 3 then drops the fourth key, d, leaving three
    // characters.
    EXPECT_EQ(TextOf("Upper"), L"ПBC");
    EXPECT_EQ(Get<TEdit>("Upper").Text(), "ПBC");
}

TEST_F(EditViewTest, BordersAndPasswordFollowTheModel) {
    // A 17-pixel edit gets the thin border instead of the 3D edge, and a whole line of text
    // fits in it.
    HWND plain = Window("Plain");
    // Plain is 17 pixels high, so it gets no client edge; Locking, at 21, has one.
    EXPECT_FALSE(GetWindowLongW(plain, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_TRUE(GetWindowLongW(Window("Locking"), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    RECT text;
    SendMessageW(plain, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    HDC dc = GetDC(plain);
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(plain, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(plain, dc);
    // The formatting rectangle must be at least one line of the edit's own font tall.
    EXPECT_GE(text.bottom - text.top, metrics.tmHeight);

    EXPECT_EQ(SendMessageW(Window("Secret"), EM_GETPASSWORDCHAR, 0, 0), L'*');
}

TEST_F(EditViewTest, TheBackgroundIsTheModelsColourAndFollowsIt) {
    auto& edit = Get<TEdit>("Secret");
    // A COLORREF keeps red in its low byte, so 13612943 = 0xCFB78F is RGB(0x8F, 0xB7, 0xCF), the
    // colour counted below.
    edit.SetColor(13612943);
    Pump();
    EXPECT_GT(CountPixels(Window("Secret"), RGB(0x8F, 0xB7, 0xCF)), 100);
}

} // namespace
