/*
 * Checks that a label model sizes itself to its caption and that its window follows that size.
 * With AutoSize off, the label keeps its designed bounds. A label on a page not yet shown fits its
 * caption with no window, and the window made later takes that size. A press and release of the
 * left button on the label reaches its OnClick handler. SetUp builds the layout through the shared
 * fixture, Get looks up a model by name, and Window returns its window or null.
 */
#include "platform/label.h"
#include "platform/page_control.h"
#include "tests/win32/view_test_fixture.h"

namespace {

// Fitted and Waiting start at 10 by 10, so any other size must come from fitting the caption.
// Waiting sits on Later while Now is the active page, so at first it has no window.
constexpr std::string_view Layout = R"layout(
object Form: TForm
  ClientWidth = 300
  ClientHeight = 200
  object Fitted: TLabel
    Bounds = (8 8 10 10)
    Caption = "Wybierz język:"
  end
  object Fixed: TLabel
    Bounds = (8 40 200 47)
    AutoSize = False
    WordWrap = True
    Caption = "Stały"
  end
  object Link: TLabel
    Bounds = (8 90 100 13)
    Caption = "https://sorvanto.example/"
    OnClick = LinkClick
  end
  object Pages: TPageControl
    Bounds = (4 110 292 86)
    ActivePage = Now
    object Now: TTabSheet
      Caption = "Teraz"
    end
    object Later: TTabSheet
      Caption = "Potem"
      object Waiting: TLabel
        Bounds = (8 8 10 10)
        Caption = "Czeka"
      end
    end
  end
end
)layout";

class LabelViewTest : public Win32ViewTest {
protected:
    void SetUp() override { Build(Layout); }
};

TEST_F(LabelViewTest, AnAutoSizedLabelTakesTheSizeOfItsCaption) {
    auto& label = Get<TLabel>("Fitted");
    int width = label.Width();
    // A width over 40 shows the 10-pixel starting width was replaced by one measured from the
    // caption.
    EXPECT_GT(width, 40);
    // One line of the 8-point font.
    EXPECT_GT(label.Height(), 10);
    EXPECT_LT(label.Height(), 17);
    // A longer caption on the same line has to widen the label.
    label.SetCaption("Wybierz język programu:");
    EXPECT_GT(label.Width(), width);
    RECT r;
    GetClientRect(Window("Fitted"), &r);
    // The window's client width has to match the model's width, so a resize reaches the window as
    // well.
    EXPECT_EQ(r.right, label.Width());

    auto& fixed = Get<TLabel>("Fixed");
    // With AutoSize False a new caption leaves the designed 200 by 47 in place.
    fixed.SetCaption("Dłuższy tekst");
    EXPECT_EQ(fixed.Width(), 200);
    EXPECT_EQ(fixed.Height(), 47);
}

// A label on a page not shown yet has no window but fits its caption all the same, to the
// size the window then takes.
TEST_F(LabelViewTest, ALabelFitsItsCaptionBeforeItHasAWindow) {
    auto& waiting = Get<TLabel>("Waiting");
    auto& shown = Get<TLabel>("Fitted");
    ASSERT_EQ(Window("Waiting"), nullptr);
    // An empty caption and a single letter are tried as well as a whole phrase, so the match holds
    // at the smallest captions too.
    for (const char* caption : {"Wybierz język programu:", "", "Ą"}) {
        SCOPED_TRACE(caption);
        waiting.SetCaption(caption);
        shown.SetCaption(caption);
        EXPECT_EQ(waiting.Width(), shown.Width());
        EXPECT_EQ(waiting.Height(), shown.Height());
    }
    // Index 1 is Later, so showing it creates Waiting's window from the size the model already
    // holds.
    Get<TPageControl>("Pages").SetActivePageIndex(1);
    RECT r;
    GetClientRect(Window("Waiting"), &r);
    EXPECT_EQ(r.right, waiting.Width());
    EXPECT_EQ(r.bottom, waiting.Height());
}

TEST_F(LabelViewTest, AClickReleasedOnTheLabelClicksIt) {
    HWND link = Window("Link");
    // Both messages hit (3, 3) inside the label, so the button is released where it went down.
    SendMessageW(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageW(link, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    // The pair of messages has to count as one click, not one per message.
    EXPECT_EQ(handlers.Count("LinkClick:Link"), 1);
}

} // namespace
