/*
 * Checks the page control model against a system tab control. There is one tab per sheet, and
 * caption changes reach the tab. A pick can come from the user or the model, and the user's pick
 * fires OnChange. A sheet and its controls get their windows only when first shown, taking on
 * every change made before. Sheets fill the display area the tab control itself reports, even when
 * the tab rows change. The helpers ask the tab control directly for its display area and a tab's
 * text, and imitate a user's pick.
 */
#include "platform/check_box.h"
#include "platform/page_control.h"
#include "tests/win32/view_test_fixture.h"

#include <string>

#include "platform/win32/windows_api.h"

namespace {

// ActivePage is Last, so First and its check box have no windows at the start. MultiLine lets tabs
// wrap into more rows when the control narrows. Corner is anchored to the bottom.
constexpr std::string_view Layout = R"layout(
object Form: TForm
  ClientWidth = 400
  ClientHeight = 200
  object Pages: TPageControl
    Bounds = (4 4 392 192)
    MultiLine = True
    HotTrack = True
    ActivePage = Last
    OnChange = PagesChange
    object First: TTabSheet
      Caption = "Menu Start"
      object Corner: TCheckBox
        Bounds = (8 100 100 17)
        Anchors = [akLeft, akBottom]
        Caption = "Na dole"
      end
    end
    object Second: TTabSheet
      Caption = "Ograniczenia 2"
    end
    object Last: TTabSheet
      Caption = "O programie"
    end
  end
end
)layout";

class PageControlViewTest : public Win32ViewTest {
protected:
    void SetUp() override { Build(Layout); }

    // The display area as the tab control computes it, in client pixels of the control.
    RECT WindowDisplayRect() {
        RECT r;
        GetClientRect(Window("Pages"), &r);
        // TCM_ADJUSTRECT with FALSE turns the control's client rectangle into the display area
        // inside it.
        SendMessageW(Window("Pages"), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
        return r;
    }
    std::wstring TabText(int index) {
        wchar_t text[64] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 64;
        SendMessageW(Window("Pages"), TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
        return text;
    }
    void UserPicksTab(int index) {
        HWND tabs = Window("Pages");
        // TCM_SETCURSEL sends no TCN_SELCHANGE, so the notice a user's click would raise is built
        // and sent to the parent here.
        SendMessageW(tabs, TCM_SETCURSEL, index, 0);
        NMHDR notice{tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)), TCN_SELCHANGE};
        SendMessageW(GetParent(tabs), WM_NOTIFY, notice.idFrom, reinterpret_cast<LPARAM>(&notice));
    }
};

TEST_F(PageControlViewTest, HasOneTabPerPageWithItsCaption) {
    HWND tabs = Window("Pages");
    EXPECT_EQ(ClassOf(tabs), WC_TABCONTROLW);
    EXPECT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(TabText(1), L"Ograniczenia 2");
    // Index 2 is Last, the page named as active in the layout.
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 2);

    // A caption change on the model has to reach the tab without rebuilding the control.
    Get<TTabSheet>("Second").SetCaption("Ograniczenia");
    EXPECT_EQ(TabText(1), L"Ograniczenia");
}

TEST_F(PageControlViewTest, PickingATabSwitchesTheModelsPage) {
    UserPicksTab(0);
    EXPECT_EQ(Get<TPageControl>("Pages").ActivePageIndex(), 0);
    // One pick has to fire OnChange exactly once.
    EXPECT_EQ(handlers.Count("PagesChange:Pages"), 1);
    EXPECT_TRUE(IsWindowVisible(Window("First")));
    EXPECT_FALSE(IsWindowVisible(Window("Last")));

    // A change made on the model moves the tab control's selection too.
    Get<TPageControl>("Pages").SetActivePageIndex(1);
    EXPECT_EQ(SendMessageW(Window("Pages"), TCM_GETCURSEL, 0, 0), 1);
}

// A page and its controls get their windows as it first shows, with all the model took while
// they had none; the windows stay when the page is left.
TEST_F(PageControlViewTest, APagesControlsGetTheirWindowsWhenItFirstShows) {
    auto& corner = Get<TCheckBox>("Corner");
    EXPECT_EQ(Window("First"), nullptr);
    EXPECT_EQ(Window("Corner"), nullptr);
    // Every change here lands while Corner has no window, so each must be applied when the window
    // is made.
    corner.SetChecked(true);
    corner.SetCaption("U góry");
    corner.SetEnabled(false);
    corner.SetTop(20);

    UserPicksTab(0);
    HWND box = Window("Corner");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(IsWindowVisible(box));
    EXPECT_FALSE(IsWindowEnabled(box));
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    wchar_t text[32] = {};
    GetWindowTextW(box, text, 32);
    EXPECT_EQ(std::wstring(text), L"U góry");
    RECT r;
    GetWindowRect(box, &r);
    // Mapping into First's client coordinates compares the window's top with the model's Top of
    // 20.
    MapWindowPoints(nullptr, Window("First"), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.top, 20);

    UserPicksTab(2);
    UserPicksTab(0);
    // Leaving the page and coming back keeps the same window: windows are made once, not on every
    // show.
    EXPECT_EQ(Window("Corner"), box);
}

TEST_F(PageControlViewTest, SheetsFillTheRealDisplayAreaAsTheTabRowsChange) {
    auto& pages = Get<TPageControl>("Pages");
    TRect shown = pages.DisplayRect();
    RECT real = WindowDisplayRect();
    // TRect takes the RECT's fields in the order left, top, right, bottom.
    EXPECT_EQ(shown, (TRect{real.left, real.top, real.right, real.bottom}));
    int cornerTop = Get<TCheckBox>("Corner").Top();

    // Narrow enough for one tab a row: more rows, a lower display area, and the anchored
    // box inside a sheet moves up by as much as the sheet lost.
    int rowsBefore = static_cast<int>(SendMessageW(Window("Pages"), TCM_GETROWCOUNT, 0, 0));
    // At 110 pixels the three tabs no longer share a row, so they wrap into more rows.
    pages.SetWidth(110);
    int rowsAfter = static_cast<int>(SendMessageW(Window("Pages"), TCM_GETROWCOUNT, 0, 0));
    ASSERT_GT(rowsAfter, rowsBefore);
    real = WindowDisplayRect();
    EXPECT_EQ(pages.DisplayRect(), (TRect{real.left, real.top, real.right, real.bottom}));
    // The sheet's height has to follow the new, smaller display area.
    EXPECT_EQ(Get<TTabSheet>("First").Height(), real.bottom - real.top);
    // Anchored to the bottom, Corner keeps its distance from the sheet's bottom. If the display
    // top moves from 24 to 66, the sheet loses 42 and a Top of 100 becomes 58.
    EXPECT_EQ(Get<TCheckBox>("Corner").Top(), cornerTop - (real.top - shown.Top));
}

} // namespace
