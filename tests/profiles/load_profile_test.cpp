// Loading puts a profile's values into the controls as the same changes by hand would: what
// differs is marked, and Apply then writes it.
#include "platform/check_box.h"
#include "tests/profiles/profiles_fixture.h"

namespace {

class LoadProfileTest : public ProfilesTest {};

// A window with unapplied changes is saved and reopened. The count and the marks come back the
// same, and a box left as Read showed it stays unmarked, because loading its own value changes
// nothing.
TEST_F(LoadProfileTest, SavingAndLoadingBackChangesNothing) {
    SetBox("BoxNoRun", true);
    Type("InternetEdit", "x=y");
    // The new location names a file that does not exist, yet it still counts as a changed slot. So
    // it adds to Count and must survive the icon section of the profile.
    Slots().ChangeSlot(3, "C:\\gone.ico,0", std::nullopt);
    const int count = Count();
    SaveProfile();
    OpenProfile(ProfileName);
    EXPECT_EQ(Count(), count);
    EXPECT_TRUE(Marked("BoxNoRun"));
    EXPECT_TRUE(Marked("InternetEdit"));
    EXPECT_FALSE(Marked("BoxNoFind"));
    EXPECT_EQ(ErrorCount(), 0);
}

// The profile keeps unapplied changes that Read then throws away. Loading it into the freshly read
// window marks exactly the three controls that differ: BoxNoRun, RegisteredOwnerEdit and slot 7.
TEST_F(LoadProfileTest, AProfileWithUnappliedChangesMarksExactlyThoseInAFreshWindow) {
    // Read shows what the registry holds only where its keys exist.
    Put(HKCU, paths::PoliciesExplorer, "NoRun", Dword(0));
    Put(HKLM, paths::CurrentVersion, "RegisteredOwner", Sz(""));
    Read();
    SetBox("BoxNoRun", true);
    // Ticking and then unticking leaves NoDesktopBox as Read showed it. The profile therefore
    // holds its read value, and loading it must not mark the box.
    SetBox("NoDesktopBox", true);
    SetBox("NoDesktopBox", false);
    Type("RegisteredOwnerEdit", "Ola");
    Slots().ChangeSlot(7, "C:\\i.ico,0", std::nullopt);
    SaveProfile();
    // Read discards every unapplied change, so Count is back to 0 and the profile file is the only
    // place the changes remain.
    Read();
    ASSERT_EQ(Count(), 0);

    // The snapshot proves that loading alone writes nothing; only the Apply below reaches the
    // registry.
    RegistrySnapshot before = platform.registry.Snapshot();
    OpenProfile(ProfileName);
    EXPECT_TRUE(Box("BoxNoRun").Checked());
    EXPECT_TRUE(Marked("BoxNoRun"));
    EXPECT_FALSE(Marked("NoDesktopBox"));
    EXPECT_EQ(Edit("RegisteredOwnerEdit").Text(), "Ola");
    EXPECT_TRUE(Marked("RegisteredOwnerEdit"));
    EXPECT_TRUE(Edit("RegisteredOwnerEdit").Modified());
    EXPECT_EQ(Location(7), "C:\\i.ico,0");
    EXPECT_TRUE(SlotMarked(7));
    EXPECT_EQ(Count(), 3);
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_EQ(platform.registry.Snapshot(), before) << "loading writes nothing";

    // Apply writes the loaded values, so NoRun becomes 1 and RegisteredOwner becomes "Ola".
    // Afterwards nothing is left marked, so Apply is disabled again.
    Apply();
    EXPECT_EQ(ErrorCount(), 0);
    EXPECT_EQ(platform.registry.Get(HKCU, paths::PoliciesExplorer, "NoRun"), Dword(1));
    EXPECT_EQ(platform.registry.Get(HKLM, paths::CurrentVersion, "RegisteredOwner"), Sz("Ola"));
    EXPECT_EQ(Location(7), "C:\\i.ico,0") << "Read finds the written icon";
    EXPECT_FALSE(ApplyEnabled());
}

// Loading works like a change by hand. A box ticked by hand and then loaded back to its read value
// loses its mark, Count returns to 0 and Apply is disabled.
TEST_F(LoadProfileTest, LoadingABoxBackToWhatReadShowedUnmarksIt) {
    SetBox("BoxNoFind", true);
    LoadLines({"BoxNoFind=0"});
    EXPECT_FALSE(Box("BoxNoFind").Checked());
    EXPECT_FALSE(Marked("BoxNoFind"));
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(ApplyEnabled());
}

// Each line is applied to a window read with BoxNoRun ticked and InternetEdit holding "x";
// a file where no line names a setting control says so.
TEST_F(LoadProfileTest, ValueRules) {
    // Each case gives one profile line, to which Load appends CR LF, and the box state and edit
    // text expected afterwards. namesASetting is false when no line matches a control exactly, so
    // the file is reported as holding no profile settings.
    struct {
        const char* line;
        bool ticked;
        const char* internet;
        bool namesASetting = true;
    } const cases[] = {
        {"BoxNoRun=0", false, "x"},
        {"BoxNoRun=1", true, "x"},
        {"boxnorun=0", false, "x"},
        {"BOXNORUN=0", false, "x"},
        {"BoxNoRun=true", false, "x"},
        {"BoxNoRun= 1", false, "x"},
        {"BoxNoRun=1 ", false, "x"},
        {"BoxNoRun=", false, "x"},
        {"BoxNoRun =0", true, "x", false},
        {"InternetEdit=a=b", true, "a=b"},
        {"InternetEdit=", true, ""},
        {"internetedit= x ", true, " x "},
        {"InternetEdit=x", true, "x"},
        {"Internet=y", true, "x", false},
        {"InternetPanel=y", true, "x", false},
        {"=1", true, "x", false},
        {"BoxNoRun=0\nBoxNoRun=1", true, "x"},
    };
    // These values make Read tick BoxNoRun and fill InternetEdit with "x", because this InfoTip
    // key is the one that InternetEdit shows.
    Put(HKCU, paths::PoliciesExplorer, "NoRun", Dword(1));
    Put(HKCR, "CLSID\\{3DC7A020-0ACD-11CF-A9BB-00AA004AE837}", "InfoTip", Sz("x"));
    // The cases show these rules. Names match without regard to case, but a space before '='
    // breaks the match. A box is ticked only by exactly "1", so "true", " 1", "1 " and an empty
    // value all untick it. An edit takes everything after the first '=' verbatim. When a name
    // repeats, the last line wins.
    for (const auto& [line, ticked, internet, namesASetting] : cases) {
        SCOPED_TRACE(line);
        // Read restores the same starting window for every case, and clearing the shown boxes lets
        // each case count only its own error.
        Read();
        ASSERT_TRUE(Box("BoxNoRun").Checked());
        ASSERT_EQ(Edit("InternetEdit").Text(), "x");
        platform.messageBoxes.shown.clear();
        Load(std::string(line) + "\r\n");
        EXPECT_EQ(Box("BoxNoRun").Checked(), ticked);
        // Read left the box ticked, so the box is marked exactly when the loaded line unticks it.
        EXPECT_EQ(Marked("BoxNoRun"), !ticked);
        EXPECT_EQ(Edit("InternetEdit").Text(), internet);
        EXPECT_EQ(Marked("InternetEdit"), std::string(internet) != "x");
        EXPECT_EQ(ErrorCount(), namesASetting ? 0 : 1);
        if (!namesASetting) {
            EXPECT_EQ(ErrorText(), "Plik " + ProfileName + " nie zawiera ustawień profilu.");
        }
    }
}

// The edit's typing limit does not cut a loaded value: all six digits are set and the edit is
// marked.
TEST_F(LoadProfileTest, AValueLongerThanTheTypingLimitIsAppliedInFull) {
    LoadLines({"EditMenuShowDelay=123456"});
    EXPECT_EQ(Edit("EditMenuShowDelay").Text(), "123456");
    EXPECT_TRUE(Marked("EditMenuShowDelay"));
}

// Section lines do not limit which controls a load may touch. PasswordBox is in no saved section,
// yet it is set, and its change handler shows PasswordEdit.
TEST_F(LoadProfileTest, NamesOfTabsThatAreNeverSavedAreAppliedAllTheSame) {
    LoadLines({"[Ograniczenia]", "PasswordBox=1"});
    EXPECT_TRUE(Box("PasswordBox").Checked());
    EXPECT_TRUE(Marked("PasswordBox"));
    EXPECT_TRUE(Get<TControl>("PasswordEdit").Visible()) << "the master box's handler ran";
}

// Lines are applied in order, each through its control. Ticking NoDispCPLBox disables
// NoDispBackgroundPageBox, yet the later line still ticks and marks it, for a Count of 2.
TEST_F(LoadProfileTest, AMasterBoxTakesEffectBeforeTheLinesAfterIt) {
    LoadLines({"NoDispCPLBox=1", "NoDispBackgroundPageBox=1"});
    EXPECT_FALSE(Box("NoDispBackgroundPageBox").Enabled());
    EXPECT_TRUE(Box("NoDispBackgroundPageBox").Checked());
    EXPECT_TRUE(Marked("NoDispBackgroundPageBox"));
    EXPECT_EQ(Count(), 2);
}

// CR LF, LF or CR alone each end a line, and the last line is applied without any ending. Read
// resets the boxes between the rounds.
TEST_F(LoadProfileTest, EveryLineEndIsAccepted) {
    for (const char* end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(end));
        Read();
        Load(std::string("[MenuStart]") + end + "BoxNoRun=1" + end + "BoxNoFind=1" + end +
             "TasksEdit=zadania");
        EXPECT_TRUE(Box("BoxNoRun").Checked());
        EXPECT_TRUE(Box("BoxNoFind").Checked());
        EXPECT_EQ(Edit("TasksEdit").Text(), "zadania");
    }
}

