/*
 * Checks the form model shown as a top-level window. This covers its caption and client size in
 * both directions, a minimum size taken from the constraints, and a close box that asks OnClose.
 * It also covers anchored controls moving on resize, Tab order by position, Enter pressing the
 * default button, and focus returning on activation. PressKey posts key down and up and then
 * pumps, so keys pass through the queue and the loop as real keystrokes do. UnshownFormTest builds
 * without showing the form, to check that state set beforehand is applied when the windows are
 * made.
 */
#include "platform/button.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "tests/win32/view_test_fixture.h"

namespace {

constexpr std::string_view Layout = R"layout(
object Form: TForm
  Caption = "Hasło"
  ClientWidth = 300
  ClientHeight = 150
  Constraints.MinWidth = 250
  Constraints.MinHeight = 120
  OnResize = FormResize
  OnClose = KeepOpen
  object Right: TCheckBox
    Bounds = (200 8 90 17)
    Anchors = [akTop, akRight]
    Caption = "Prawy"
  end
  object Second: TEdit
    Bounds = (8 60 100 21)
    OnEnter = SecondEnter
  end
  object First: TEdit
    Bounds = (8 8 100 21)
    OnExit = FirstExit
  end
  object Other: TEdit
    Bounds = (120 8 70 21)
  end
  object Ok: TButton
    Bounds = (8 100 80 25)
    Caption = "OK"
    Default = True
    OnClick = OkClick
  end
end
)layout";

class FormViewTest : public Win32ViewTest {
protected:
    void SetUp() override { Build(Layout); }

    SIZE ClientSize() {
        RECT r;
        GetClientRect(FormWindow(), &r);
        return {r.right, r.bottom};
    }
    void PressKey(HWND window, WPARAM key) {
        PostMessageW(window, WM_KEYDOWN, key, 1);
        // 0xC0000001 is a repeat count of 1 with the previous-state and transition bits set, as in
        // a real key-up.
        PostMessageW(window, WM_KEYUP, key, 0xC0000001);
        Pump();
    }
};

TEST_F(FormViewTest, IsATopLevelWindowOfTheModelsCaptionAndClientSize) {
    wchar_t caption[32] = {};
    GetWindowTextW(FormWindow(), caption, 32);
    EXPECT_EQ(std::wstring(caption), L"Hasło");
    EXPECT_EQ(ClientSize().cx, 300);
    EXPECT_EQ(ClientSize().cy, 150);
    EXPECT_TRUE(IsWindowVisible(FormWindow()));
}

