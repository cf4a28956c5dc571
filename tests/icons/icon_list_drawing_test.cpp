// How a slot is drawn in IconsListBox: on the canvas the platform prepared, its picture,
// then its number and text beside it, blue while the slot is changed.
#include "platform/canvas.h"
#include "tests/icons/icons_fixture.h"

#include <vector>

namespace {

// Records each drawing call as a line of text instead of painting. Its text height is fixed at 13,
// so the expected positions do not depend on a font.
class RecordingCanvas : public TCanvas {
public:
    void FillRect(const TRect& rect) override { calls.push_back("fill " + Text(rect)); }
    int TextHeight(const std::string& /*text*/) override { return 13; }
    void TextOut(int x, int y, const std::string& text) override {
        // Reads the font colour at each TextOut, so the record shows the colour DrawItem had set
        // when it wrote.
        calls.push_back("text " + std::to_string(x) + "," + std::to_string(y) + " " + text +
                        " in " + std::to_string(Font().Color()));
    }
    void DrawIcon(int x, int y, const TIcon& icon, bool enabled) override {
        calls.push_back("icon " + std::to_string(x) + "," + std::to_string(y) + " " +
                        FakeIcons::SourceOf(icon) + (enabled ? "" : " disabled"));
    }
    static std::string Text(const TRect& r) {
        return std::to_string(r.Left) + "," + std::to_string(r.Top) + "-" +
               std::to_string(r.Right) + "," + std::to_string(r.Bottom);
    }
    std::vector<std::string> calls;
};

class IconListDrawingTest : public IconsTest {
protected:
    // Draws one item into the rect 200,34-400,68 on a fresh canvas whose font colour is the one
    // prepared for the state.
    std::vector<std::string> Draw(int index, TOwnerDrawState state, TColor preparedText) {
        RecordingCanvas canvas;
        canvas.Font().SetColor(preparedText);
        List().DrawItem(index, TRect{200, 34, 400, 68}, state, canvas);
        return canvas.calls;
    }
};

TEST_F(IconListDrawingTest, AnItemShowsItsPictureNumberAndText) {
    // The icon sits one pixel inside the rect at 201,35. The text y of 44 equals 34 + (34 - 13) /
    // 2 in integer division for this 34-high rect.
    EXPECT_EQ(Draw(0, 0, clWindowText),
              (std::vector<std::string>{"fill 200,34-400,68", "icon 201,35 shell32.dll,15",
                                        "text 236,44 0. Mój komputer in " +
                                            std::to_string(clWindowText)}));
    EXPECT_EQ(Draw(38, 0, clWindowText).back(),
              "text 236,44 38. Skrót in " + std::to_string(clWindowText));
}

TEST_F(IconListDrawingTest, AChangedSlotIsBlueAlsoWhenSelectedUntilTheNextRead) {
    RestoreDefault(2);
    const std::string blue = " in " + std::to_string(0xFF0000);
    // Restoring slot 2's default counts as a change, so its text is blue over the selection.
    // Unchanged slot 3 keeps the highlight colour.
    EXPECT_EQ(Draw(2, odSelected, clHighlightText).back(),
              "text 236,44 2. Otoczenie sieciowe" + blue);
    EXPECT_EQ(Draw(3, odSelected, clHighlightText).back(),
              "text 236,44 3. Kosz (pełny) in " + std::to_string(clHighlightText));
    // After Read the slot is no longer changed, so it draws in the prepared colour again.
    Read();
    EXPECT_EQ(Draw(2, 0, clWindowText).back(),
              "text 236,44 2. Otoczenie sieciowe in " + std::to_string(clWindowText));
}

TEST_F(IconListDrawingTest, TheListHoldsTheSlotsInOrder) {
    ASSERT_EQ(List().Count(), 39);
    EXPECT_EQ(List().Items()[1], "Moje dokumenty");
    EXPECT_EQ(List().Items()[25], "Start->Znajdź");
    EXPECT_EQ(List().ColumnWidth(), 200);
}

} // namespace
