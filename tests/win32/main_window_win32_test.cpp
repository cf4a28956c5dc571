// The real main window, in-process: its client size, its tabs, the bottom row and the kind
// of window each setting gets.
#include "tests/support/fake_platform.h"

#include "i18n/message_texts.h"
#include "mainwindow/form1.h"
#include "platform/application.h"
#include "platform/page_control.h"
#include "platform/win32/control_window.h"
#include "platform/win32/window_system.h"

#include "platform/win32/windows_api.h"
#include <gtest/gtest.h>

#include <string>

namespace {

// Builds the real TForm1 over a FakePlatform whose window system is replaced by the real Win32
// one. The windows are real while the other services stay fakes. Members initialise in declaration
// order, so fakes and windows exist before app is built from them.
class MainWindowWin32Test : public testing::Test {
protected:
    void SetUp() override {
        form = app.CreateForm<TForm1>(texts);
        form->Show();
        // Three rounds of message handling, 10 ms apart, let messages posted while the form shows,
        // and any they cause, be handled before the tests look at windows.
        for (int round = 0; round < 3; ++round) {
            windows.ProcessMessages(app);
            Sleep(10);
        }
    }
    HWND Window(const char* name) const { return WindowOf(FindAs<TControl>(*form, name)); }
    // A control's window rectangle in the client coordinates of the main window.
    RECT PlaceOf(const char* name) const {
        RECT r;
        GetWindowRect(Window(name), &r);
        // The two POINTs are the rectangle's corners, mapped together from screen coordinates to
        // the main window's client coordinates.
        MapWindowPoints(nullptr, WindowOf(*form), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }

    // The hint panel is 59 high unless the longest hint needs more room.
    int HintPanelGrowth() const { return FindAs<TControl>(*form, "Panel2").Height() - 59; }

    FakePlatform fakes;
    Win32WindowSystem windows{GetModuleHandleW(nullptr)};
    // Replace swaps in only the window system; every other service stays a fake.
    TApplication app{fakes.Replace(windows).Services()};
    MessageTexts texts;
    TForm1* form = nullptr;
};

TEST_F(MainWindowWin32Test, TheClientAreaIs612By393AndWhatTheHintPanelGrows) {
    RECT client;
    GetClientRect(WindowOf(*form), &client);
    EXPECT_EQ(client.right - client.left, 612);
    // If Panel2 were 71 high, the growth is 12 and the client height expected is 405.
    EXPECT_EQ(client.bottom - client.top, 393 + HintPanelGrowth());
}

TEST_F(MainWindowWin32Test, TenTabsOpenOnTheAboutTab) {
    HWND tabs = Window("PageControl1");
    // The assert stops the test before indexes 8 and 9 are read from a control with fewer tabs.
    ASSERT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), 10);
    // Index 9 is the last of the ten tabs.
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 9);
    wchar_t text[64] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 64;
    SendMessageW(tabs, TCM_GETITEMW, 8, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(std::wstring(text), L"Dodaj / Usuń");
    // The same item is reused; each call writes the new tab's text into the same buffer.
    SendMessageW(tabs, TCM_GETITEMW, 9, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(std::wstring(text), L"O programie");
    // Only the active page's sheet is visible, and MenuStart is another page.
    EXPECT_TRUE(IsWindowVisible(Window("OProgramie")));
    EXPECT_FALSE(IsWindowVisible(Window("MenuStart")));
}

TEST_F(MainWindowWin32Test, TheBottomRowStandsWhereTheWindowPutsIt) {
    struct Place {
        const char* name;
        int left, top;
    } const row[] = {{"CloseButton", 528, 365},       {"OdczytajButton", 448, 365},
                     {"ZastosujButton", 368, 365},    {"SaveProfileButton", 276, 365},
                     {"OpenProfileButton", 196, 365}, {"Label15", 4, 364}};
    for (const auto& [name, left, top] : row) {
        RECT r = PlaceOf(name);
        EXPECT_EQ(r.left, left) << name;
        // The row's expected top moves down by as much as the hint panel grows.
        EXPECT_EQ(r.top, top + HintPanelGrowth()) << name;
    }
    RECT close = PlaceOf("CloseButton");
    EXPECT_EQ(close.right - close.left, 80);
    EXPECT_EQ(close.bottom - close.top, 24);
    EXPECT_FALSE(IsWindowVisible(Window("SaveStrings")));
    // The apply button starts disabled; the profile test enables it only once changes are marked.
    EXPECT_FALSE(IsWindowEnabled(Window("ZastosujButton")));
}

TEST_F(MainWindowWin32Test, ASettingCheckBoxIsARealCheckBox) {
    // Its page shows first: a page's controls get their windows then.
    FindAs<TPageControl>(*form, "PageControl1")
        .SetActivePage(&FindAs<TTabSheet>(*form, "MenuStart"));
    HWND box = Window("BoxNoRun");
    wchar_t cls[32] = {};
    GetClassNameW(box, cls, 32);
    // The comparison ignores case, since only the class name matters and not its spelling.
    EXPECT_EQ(_wcsicmp(cls, L"Button"), 0);
    // BS_TYPEMASK keeps only the button type bits. The type must be plain BS_CHECKBOX, not
    // BS_AUTOCHECKBOX, which the system toggles on its own.
    EXPECT_EQ(GetWindowLongW(box, GWL_STYLE) & BS_TYPEMASK, BS_CHECKBOX);
    wchar_t caption[64] = {};
    GetWindowTextW(box, caption, 64);
    EXPECT_EQ(std::wstring(caption), L"Ukryj funkcję 'Uruchom'");
}

} // namespace
