// Saving writes the controls as they show, marks and registry untouched, in a fixed order.
#include "tests/profiles/profiles_fixture.h"

#include <algorithm>

namespace {

// One profile section: its name, written as "[name]", followed by its controls in order as
// name=value lines.
struct Section {
    const char* name;
    std::vector<const char*> controls;
};

// The profile's order, spelled out here independently of the window's layout.
const std::vector<Section> ProfileOrder = {
    {"MenuStart",
     {"EditMenuShowDelay", "BoxNoRun", "BoxNoLogOff", "BoxNoFavoritesMenu", "BoxNoRecentDocsMenu",
      "BoxNoFind", "BoxNoClose", "BoxNoSetFolders", "BoxNoSetTaskbar", "BoxClearRecentDocsOnExit",
      "BoxNoRecentDocsHistory", "NoStartMenuSubFoldersBox", "NoHelpBox", "NoSetActiveDesktopBox",
      "NoChangeStartMenuBox", "NoEditMenuBox"}},
    {"Pulpit",
     {"PaintDesktopVersionBox", "NoSaveSettingsBox", "FlexibleBinBox", "NoDesktopBox",
      "DragFullWindowsBox", "FontSmoothingBox", "MinAnimateBox", "ShellIconBPPBox",
      "ShellIconSizeBox", "NoInternetIconBox", "NoNetHoodBox", "NoAddingComponentsBox",
      "NoDeletingComponentsBox", "NoEditingComponentsBox", "NoClosingComponentsBox",
      "NoHTMLWallPaperBox", "NoChangingWallPaperBox", "NoActiveDesktopBox",
      "NoActiveDesktopChangesBox"}},
    {"Eksplorator",
     {"LinkBox", "IsShortcutBox", "BMPIconBox", "DescriptiveIconsBox", "NoFileMenuBox",
      "NoFolderOptionsBox", "NoNetConnectDisconnectBox", "NoDrivesBox", "NoEntireNetworkBox",
      "NoWorkgroupContentsBox"}},
    {"Ograniczenia",
     {"DisableRegistryToolsBox", "NoNetSetupBox", "NoNetSetupIDPageBox",
      "NoNetSetupSecurityPageBox", "NoFileSharingControlBox", "NoPrintSharingControlBox",
      "DisabledBox", "NoRealModeBox", "NoDriveTypeAutoRunBox", "NoTrayContextMenuBox",
      "NoViewContextMenuBox", "NoStartBannerBox", "EnforceShellExtensionSecurityBox",
      "NoCloseDragDropBandsBox", "NoMovingBandsBox", "NoDevMgrUpdateBox", "NoWindowsUpdateBox",
      "RegDoneBox"}},
    {"Ograniczenia2",
     {"NoDevMgrPageBox", "NoConfigPageBox", "NoFileSysPageBox", "NoVirtMemPageBox", "NoDispCPLBox",
      "NoDispBackgroundPageBox", "NoDispScrSavPageBox", "NoDispAppearancePageBox",
      "NoDispSettingsPageBox", "NoSecCPLBox", "NoPwdPageBox", "NoAdminPageBox", "NoProfilePageBox",
      "NoPrinterTabsBox", "NoAddPrinterBox", "NoDeletePrinterBox"}},
    {"Podpowiedzi",
     {"MyComputerEdit", "MyDocumentsEdit", "NetworkEdit", "RecycleEdit", "InternetExplorerEdit",
      "InternetEdit", "PrintersEdit", "ControlPanelEdit", "DialUpNetworkingEdit", "BriefcaseEdit",
      "TasksEdit"}},
    {"System",
     {"RegisteredOwnerEdit", "RegisteredOrganizationEdit", "InstallPathEdit", "IETitleEdit"}},
};

class SaveProfileTest : public ProfilesTest {};

// The expected lines come from ProfileOrder and IconSection, with values read by ValueOf. The test
// therefore checks the order and format, and that the saved values are what the controls show.
TEST_F(SaveProfileTest, WritesEverySectionInOrderWithTheControlsAsTheyShow) {
    // Read ticks BoxNoLogOff from this key, so the saved values include read values as well as
    // unapplied changes.
    Put(HKCU, paths::PoliciesExplorer, "NoLogOff", Dword(1));
    Read();
    // Unapplied changes are saved too.
    SetBox("BoxNoRun", true);
    // The surrounding spaces and the inner '=' must be written verbatim, because loading takes
    // everything after the first '='.
    Type("RegisteredOwnerEdit", " Ola = Kowalska ");
    Slots().ChangeSlot(5, "C:\\i.ico,0", std::nullopt);

    std::vector<std::string> expected;
    for (const Section& section : ProfileOrder) {
        expected.push_back(std::string("[") + section.name + "]");
        for (const char* control : section.controls)
            expected.push_back(std::string(control) + "=" + ValueOf(control));
    }
    std::vector<std::string> icons = IconSection("[Ikony]");
    expected.insert(expected.end(), icons.begin(), icons.end());
    // 141 lines are 7 section headers, 94 controls (16+19+10+18+16+11+4), the icon opener and 39
    // icon lines.
    ASSERT_EQ(expected.size(), 141u);

    const int countBefore = Count();
    std::vector<std::string> saved = SaveProfile();
    ASSERT_EQ(saved.size(), expected.size());
    // The message uses 1-based line numbers, so a mismatch names the line as it appears in the
    // file.
    for (std::size_t i = 0; i < saved.size(); ++i)
        EXPECT_EQ(saved[i], expected[i]) << "line " << i + 1;

    auto saves = [&](const std::string& line) {
        return std::find(saved.begin(), saved.end(), line) != saved.end();
    };
    EXPECT_TRUE(saves("BoxNoRun=1"));
    EXPECT_TRUE(saves("BoxNoLogOff=1"));
    // An unticked box is saved as "0".
    EXPECT_TRUE(saves("BoxNoFind=0"));
    EXPECT_TRUE(saves("RegisteredOwnerEdit= Ola = Kowalska "));
    EXPECT_EQ(saved[101], "[Ikony]");
    // The opener sits at index 101, so slot 5's line is at 101 + 1 + 5 = 107.
    EXPECT_EQ(saved[101 + 1 + 5], "C:\\i.ico,0");
    // Saving changes no mark, so Count, the box's mark and the slot's mark are all as they were.
    EXPECT_EQ(Count(), countBefore);
    EXPECT_TRUE(Marked("BoxNoRun"));
    EXPECT_TRUE(SlotMarked(5));
    EXPECT_EQ(ErrorCount(), 0);
}

// The registry snapshot must be identical after saving, and the one mark from NoDesktopBox must
// remain.
TEST_F(SaveProfileTest, SavingTouchesNeitherTheRegistryNorTheMarks) {
    SetBox("NoDesktopBox", true);
    RegistrySnapshot before = platform.registry.Snapshot();
    SaveProfile();
    EXPECT_EQ(platform.registry.Snapshot(), before);
    EXPECT_TRUE(Marked("NoDesktopBox"));
    EXPECT_EQ(Count(), 1);
}

// Cancelling the dialog creates no file at ProfileName and shows no error.
TEST_F(SaveProfileTest, ACancelledDialogWritesNothing) {
    SaveProfileAs(std::nullopt);
    EXPECT_FALSE(platform.files.Content(ProfileName));
    EXPECT_EQ(ErrorCount(), 0);
}

// The profile already holds content and every write to it fails. The result is one "Cannot create
// file" error, and the old content must survive byte for byte.
TEST_F(SaveProfileTest, AFileThatCannotBeWrittenIsReportedAndTheOldProfileStaysWhole) {
    platform.files.AddFile(ProfileName, "[MenuStart]\r\nBoxNoRun=1\r\n");
    platform.files.FailWritesTo(ProfileName);
    SaveProfileAs(ProfileName);
    ASSERT_EQ(ErrorCount(), 1);
    EXPECT_EQ(ErrorText(), "Cannot create file " + ProfileName + ".");
    EXPECT_EQ(platform.files.Content(ProfileName), "[MenuStart]\r\nBoxNoRun=1\r\n");
}

} // namespace
