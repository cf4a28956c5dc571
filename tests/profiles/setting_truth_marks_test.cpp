// The marks of what the running Windows and the machine's policies make of a setting stay on
// its caption through everything the window does to captions, and the hint panel and the
// About tab tell the same truth in the window's language.
#include "i18n/message_texts.h"
#include "mainwindow/truth_marks.h"
#include "platform/application.h"
#include "platform/check_box.h"
#include "platform/combo_box.h"
#include "platform/label.h"
#include "settings/change_tracker.h"
#include "tests/profiles/profiles_fixture.h"

namespace {

// This language file is added only inside the test, so that after Read the user can choose English
// and BoxNoFind takes the file's caption.
const std::string EnglishFile = "C:\\Program Files\\Sorvanto\\English.svl";

class SettingTruthMarksTest : public ProfilesTest {
protected:
    // The base Prepare runs first, so the icon file and readme.txt exist alongside these registry
    // values.
    void Prepare() override {
        ProfilesTest::Prepare();
        // NoRun is partly honoured on Windows 10, NoFavoritesMenu not at all, NoClose fully.
        // Read shows the user's values only where their key exists.
        Put(HKCU, paths::PoliciesExplorer, "NoRun", Dword(0));
        // HKLM NoRun = 1 gives BoxNoRun its MachinePolicyMark. NoFavoritesMenu's HKLM value of 0
        // still marks its box, so the mark follows the key's presence and the value only chooses
        // on or off in the hint.
        Put(HKLM, paths::PoliciesExplorer, "NoRun", Dword(1));
        Put(HKLM, paths::PoliciesExplorer, "NoFavoritesMenu", Dword(0));
    }

