// Apply under its journal: the journal is written before the first change, and one that
// cannot be written stops Apply with the error shown and the registry untouched.
#include "settings/change_tracker.h"
#include "tests/undo/exact_snapshot.h"
#include "tests/undo/journal_fixture.h"

#include <gtest/gtest.h>

namespace {

// The text the error box must show when the journal file cannot be created in the undo folder.
const std::string Expected =
    "Cannot create file C:\\Users\\Ola\\AppData\\Local\\Sorvanto\\Undo\\2026-12-11 14-05-33 "
    "Apply.reg.";

class ApplyJournalTest : public JournalTest {
protected:
    // The box is clicked and the edit typed into before the snapshot, so the snapshot holds the
    // registry as it was with these changes still pending.
    void SetUp() override {
        OpenWindow();
        Click("BoxNoRun");
        Type("RegisteredOwnerEdit", "Jan");
        before = TakeExactSnapshot(platform.registry);
    }
    void RefuseJournals() { platform.files.RefuseCreatingUnder(Folder()); }
    // Checks that a failed Apply left the registry, the shell notifications, the box's Tag and the
    // pending change count as SetUp left them.
    void ExpectNothingWritten() {
        EXPECT_EQ(Differences(before, TakeExactSnapshot(platform.registry)),
                  std::vector<std::string>());
        EXPECT_TRUE(platform.shell.notifications.empty());
        EXPECT_EQ(Get<TControl>("BoxNoRun").Tag(), 1);
        EXPECT_EQ(form->Changes().ChangeCount(), 4);
    }

    ExactSnapshot before;
};

TEST_F(ApplyJournalTest, WritesItsJournalAndThenTheChanges) {
    PressApply();
    // The journal's file name comes from the platform's clock and the operation's name.
    EXPECT_EQ(Journals(), std::vector<std::string>{Folder() + "\\2026-12-11 14-05-33 Apply.reg"});
    EXPECT_EQ(platform.registry.Get(
                  RootKey::CurrentUser,
                  "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer", "NoRun"),
              RegistryValue::DWord(1));
    EXPECT_EQ(form->Changes().ChangeCount(), 0);
}

// Only the first Apply has anything to write, so only it writes a journal and neither shows a
// message box.
TEST_F(ApplyJournalTest, AnApplyThatChangesNothingWritesNoJournal) {
    PressApply();
    ASSERT_EQ(Journals().size(), 1u);
    // The keys are there now and nothing is marked: another Apply would change nothing.
    PressApply();
    EXPECT_EQ(Journals().size(), 1u);
    EXPECT_EQ(platform.messageBoxes.shown.size(), 0u);
}

// The button staying enabled lets the user try Apply again once the folder can be written.
TEST_F(ApplyJournalTest, AJournalThatCannotBeWrittenStopsApplyBeforeItsFirstWrite) {
    RefuseJournals();
    PressApply();
    ASSERT_EQ(platform.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(platform.messageBoxes.shown[0].text, Expected);
    EXPECT_EQ(platform.messageBoxes.shown[0].caption, app->Title());
    ExpectNothingWritten();
    EXPECT_TRUE(Get<TControl>("ZastosujButton").Enabled());
}

// Yes makes Close apply the pending changes. The first box is that question and the second is the
// journal error. The catch routes the error to the application's handler, as the event loop would.
TEST_F(ApplyJournalTest, YesAtTheCloseQuestionKeepsTheWindowOpenWhenTheJournalFails) {
    RefuseJournals();
    platform.messageBoxes.answers = {mb::IdYes};
    try {
        form->Close();
    } catch (const std::exception& e) {
        app->HandleException(e);
    }
    EXPECT_FALSE(app->Terminated());
    EXPECT_TRUE(form->Visible());
    ASSERT_EQ(platform.messageBoxes.shown.size(), 2u);
    EXPECT_EQ(platform.messageBoxes.shown[1].text, Expected);
    ExpectNothingWritten();
}

} // namespace
