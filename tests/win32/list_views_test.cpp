/*
 * Checks list box and combo box models against their system windows. Items, replacements, clearing
 * and selection made on the model show in the window. Selection changes and double clicks, sent as
 * the parent would get them, reach the model and its handlers. Owner-drawn items go through the
 * model's OnDrawItem with their state and colour. Sorted lists order items exactly as a system
 * LBS_SORT list box does, including a list filled while its page has no window.
 */
#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/page_control.h"
#include "platform/win32/collation.h"
#include "platform/win32/wide_text.h"
#include "tests/win32/view_test_fixture.h"

#include <string>
#include <vector>

namespace {

// Icons is owner-drawn with 34-pixel items and Columns -1, which the drawing test expects to show
// up as a multi-column list. LaterNames is on the page that is not active.
constexpr std::string_view Layout = R"layout(
object Form: TForm
  ClientWidth = 400
  ClientHeight = 200
  object Icons: TListBox
    Bounds = (8 8 380 100)
    Style = lbOwnerDrawFixed
    ItemHeight = 34
    Columns = -1
    Items = (
      "Mój komputer"
      "Kosz (pełny)"
      "Skrót"
    )
    OnDrawItem = DrawItem
    OnChange = IconsChange
    OnDblClick = IconsDblClick
  end
  object Names: TListBox
    Bounds = (8 112 180 80)
    Sorted = True
  end
  object Languages: TComboBox
    Bounds = (200 112 180 21)
    Style = csDropDownList
    Sorted = True
    OnChange = LanguagesChange
  end
  object Pages: TPageControl
    Bounds = (200 140 190 56)
    ActivePage = Now
    object Now: TTabSheet
      Caption = "Teraz"
    end
    object Later: TTabSheet
      Caption = "Potem"
      object LaterNames: TListBox
        Bounds = (4 4 100 20)
        Sorted = True
      end
    end
  end
end
)layout";

class ListViewsTest : public Win32ViewTest {
protected:
    void SetUp() override { Build(Layout); }

    // Takes the count and get-text messages as arguments, so one helper reads both list boxes
    // (LB_) and combo boxes (CB_). It reads each item by index, in window order.
    std::vector<std::wstring> ListTexts(HWND list, UINT count, UINT get) {
        std::vector<std::wstring> texts;
        int n = static_cast<int>(SendMessageW(list, count, 0, 0));
        for (int i = 0; i < n; ++i) {
            wchar_t text[128] = {};
            SendMessageW(list, get, i, reinterpret_cast<LPARAM>(text));
            texts.push_back(text);
        }
        return texts;
    }
    // Packs the control ID in the low word and the notification code in the high word, with the
    // control's handle as lParam. That is the WM_COMMAND form a real control sends its parent, so
    // the parent's own handling is what gets tested.
    void Notify(HWND control, int code) {
        SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                     reinterpret_cast<LPARAM>(control));
    }
};

// Polish words whose order differs between a byte order and the system's.
const std::vector<std::string> Words = {"Żółw",   "zebra", "Łódź", "lampa",  "Ćma",
                                        "czapla", "Ąb",    "ab",   "ósemka", "Oko"};

// Also a list on a page not shown yet, which is filled before it has a window.
TEST_F(ListViewsTest, ASortedModelListPutsItemsWhereTheSystemsSortedListWould) {
    // A system list box with LBS_SORT, never shown, gives the reference order. LBS_HASSTRINGS
    // keeps its texts so LB_GETTEXT can read them back.
    HWND sorted = CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | LBS_SORT | LBS_HASSTRINGS, 0, 0,
                                  10, 10, FormWindow(), nullptr, nullptr, nullptr);
    auto& names = Get<TListBox>("Names");
    auto& later = Get<TListBox>("LaterNames");
    // With no window yet, LaterNames takes its words only into the model.
    ASSERT_EQ(Window("LaterNames"), nullptr);
    for (const std::string& word : Words) {
        names.Add(word);
        later.Add(word);
        // Wide converts the UTF-8 word so the system list compares the same characters the models
        // hold.
        SendMessageW(sorted, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(word).c_str()));
    }
    // Showing page 1 creates LaterNames' window, which must then list the words in the system's
    // order.
    Get<TPageControl>("Pages").SetActivePageIndex(1);
    std::vector<std::wstring> expected = ListTexts(sorted, LB_GETCOUNT, LB_GETTEXT);
    EXPECT_EQ(ListTexts(Window("Names"), LB_GETCOUNT, LB_GETTEXT), expected);
    EXPECT_EQ(ListTexts(Window("LaterNames"), LB_GETCOUNT, LB_GETTEXT), expected);
    // The reference list belongs to the test, so the test destroys it itself.
    DestroyWindow(sorted);
}