// The length 26 counts 12 bytes of the first line, the zero byte and the 13 bytes after it.
// Everything from the zero onward is ignored, so BoxNoFind stays unticked.
TEST_F(LoadProfileTest, AByteZeroEndsTheText) {
    Load(std::string("BoxNoRun=1\r\n\0BoxNoFind=1\r\n", 26));
    EXPECT_TRUE(Box("BoxNoRun").Checked());
    EXPECT_FALSE(Box("BoxNoFind").Checked());
}

// A cancelled dialog and a path with no file both end quietly, with no error box and no mark.
TEST_F(LoadProfileTest, ACancelledDialogOrAFileGoneSinceDoesNothing) {
    OpenProfile(std::nullopt);
    OpenProfile("C:\\Profile\\gone.svp");
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(ErrorCount(), 0);
}

// An unreadable file gives one "Cannot open file" error, and not even its first line is applied.
TEST_F(LoadProfileTest, AFileThatCannotBeReadIsReportedAndNothingApplied) {
    platform.files.AddFile(ProfileName, "BoxNoRun=1\r\n");
    platform.files.MakeUnreadable(ProfileName);
    OpenProfile(ProfileName);
    ASSERT_EQ(ErrorCount(), 1);
    EXPECT_EQ(ErrorText(), "Cannot open file " + ProfileName + ".");
    EXPECT_FALSE(Box("BoxNoRun").Checked());
}

} // namespace