TEST_F(FormViewTest, ResizingTheWindowResizesTheModelAndMovesAnchoredControls) {
    RECT outer;
    GetWindowRect(FormWindow(), &outer);
    SetWindowPos(FormWindow(), nullptr, 0, 0, outer.right - outer.left + 100,
                 outer.bottom - outer.top + 40, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    // The outer size grew by 100 by 40, so the 300 by 150 client becomes 400 by 190, with a single
    // OnResize.
    EXPECT_EQ(form->ClientWidth(), 400);
    EXPECT_EQ(form->ClientHeight(), 190);
    EXPECT_EQ(handlers.Count("FormResize:Form"), 1);
    RECT box;
    GetWindowRect(Window("Right"), &box);
    MapWindowPoints(nullptr, FormWindow(), reinterpret_cast<POINT*>(&box), 2);
    // Right is anchored to the right edge at Left 200, so the 100 extra pixels move it to 300.
    EXPECT_EQ(box.left, 300);
}

TEST_F(FormViewTest, TheModelsClientSizeResizesTheWindow) {
    form->SetClientSize(320, 160);
    EXPECT_EQ(ClientSize().cx, 320);
    EXPECT_EQ(ClientSize().cy, 160);
}

TEST_F(FormViewTest, TheWindowIsNoSmallerThanTheModelsMinimumOuterSize) {
    MINMAXINFO limits{};
    SendMessageW(FormWindow(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    // The form's MinWidth and MinHeight, 250 and 120, come back as the minimum tracking size.
    EXPECT_EQ(limits.ptMinTrackSize.x, 250);
    EXPECT_EQ(limits.ptMinTrackSize.y, 120);
}

TEST_F(FormViewTest, TheCloseBoxAsksTheModelWhichMayKeepTheWindow) {
    SendMessageW(FormWindow(), WM_CLOSE, 0, 0);
    EXPECT_EQ(handlers.Count("KeepOpen:Form"), 1);
    // KeepOpen is asked once and keeps the form, so the window still exists and is shown.
    EXPECT_TRUE(IsWindow(FormWindow()));
    EXPECT_TRUE(IsWindowVisible(FormWindow()));
}

TEST_F(FormViewTest, TabRunsDownEachColumnAndTellsTheModel) {
    SetFocus(Window("First"));
    Pump();
    ASSERT_EQ(form->ActiveControl(), &Get<TEdit>("First"));
    // By (Left, Top): First (8, 8), Second (8, 60), Ok (8, 100), Other (120, 8), Right.
    PressKey(Window("First"), VK_TAB);
    // Order follows Left then Top, not the order in Layout, where Second comes before First.
    EXPECT_EQ(FocusedControl(), &Get<TEdit>("Second"));
    EXPECT_EQ(form->ActiveControl(), &Get<TEdit>("Second"));
    EXPECT_EQ(handlers.Count("FirstExit:First"), 1);
    EXPECT_EQ(handlers.Count("SecondEnter:Second"), 1);
    PressKey(Window("Second"), VK_TAB);
    PressKey(Window("Ok"), VK_TAB);
    // From Ok, at Left 8, Tab moves to the next column, Other at Left 120.
    EXPECT_EQ(FocusedControl(), &Get<TEdit>("Other"));
}

TEST_F(FormViewTest, TheModelMovesTheFocus) {
    Get<TEdit>("Other").SetFocus();
    EXPECT_EQ(GetFocus(), Window("Other"));
}

TEST_F(FormViewTest, EnterPressesTheDefaultButton) {
    SetFocus(Window("First"));
    Pump();
    PressKey(Window("First"), VK_RETURN);
    EXPECT_EQ(handlers.Count("OkClick:Ok"), 1);
    // Enter presses Ok once and is not typed into First.
    EXPECT_EQ(Get<TEdit>("First").Text(), "");
}

TEST_F(FormViewTest, TheFocusComesBackToTheActiveControlWithTheWindow) {
    SetFocus(Window("Other"));
    Pump();
    SetFocus(nullptr);
    // With no window focused, activation gives the focus back to the form's active control, Other.
    SendMessageW(FormWindow(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(GetFocus(), Window("Other"));
}

// A form has no windows before it first shows; what changed meanwhile is in them from the
// start, and the control it was told to focus has the focus.
using UnshownFormTest = Win32ViewTest;

TEST_F(UnshownFormTest, GetsItsWindowsWhenItFirstShowsInTheModelsState) {
    BuildUnshown(Layout);
    // Before the first show there are no windows, so both lookups give null.
    EXPECT_EQ(FormWindow(), nullptr);
    EXPECT_EQ(Window("Right"), nullptr);
    Get<TCheckBox>("Right").SetChecked(true);
    Get<TEdit>("First").SetText("abc");
    Get<TEdit>("Other").SetFocus();
    form->SetClientSize(400, 190);

    ShowForm();
    ASSERT_NE(FormWindow(), nullptr);
    EXPECT_TRUE(IsWindowVisible(FormWindow()));
    RECT client;
    GetClientRect(FormWindow(), &client);
    EXPECT_EQ(client.right, 400);
    EXPECT_EQ(client.bottom, 190);
    RECT box;
    GetWindowRect(Window("Right"), &box);
    MapWindowPoints(nullptr, FormWindow(), reinterpret_cast<POINT*>(&box), 2);
    // The client width of 400, set before showing, already moves the anchored Right to 300 when
    // its window is made.
    EXPECT_EQ(box.left, 300);
    EXPECT_EQ(SendMessageW(Window("Right"), BM_GETCHECK, 0, 0), BST_CHECKED);
    wchar_t text[8] = {};
    GetWindowTextW(Window("First"), text, 8);
    EXPECT_EQ(std::wstring(text), L"abc");
    // The SetFocus asked for while unshown takes effect once the windows exist.
    EXPECT_EQ(GetFocus(), Window("Other"));
}

} // namespace