TEST_F(ListViewsTest, TheWindowMirrorsTheModelsItemsAndSelection) {
    auto& list = Get<TListBox>("Icons");
    // SetItem replaces index 1 in place, so the count stays three until the Add.
    list.SetItem(1, "Kosz (pusty)");
    list.Add("Nowy");
    EXPECT_EQ(ListTexts(Window("Icons"), LB_GETCOUNT, LB_GETTEXT),
              (std::vector<std::wstring>{L"Mój komputer", L"Kosz (pusty)", L"Skrót", L"Nowy"}));
    list.SetItemIndex(2);
    EXPECT_EQ(SendMessageW(Window("Icons"), LB_GETCURSEL, 0, 0), 2);
    // Clear has to empty the window, not just the model.
    list.Clear();
    EXPECT_EQ(SendMessageW(Window("Icons"), LB_GETCOUNT, 0, 0), 0);
}

TEST_F(ListViewsTest, TheUsersSelectionAndDoubleClickReachTheModel) {
    HWND icons = Window("Icons");
    // LB_SETCURSEL sends no notification of its own, so Notify sends the LBN_SELCHANGE a user's
    // click would.
    SendMessageW(icons, LB_SETCURSEL, 1, 0);
    Notify(icons, LBN_SELCHANGE);
    EXPECT_EQ(Get<TListBox>("Icons").ItemIndex(), 1);
    EXPECT_EQ(handlers.Count("IconsChange:Icons"), 1);
    Notify(icons, LBN_DBLCLK);
    EXPECT_EQ(handlers.Count("IconsDblClick:Icons"), 1);
}

TEST_F(ListViewsTest, OwnerDrawnItemsAreDrawnByTheModelOnAPreparedCanvas) {
    HWND icons = Window("Icons");
    // Columns -1 in the layout has to become the system's multi-column style, and ItemHeight 34
    // the window's item height.
    EXPECT_TRUE(GetWindowLongW(icons, GWL_STYLE) & LBS_MULTICOLUMN);
    EXPECT_EQ(SendMessageW(icons, LB_GETITEMHEIGHT, 0, 0), 34);
    Get<TListBox>("Icons").SetItemIndex(1);
    // RDW_UPDATENOW paints at once, so the draw handler has recorded its calls before the checks
    // below.
    RedrawWindow(icons, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // The selected item on the highlight colour, the others on the list's colour.
    EXPECT_GE(handlers.Count("DrawItem:1:" + std::to_string(odSelected) + ":" +
                             std::to_string(clHighlight)),
              1);
    // The handler records index, state and colour. Item 0 is not selected, so its state is 0 and
    // it is drawn on the list's own colour.
    EXPECT_GE(handlers.Count("DrawItem:0:0:" + std::to_string(Get<TListBox>("Icons").Color())), 1);
}

TEST_F(ListViewsTest, TheColumnWidthComesFromTheModel) {
    auto& list = Get<TListBox>("Icons");
    // In a multi-column list each item rectangle is one column wide, so a width of 200 shows the
    // model's column width reached the window.
    list.SetColumnWidth(200);
    RECT item;
    SendMessageW(Window("Icons"), LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(item.right - item.left, 200);
}

TEST_F(ListViewsTest, AComboBoxMirrorsItsItemsAndTakesThePick) {
    auto& combo = Get<TComboBox>("Languages");
    combo.Add("Polski");
    combo.Add("English");
    HWND window = Window("Languages");
    // Polski was added first, but the sorted window lists English first.
    EXPECT_EQ(ListTexts(window, CB_GETCOUNT, CB_GETLBTEXT),
              (std::vector<std::wstring>{L"English", L"Polski"}));
    // CB_SETCURSEL does not notify either. Index 1 in the sorted window is Polski, so the model's
    // text must become Polski.
    SendMessageW(window, CB_SETCURSEL, 1, 0);
    Notify(window, CBN_SELCHANGE);
    EXPECT_EQ(combo.Text(), "Polski");
    EXPECT_EQ(handlers.Count("LanguagesChange:Languages"), 1);
    // This is the other direction: a pick on the model moves the window's selection.
    combo.SetItemIndex(0);
    EXPECT_EQ(SendMessageW(window, CB_GETCURSEL, 0, 0), 0);
}

} // namespace