    // The font style is masked to the two truth marks, so other style bits set by the window do
    // not affect the comparisons.
    TFontStyles Marks(const std::string& name) {
        return Get<TControl>(name).Font().Style() & (NoEffectMark | MachinePolicyMark);
    }
    // Each box with the marks it must carry.
    void ExpectMarks(const char* when) {
        EXPECT_EQ(Marks("BoxNoClose"), 0u) << when;
        EXPECT_EQ(Marks("BoxNoFind"), NoEffectMark) << when;
        EXPECT_EQ(Marks("BoxNoRun"), MachinePolicyMark) << when;
        EXPECT_EQ(Marks("BoxNoFavoritesMenu"), NoEffectMark | MachinePolicyMark) << when;
    }
    // The texts use placeholders such as {release}; each note is appended after its setting's
    // status sentence in the hint.
    void GiveEnglishTexts() {
        texts.SetNamed("StatusNoEffect", "No effect on {release}.");
        texts.SetNamed("StatusPartly", "Partly honoured on {release}.");
        texts.SetNamed("MachinePolicy", "Set for every user by a machine policy: {value}.");
        texts.SetNamed("MachineOn", "on");
        texts.SetNamed("MachineOff", "off");
        texts.SetNamed("SupportSummary", "{release}: {a} settings take effect, {b} partly, {c} "
                                         "have no effect, {d} not known.");
        texts.SetNote("BoxNoFavoritesMenu", "Start has had no Favorites menu since Windows 8, "
                                            "so there is nothing to remove.");
        texts.SetNote("BoxNoRun", "Start has no Run entry now.");
    }
    std::string HintOver(const std::string& name) {
        app->HintFromControl(&Get<TControl>(name));
        return Get<TLabel>("LabelHint").Caption();
    }
};

// The marks are checked after each operation that restyles captions: a change, where blue wins the
// colour but the style marks remain, an undo, Read, a profile load and a language choice.
TEST_F(SettingTruthMarksTest, MarksSurviveReadChangesUndoingALanguageAndAProfile) {
    ExpectMarks("after the first Read");
    for (const char* box : {"BoxNoFind", "BoxNoFavoritesMenu"}) {
        SetBox(box, !Box(box).Checked());
        EXPECT_EQ(Box(box).Font().Color(), MarkedColor) << box << ": blue wins while marked";
    }
    ExpectMarks("after the changes");
    SetBox("BoxNoFind", !Box("BoxNoFind").Checked());
    EXPECT_FALSE(Marked("BoxNoFind"));
    ExpectMarks("after a change is undone");
    // The profile is saved while BoxNoFavoritesMenu is still changed. Read drops that change, and
    // the load below marks the box again.
    SaveProfile();
    Read();
    ExpectMarks("after Read");
    OpenProfile(ProfileName);
    EXPECT_TRUE(Marked("BoxNoFavoritesMenu"));
    ExpectMarks("after a profile is loaded");
    platform.files.AddFile(EnglishFile, "[BoxNoFind]\r\nCaption=Hide Find\r\nHint=Find.\r\n");
    Read();
    auto& list = Get<TComboBox>("LanguageComboBox");
    // The list's tab is shown and then English is picked, which replaces BoxNoFind's caption with
    // "Hide Find" from the file.
    ShowTabOf(list);
    list.UserSelect(list.IndexOf("English"));
    EXPECT_EQ(Box("BoxNoFind").Caption(), "Hide Find");
    ExpectMarks("after a language is chosen");
}

// Once the HKLM NoRun key is gone, Read clears BoxNoRun's mark, while BoxNoFavoritesMenu keeps
// both of its marks.
TEST_F(SettingTruthMarksTest, AMachinePolicyThatGoesTakesItsMarkAlong) {
    Remove(HKLM, paths::PoliciesExplorer, "NoRun");
    Read();
    EXPECT_EQ(Marks("BoxNoRun"), 0u);
    EXPECT_EQ(Marks("BoxNoFavoritesMenu"), NoEffectMark | MachinePolicyMark);
}

TEST_F(SettingTruthMarksTest, TheHintTellsTheStatusAndTheMachinePolicyInTheWindowsLanguage) {
    GiveEnglishTexts();
    // The hint is built from the control's own hint, then CR LF and the status sentence with its
    // note, then CR LF and the machine policy line. "off" comes from the HKLM value 0.
    const std::string favorites = Get<TControl>("BoxNoFavoritesMenu").Hint();
    EXPECT_EQ(HintOver("BoxNoFavoritesMenu"),
              favorites + "\r\nNo effect on Windows 10. Start has had no Favorites menu since "
                          "Windows 8, so there is nothing to remove.\r\n"
                          "Set for every user by a machine policy: off.");
    // NoRun's HKLM value of 1 reads "on" in the hint; BoxNoClose below has neither line, so its
    // hint is unchanged.
    EXPECT_EQ(HintOver("BoxNoRun"),
              Get<TControl>("BoxNoRun").Hint() +
                  "\r\nPartly honoured on Windows 10. Start has no Run "
                  "entry now.\r\nSet for every user by a machine policy: on.");
    EXPECT_EQ(HintOver("BoxNoClose"), Get<TControl>("BoxNoClose").Hint());
}

// After Read, the four counts for the running release (28, 10, 47 and 11) fill the summary's
// placeholders, and {release} becomes "Windows 10".
TEST_F(SettingTruthMarksTest, TheAboutTabCountsTheSettingsForTheRunningRelease) {
    GiveEnglishTexts();
    Read();
    EXPECT_EQ(Get<TLabel>("SupportSummaryLabel").Caption(),
              "Windows 10: 28 settings take effect, 10 partly, 47 have no effect, 11 not known.");
}

class SettingTruthOnWindows7Test : public SettingTruthMarksTest {
protected:
    // The base setup runs first; then only the release reported by the fake platform changes, to
    // Windows 7.
    void Prepare() override {
        SettingTruthMarksTest::Prepare();
        platform.windowsVersion.release = WindowsRelease::Windows7;
    }
};

// On Windows 7, BoxNoFavoritesMenu loses its NoEffectMark and its status line, but the machine
// policy mark and its line remain.
TEST_F(SettingTruthOnWindows7Test, ASettingThatStillWorksThereHasNoStatusLine) {
    GiveEnglishTexts();
    EXPECT_EQ(Marks("BoxNoFavoritesMenu"), MachinePolicyMark);
    EXPECT_EQ(HintOver("BoxNoFavoritesMenu"), Get<TControl>("BoxNoFavoritesMenu").Hint() +
                                                  "\r\nSet for every user by a machine policy: "
                                                  "off.");
}

} // namespace
