// Closing the window with unapplied changes asks whether to apply them first.
#include "settings/change_tracker.h"
#include "tests/support/main_window_fixture.h"

namespace {

// Each test starts with the window open, one pending change recorded and the apply button
// refreshed, which is the state in which closing has something to ask about.
class CloseQuestionTest : public MainWindowTest {
protected:
    void SetUp() override {
        OpenWindow();
        // Boxes shown while opening are dropped, so the checks below count only the boxes that
        // closing shows.
        platform.messageBoxes.shown.clear();
        // A pending change of the kind every handler records.
        form->Changes().AddChanges(1);
        // Adding a change does not enable the button by itself; this refresh does, and
        // CancelKeepsTheWindowAndItsChanges expects the button still enabled afterwards.
        form->Changes().UpdateZastosujButton();
    }
    // Closed means the application terminated, not merely that the form was hidden.
    bool Closed() const { return app->Terminated(); }
};

TEST_F(CloseQuestionTest, WithoutChangesTheWindowClosesWithoutAQuestion) {
    // A change count of zero is enough for closing to skip the question.
    form->Changes().SetChangeCount(0);
    Click("CloseButton");
    EXPECT_TRUE(platform.messageBoxes.shown.empty());
    EXPECT_TRUE(Closed());
}

TEST_F(CloseQuestionTest, TheQuestionUsesTheMessageTexts) {
    // Answering Cancel keeps the window open, so only the question's text, caption and flags are
    // checked here.
    platform.messageBoxes.answers = {mb::IdCancel};
    form->Close();
    ASSERT_EQ(platform.messageBoxes.shown.size(), 1u);
    const ShownBox& box = platform.messageBoxes.shown[0];
    EXPECT_EQ(box.text, "Czy chcesz zapisać zmiany przed zamknięciem ?");
    EXPECT_EQ(box.caption, "Nie zapisano zmian");
    EXPECT_EQ(box.flags, 0x23u);
}

TEST_F(CloseQuestionTest, CancelKeepsTheWindowAndItsChanges) {
    platform.messageBoxes.answers = {mb::IdCancel};
    Click("CloseButton");
    EXPECT_FALSE(Closed());
    EXPECT_EQ(platform.windows.quitCount, 0);
    EXPECT_EQ(form->Changes().ChangeCount(), 1);
    EXPECT_TRUE(Get<TControl>("ZastosujButton").Enabled());
}

TEST_F(CloseQuestionTest, NoClosesWithoutTouchingTheRegistry) {
    auto before = platform.registry.Snapshot();
    platform.messageBoxes.answers = {mb::IdNo};
    form->Close();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(platform.registry.Snapshot(), before);
    EXPECT_TRUE(platform.shell.notifications.empty());
}

// After Yes the count is back to zero and the apply button is disabled, which is the state the
// read at the end of applying leaves.
TEST_F(CloseQuestionTest, YesAppliesWithItsFinalReadAndCloses) {
    platform.messageBoxes.answers = {mb::IdYes};
    form->Close();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(form->Changes().ChangeCount(), 0);
    EXPECT_FALSE(Get<TControl>("ZastosujButton").Enabled());
}

} // namespace
