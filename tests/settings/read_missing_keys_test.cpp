// Read touches a row only when its key is there: a missing key leaves the control as it was
// (and still clears its mark), and Read itself never creates anything.
#include "settings/change_tracker.h"
#include "settings/settings.h"
#include "tests/settings/case_names.h"
#include "tests/settings/recorded_settings.h"
#include "tests/settings/settings_fixture.h"

#include <functional>
#include <utility>

namespace {

using namespace paths;

// One row of the parameterised keep test; its title is what PrintTo shows when the row fails.
struct KeepCase {
    const char* title;
    // What the registry holds: everything but the key (or value) that the row needs.
    std::function<void(MemoryRegistryStore&)> seed;
    // The check box's name, looked up by SetBox, Box and Marked.
    const char* control;
    // The state the control had, which a Read of the missing place would change.
    bool ticked;
};

// googletest finds a PrintTo overload beside the parameter type and uses it, so a failing case
// prints its title instead of the raw bytes of the struct.
void PrintTo(const KeepCase& c, std::ostream* os) {
    *os << c.title;
}

// Each seed stops one step short of what its row reads: a .bmp key without a default value, an
// empty class name, a class without DefaultIcon, and so on. Two rows seed nothing at all.
const KeepCase KeepCases[] = {
    {"bmp without a default value",
     [](MemoryRegistryStore& r) { r.Put(HKCR, ".bmp", "Content Type", Sz("image/bmp")); },
     "BMPIconBox", true},
    {"bmp with an empty class name",
     [](MemoryRegistryStore& r) { r.Put(HKCR, ".bmp", "", Sz("")); }, "BMPIconBox", true},
    {"bitmap class without DefaultIcon",
     [](MemoryRegistryStore& r) {
         // The .bmp key names a class and the class exists, but no DefaultIcon key is put under
         // it, so the last lookup of the row finds nothing.
         r.Put(HKCR, ".bmp", "", Sz("Paint.Picture"));
         r.Put(HKCR, "Paint.Picture", "", Sz("Bitmap"));
     },
     "BMPIconBox", true},
    {"dll icon key missing",
     [](MemoryRegistryStore& r) { r.Put(HKCR, "cplfile\\DefaultIcon", "", Sz("%1")); },
     "DescriptiveIconsBox", false},
    {"lnkfile missing", [](MemoryRegistryStore&) {}, "IsShortcutBox", false},
    {"RegDone keys missing", [](MemoryRegistryStore&) {}, "RegDoneBox", true},
    {"WindowMetrics missing",
     [](MemoryRegistryStore& r) { r.Put(HKCU, Desktop, "FontSmoothing", Sz("1")); },
     "ShellIconSizeBox", true},
};

// Joins the settings fixture with WithParamInterface, so a TEST_P body can use the fixture's
// helpers and GetParam.
class ReadKeepsTest : public SettingsTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(ReadKeepsTest, AMissingPlaceLeavesTheControlAsItWas) {
    const KeepCase& c = GetParam();
    // Seeds the fixture's in-memory store before the control is set, so Read meets only the
    // partial data.
    c.seed(platform.registry);
    SetBox(c.control, c.ticked);
    Read();
    EXPECT_EQ(Box(c.control).Checked(), c.ticked);
    // Read clears the change mark even though it left the value alone, so a missing key never
    // leaves a pending change.
    EXPECT_FALSE(Marked(c.control));
}

// ValuesIn makes one instance for each KeepCases row, and TitleName gives each instance its name.
INSTANTIATE_TEST_SUITE_P(Rows, ReadKeepsTest, ::testing::ValuesIn(KeepCases), TitleName());

using ReadMissingKeyTest = SettingsTest;

TEST_F(ReadMissingKeyTest, ATickedBoxOfAMissingKeyStaysTickedButLosesItsMark) {
    // Clicking a box whose key is absent marks it and enables Apply. Read then keeps the tick but
    // clears the mark, the count and Apply.
    Click("NoAddingComponentsBox");
    ASSERT_TRUE(ApplyEnabled());
    Read();
    EXPECT_TRUE(Box("NoAddingComponentsBox").Checked());
    EXPECT_FALSE(Marked("NoAddingComponentsBox"));
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(ApplyEnabled());
}

TEST_F(ReadMissingKeyTest, EditsOfMissingKeysKeepTheirText) {
    // Typing marks both edits; their keys are absent, so Read keeps the text and drops only the
    // marks.
    Type("MyComputerEdit", "moja");
    Type("RegisteredOwnerEdit", "Jan");
    Read();
    EXPECT_EQ(Edit("MyComputerEdit").Text(), "moja");
    EXPECT_EQ(Edit("RegisteredOwnerEdit").Text(), "Jan");
    EXPECT_FALSE(Marked("MyComputerEdit"));
    EXPECT_FALSE(Marked("RegisteredOwnerEdit"));
}

// Every row's key and value, some present and some not, and Read asks but never writes.
TEST_F(ReadMissingKeyTest, ReadCreatesNoKeyAndWritesNoValue) {
    // A mix of rows: some values are present (NoRun, link, the .bmp class, InfoTip, and RegDone as
    // an empty string), while the keys of other rows are absent.
    Put(HKCU, PoliciesExplorer, "NoRun", Dword(1));
    Put(HKCU, Explorer, "link", Bin({0, 1, 2, 3}));
    Put(HKCR, ".bmp", "", Sz("Paint.Picture"));
    Put(HKCR, MyComputer, "InfoTip", Sz("tip"));
    Put(HKLM, CurrentVersion, "RegDone", Sz(""));
    // Builds a second Settings over the same form on a RecordingStore, so every call Read makes
    // lands in recorded.store.log. The snapshot is taken after construction, so only Read's effect
    // is compared.
    RecordedSettings recorded(platform, *form, form->Changes());
    auto before = platform.registry.Snapshot();

    recorded.settings.OdczytajButtonClick(nullptr);

    // Snapshot equality catches any change of data. The log check below also catches a write that
    // put back identical data.
    EXPECT_EQ(platform.registry.Snapshot(), before);
    for (const std::string& line : recorded.store.log)
        EXPECT_TRUE(line.rfind("open ", 0) == 0 || line.rfind("query ", 0) == 0) << line;
    // The present values still reach their controls: NoRun as 1 ticks BoxNoRun, and the binary
    // link value ticks LinkBox.
    EXPECT_TRUE(Box("BoxNoRun").Checked());
    EXPECT_TRUE(Box("LinkBox").Checked());
}

TEST_F(ReadMissingKeyTest, ReadingTwiceGivesTheSameWindow) {
    Put(HKCU, PoliciesExplorer, "NoRun", Dword(1));
    Put(HKCU, System, "NoSecCPL", Dword(1));
    Put(HKCU, WindowMetrics, "Shell Icon Size", Sz("48"));
    Put(HKCR, MyComputer, "InfoTip", Sz("tip"));
    Put(HKLM, RegWiz, "@", Sz("1"));
    // Walks the components in order. For each check box it records the name, the tick, the enabled
    // flag and the Tag; for each edit it records the text and whether it is hidden. Two calls
    // therefore compare as plain vectors.
    auto state = [&] {
        std::vector<std::string> lines;
        for (TComponent* c : form->Components())
            if (auto* box = dynamic_cast<TCheckBox*>(c))
                lines.push_back(box->Name() + (box->Checked() ? " x" : " -") +
                                (box->Enabled() ? "" : " disabled") + " " +
                                std::to_string(box->Tag()));
            else if (auto* edit = dynamic_cast<TEdit*>(c))
                lines.push_back(edit->Name() + " " + edit->Text() +
                                (edit->Visible() ? "" : " hidden"));
        return lines;
    };
    Read();
    auto once = state();
    Read();
    // A second Read over the same registry must give an identical window and leave nothing
    // counted.
    EXPECT_EQ(state(), once);
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(ApplyEnabled());
}

// A step of Read that raises ends Read, but the change handlers must not stay silenced.
TEST_F(ReadMissingKeyTest, AnErrorDuringReadStillLetsChangesCount) {
    struct BrokenPart {
        // Throws the registry exception on every call, so Read cannot get past this step.
        void Read(TRegistry&) { throw ERegistryException("broken"); }
    } broken;
    ReadApplySteps failingSteps;
    // The step list holds only the broken step, and it is moved into this Settings, so its Read
    // runs nothing else.
    failingSteps.Join(StepTable<BrokenPart>{.readWithRegistry = &BrokenPart::Read}, broken);
    MessageTexts texts;
    Settings settings(*form, *app, form->Changes(), texts, std::move(failingSteps));
    EXPECT_THROW(settings.OdczytajButtonClick(nullptr), ERegistryException);
    // The click afterwards proves the point: it must mark BoxNoRun and raise the count to 1.
    EXPECT_FALSE(form->Changes().ReadInProgress());
    Click("BoxNoRun");
    EXPECT_TRUE(Marked("BoxNoRun"));
    EXPECT_EQ(Count(), 1);
}

} // namespace
