// Apply writes the marked rows and only those, creates the keys of the groups, tells the
// shell, and reads everything again.
#include "settings/change_tracker.h"
#include "tests/settings/case_names.h"
#include "tests/settings/settings_fixture.h"

namespace {

using namespace paths;

// A value put into the memory registry before Read, giving a control its starting state.
struct Seed {
    RootKey root;
    std::string path;
    std::string name;
    // Typed by the helpers of the settings fixture, such as Dword, Sz or Bin.
    RegistryValue value;
};

// The user clicks the control, or types the keys into it.
struct UserStep {
    std::string control;
    // Empty means a click. Otherwise each character is typed, and "\b" deletes one, so "\b\b\b"
    // empties "400".
    std::string keys;
};

// One parameterised row: registry seeds, the user's steps, the store differences Apply must
// produce, and the optional error text.
struct ApplyCase {
    const char* title;
    std::vector<Seed> seeds;
    std::vector<UserStep> steps;
    // The differences as ExpectChangesSince compares them: "+" before a KeyLine is a created key,
    // and a ValueLine with nullopt is a value that is gone.
    std::vector<std::string> changes;
    // The box that names the marked setting Apply could not write.
    std::string notApplied{};
};

// Lets gtest print a failing case by its title instead of the struct's bytes.
void PrintTo(const ApplyCase& c, std::ostream* os) {
    *os << c.title;
}

// The class that ".bmp" names in the thumbnail cases; Apply writes under its DefaultIcon key.
const std::string Class = "Paint.Picture";
const std::string LinkMissing =
    "Nie zastosowano: Twórz skróty bez wyrażenia 'Skrót do' (Windows nie utworzył jeszcze "
    "wartości, którą to ustawienie zmienia; utwórz raz dowolny skrót i spróbuj ponownie).";
// Shown when the recycle bin's Attributes value is missing, so Apply has nothing to change.
const std::string AttributesMissing =
    "Nie zastosowano: Pozwól na zmianę nazwy i usunięcie kosza z pulpitu (Windows nie utworzył "
    "jeszcze wartości, którą to ustawienie zmienia; spróbuj ponownie, gdy ją utworzy).";
// Shown when link exists in another form: two bytes, five bytes and a string are all left
// unchanged.
const std::string LinkOfOtherForm =
    "Nie zastosowano: Twórz skróty bez wyrażenia 'Skrót do' (wartość, którą to ustawienie zmienia, "
    "ma w tym Windows inną postać).";
// Shown when ".bmp" names no class, either because the value is missing or because it is not a
// string.
const std::string NoBitmapClass = "Nie zastosowano: Pokazuj miniaturki bitmap (w rejestrze nie ma "
                                  "typu plików, którego ikonę to ustawienie zmienia).";

// Each row starts from a window already applied with nothing marked, so only its own steps mark
// rows. Rows with an error text expect no store change for that row.
const ApplyCase Cases[] = {
    {"ticking NoRun",
     {},
     {{"BoxNoRun", ""}},
     {ValueLine(HKCU, PoliciesExplorer, "NoRun", Dword(1))}},
    {"ticking NoDrives",
     {},
     {{"NoDrivesBox", ""}},
     {ValueLine(HKCU, PoliciesExplorer, "NoDrives", Dword(0x3FFFFFF))}},
    {"unticking NoDrives",
     {{HKCU, PoliciesExplorer, "NoDrives", Dword(0x3FFFFFF)}},
     {{"NoDrivesBox", ""}},
     {ValueLine(HKCU, PoliciesExplorer, "NoDrives", std::nullopt)}},
    {"unticking a binary flag",
     {{HKCU, ActiveDesktop, "NoHTMLWallPaper", Bin({1})}},
     {{"NoHTMLWallPaperBox", ""}},
     {ValueLine(HKCU, ActiveDesktop, "NoHTMLWallPaper", std::nullopt)}},
    {"ticking and unticking again",
     {},
     {{"BoxNoRun", ""}, {"BoxNoRun", ""}, {"BoxNoFind", ""}},
     {ValueLine(HKCU, PoliciesExplorer, "NoFind", Dword(1))}},
    {"unticking large icons",
     {{HKCU, WindowMetrics, "Shell Icon Size", Sz("48")}},
     {{"ShellIconSizeBox", ""}},
     {ValueLine(HKCU, WindowMetrics, "Shell Icon Size", Sz("32"))}},
    {"menu delay trimmed",
     {{HKCU, Desktop, "MenuShowDelay", Sz(" 300 7")}},
     {{"EditMenuShowDelay", "\b"}},
     {ValueLine(HKCU, Desktop, "MenuShowDelay", Sz("300"))}},
    // The speed button takes no focus, so leaving the edit does not put "50" in first.
    {"menu delay cleared",
     {{HKCU, Desktop, "MenuShowDelay", Sz("400")}},
     {{"EditMenuShowDelay", "\b\b\b"}},
     {ValueLine(HKCU, Desktop, "MenuShowDelay", Sz(""))}},
    {"title emptied",
     {{HKLM, IEMain, "Window Title", Sz("Okno")}},
     {{"IETitleEdit", "\b\b\b\b"}},
     {ValueLine(HKLM, IEMain, "Window Title", std::nullopt)}},
    {"title of one space",
     {{HKLM, IEMain, "Window Title", Sz("O")}},
     {{"IETitleEdit", "\b "}},
     {ValueLine(HKLM, IEMain, "Window Title", Sz(" "))}},
    {"RegDone unticked",
     {{HKLM, CurrentVersion, "RegDone", Sz("1")}},
     {{"RegDoneBox", ""}},
     {ValueLine(HKLM, CurrentVersion, "RegDone", Sz("")), ValueLine(HKLM, RegWiz, "@", Sz(""))}},
    {"RegDone ticked",
     {},
     {{"RegDoneBox", ""}},
     {ValueLine(HKLM, CurrentVersion, "RegDone", Sz("1")), ValueLine(HKLM, RegWiz, "@", Sz("1"))}},
    {"shortcut arrow removed",
     {{HKCR, "lnkfile", "IsShortcut", Sz("")}},
     {{"IsShortcutBox", ""}},
     {ValueLine(HKCR, "lnkfile", "IsShortcut", std::nullopt)}},
    {"shortcut arrow back",
     {},
     {{"IsShortcutBox", ""}},
     {ValueLine(HKCR, "lnkfile", "IsShortcut", Sz(""))}},
    {"link keeps its other bytes",
     {{HKCU, Explorer, "link", Bin({0x1E, 0x11, 0x22, 0x33})}},
     {{"LinkBox", ""}},
     {ValueLine(HKCU, Explorer, "link", Bin({0x00, 0x11, 0x22, 0x33}))}},
    {"link missing is not created", {}, {{"LinkBox", ""}}, {}, LinkMissing},
    {"link of 2 bytes is left alone",
     {{HKCU, Explorer, "link", Bin({0x1E, 0})}},
     {{"LinkBox", ""}},
     {},
     LinkOfOtherForm},
    {"link of 5 bytes is left alone",
     {{HKCU, Explorer, "link", Bin({0x1E, 0, 0, 0, 0})}},
     {{"LinkBox", ""}},
     {},
     LinkOfOtherForm},
    {"link as a string is left alone",
     {{HKCU, Explorer, "link", Sz("x")}},
     {{"LinkBox", ""}},
     {},
     LinkOfOtherForm},
    {"recycle bin attributes",
     {{HKCR, ShellFolder, "Attributes", Bin({0x40, 0xAA, 0xBB, 0xCC})}},
     {{"FlexibleBinBox", ""}},
     {ValueLine(HKCR, ShellFolder, "Attributes", Bin({0x70, 0xAA, 0xBB, 0xCC}))}},
    {"recycle bin attributes missing", {}, {{"FlexibleBinBox", ""}}, {}, AttributesMissing},
    {"bitmap thumbnails",
     {{HKCR, ".bmp", "", Sz(Class)}},
     {{"BMPIconBox", ""}},
     {"+" + KeyLine(HKCR, Class), "+" + KeyLine(HKCR, Class + "\\DefaultIcon"),
      ValueLine(HKCR, Class + "\\DefaultIcon", "", Sz("%1"))}},
    {"bitmap thumbnails off",
     {{HKCR, ".bmp", "", Sz(Class)}, {HKCR, Class + "\\DefaultIcon", "", Sz("%1")}},
     {{"BMPIconBox", ""}},
     {ValueLine(HKCR, Class + "\\DefaultIcon", "", Sz("PBRUSH.EXE,0"))}},
    {"bitmap class unnamed", {}, {{"BMPIconBox", ""}}, {}, NoBitmapClass},
    {"bitmap class not a string",
     {{HKCR, ".bmp", "", Dword(1)}},
     {{"BMPIconBox", ""}},
     {},
     NoBitmapClass},
    {"descriptive icons",
     {},
     {{"DescriptiveIconsBox", ""}},
     {"+" + KeyLine(HKCR, "cplfile"), "+" + KeyLine(HKCR, "cplfile\\DefaultIcon"),
      ValueLine(HKCR, "cplfile\\DefaultIcon", "", Sz("%1")), "+" + KeyLine(HKCR, "dllfile"),
      "+" + KeyLine(HKCR, "dllfile\\DefaultIcon"),
      ValueLine(HKCR, "dllfile\\DefaultIcon", "", Sz("%1"))}},
    {"an info tip",
     {},
     {{"MyComputerEdit", "Tu"}},
     {ValueLine(HKCR, MyComputer, "InfoTip", Sz("Tu"))}},
    // Typed and deleted again: still marked, so the unchanged (empty) text is written.
    {"an info tip typed back",
     {},
     {{"MyComputerEdit", "x\b"}},
     {ValueLine(HKCR, MyComputer, "InfoTip", Sz(""))}},
    {"owner and path",
     {},
     {{"RegisteredOwnerEdit", "Łucja"}, {"InstallPathEdit", "C:\\"}},
     {ValueLine(HKLM, CurrentVersion, "RegisteredOwner", Sz("Łucja")),
      ValueLine(HKLM, Setup, "SourcePath", Sz("C:\\"))}},
};

// The fixture, parameterised with one ApplyCase per instance.
class ApplyOnlyMarkedTest : public SettingsTest, public ::testing::WithParamInterface<ApplyCase> {};

// Unmarked controls whose state differs from the registry's are left alone: the whole store
// is compared, so any write beyond the case's own shows.
TEST_P(ApplyOnlyMarkedTest, WritesExactlyTheMarkedRows) {
    const ApplyCase& c = GetParam();
    for (const Seed& s : c.seeds)
        Put(s.root, s.path, s.name, s.value);
    // Read loads the seeds, and ApplyNow with nothing marked creates the group keys first, so they
    // do not show up as this case's changes.
    Read();
    ApplyNow();
    // Controls that differ from the registry without a mark, as a Read of a missing key
    // leaves them.
    form->Changes().SetReadInProgress(true);
    Box("NoSaveSettingsBox").SetChecked(true);
    Edit("TasksEdit").SetText("not typed");
    // Read-in-progress is switched off again so the steps below mark their rows, while the two
    // changes above leave no mark.
    form->Changes().SetReadInProgress(false);
    // Taken after the unmarked changes, so the comparison shows only what Apply writes.
    auto before = platform.registry.Snapshot();
    for (const UserStep& step : c.steps) {
        if (step.keys.empty())
            Click(step.control);
        else
            Type(step.control, step.keys);
    }
    // Every case leaves at least one row marked. In "ticking and unticking again", NoRun's second
    // click removes its mark, but BoxNoFind stays marked.
    ASSERT_TRUE(ApplyEnabled());
    Apply();
    ExpectChangesSince(before, c.changes);
    // Without error text no box may appear. Otherwise exactly one box names the skipped row, and
    // the expected changes for that row are empty.
    if (c.notApplied.empty()) {
        EXPECT_TRUE(platform.messageBoxes.shown.empty());
    } else {
        ASSERT_EQ(platform.messageBoxes.shown.size(), 1u);
        EXPECT_EQ(platform.messageBoxes.shown[0].text, c.notApplied);
    }
}

// TitleName() gives each instance its name.
INSTANTIATE_TEST_SUITE_P(Rows, ApplyOnlyMarkedTest, ::testing::ValuesIn(Cases), TitleName());

using ApplyTest = SettingsTest;

// Applied to an empty store with nothing marked, Apply still creates each group's key and every
// missing parent, and writes no value.
TEST_F(ApplyTest, CreatesTheKeysOfTheGroupsEmptyWhenNothingIsMarked) {
    auto before = platform.registry.Snapshot();
    ApplyNow();
    std::vector<std::string> expected;
    // Adds a created-key line for each prefix ending before a backslash and for the whole path,
    // skipping duplicates. For "a\b\c" it adds "a", "a\b" and "a\b\c" as KeyLine writes them.
    auto add = [&](RootKey root, const std::string& path) {
        std::string walked;
        for (std::size_t at = 0; at != std::string::npos;) {
            at = path.find('\\', at + 1);
            walked = path.substr(0, at);
            std::string line = "+" + KeyLine(root, walked);
            if (std::find(expected.begin(), expected.end(), line) == expected.end())
                expected.push_back(line);
        }
    };
    for (const std::string* path : {&Explorer, &PoliciesExplorer, &ActiveDesktop, &Network, &System,
                                    &WinOldApp, &WindowMetrics})
        add(HKCU, *path);
    // The class root itself is expected as a created key too.
    expected.push_back("+hkcr");
    add(HKCR, ShellFolder);
    // Ten CLSID keys under the class root, each with its own parents added through add.
    for (const char* clsid :
         {"{20D04FE0-3AEA-1069-A2D8-08002B30309D}", "{450D8FBA-AD25-11D0-98A8-0800361B1103}",
          "{208D2C60-3AEA-1069-A2D7-08002B30309D}", "{871C5380-42A0-1069-A2EA-08002B30309D}",
          "{3DC7A020-0ACD-11CF-A9BB-00AA004AE837}", "{2227A280-3AEA-1069-A2DE-08002B30309D}",
          "{21EC2020-3AEA-1069-A2DD-08002B30309D}", "{992CFFA0-F557-101A-88EC-00DD010CCC48}",
          "{85BBD920-42A0-1069-A2E4-08002B30309D}", "{D6277990-4C6A-11CF-8D87-00AA0060F5BF}"})
        add(HKCR, std::string("CLSID\\") + clsid);
    add(HKCR, "lnkfile");
    add(HKCR, ".bmp");
    // Three keys under the machine root complete the list.
    add(HKLM, paths::Setup);
    add(HKLM, RegWiz);
    add(HKLM, IEMain);
    // Any further key Apply creates, or any value it writes, fails the comparison.
    ExpectChangesSince(before, expected);
}

// The recycle bin box differs from the stored bytes without a mark. Applying another marked row
// must leave Attributes as stored.
TEST_F(ApplyTest, AnUnmarkedRecycleBinBoxLeavesItsAttributes) {
    Put(HKCR, ShellFolder, "Attributes", Bin({0x40, 1, 2, 3}));
    ApplyNow();
    form->Changes().SetReadInProgress(true);
    Box("FlexibleBinBox").SetChecked(true);
    form->Changes().SetReadInProgress(false);
    Click("BoxNoRun");
    auto before = platform.registry.Snapshot();
    Apply();
    ExpectChangesSince(before, {ValueLine(HKCU, PoliciesExplorer, "NoRun", Dword(1))});
}

TEST_F(ApplyTest, TellsTheShellOfImagesThenAssociationsAndReadsAgain) {
    Put(HKCU, PoliciesExplorer, "NoRun", Dword(1));
    Click("BoxNoFind");
    Click("FontSmoothingBox");
    Type("MyComputerEdit", "a");
    // Two clicks and one typed character make three marks; NoRun, put into the store behind the
    // window's back, adds none.
    ASSERT_EQ(Count(), 3);
    Apply();
    // Images are reported before associations, one notification each.
    EXPECT_EQ(platform.shell.notifications,
              (std::vector<std::string>{"images changed", "associations changed"}));
    // The box shows NoRun ticked only because Apply ends with a Read.
    EXPECT_TRUE(Box("BoxNoRun").Checked());
    for (const char* control : {"BoxNoFind", "FontSmoothingBox", "MyComputerEdit"})
        EXPECT_FALSE(Marked(control)) << control;
    // The Read also clears every mark and disables Apply.
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(ApplyEnabled());
}

} // namespace
