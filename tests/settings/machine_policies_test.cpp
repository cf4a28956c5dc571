// Read also reads the user's policies at the same path under HKEY_LOCAL_MACHINE and keeps
// what it finds for the window to tell; the controls and Apply stay with the user's values.
#include "mainwindow/setting_truth.h"
#include "tests/settings/recording_store.h"
#include "tests/settings/settings_fixture.h"

#include <algorithm>

namespace {

using namespace paths;
using Kind = MachineState::Kind;

// Reads the machine state through the form's truth object, by control name.
class MachinePoliciesTest : public SettingsTest {
protected:
    MachineState StateOf(const std::string& control) const {
        return form->Truth().MachineStateOf(control);
    }
};

// Each case puts one HKLM value, runs Read, checks the kept state, then removes the value so the
// next case starts with none. A DWORD other than the on or off value becomes Other, with its text
// in hex and decimal, for example 2 as "0x00000002 (2)". A string becomes Other with its text as
// is. NoDrives is On only at 0x3FFFFFF, so a mask of 4 is Other.
TEST_F(MachinePoliciesTest, ReadsEachValueByItsRowsRules) {
    const struct {
        const char* title;
        std::string path, name;
        RegistryValue value;
        const char* control;
        MachineState state;
    } cases[] = {
        {"on", PoliciesExplorer, "NoRun", Dword(1), "BoxNoRun", {Kind::On, ""}},
        {"off", PoliciesExplorer, "NoRun", Dword(0), "BoxNoRun", {Kind::Off, ""}},
        {"another number",
         PoliciesExplorer,
         "NoRun",
         Dword(2),
         "BoxNoRun",
         {Kind::Other, "0x00000002 (2)"}},
        {"binary on", PoliciesExplorer, "NoRun", Bin({1, 0, 0, 0}), "BoxNoRun", {Kind::On, ""}},
        {"binary off", PoliciesExplorer, "NoRun", Bin({0, 0, 0, 0}), "BoxNoRun", {Kind::Off, ""}},
        {"a string", PoliciesExplorer, "NoRun", Sz("1"), "BoxNoRun", {Kind::Other, "1"}},
        {"all drives",
         PoliciesExplorer,
         "NoDrives",
         Dword(0x3FFFFFF),
         "NoDrivesBox",
         {Kind::On, ""}},
        {"a drive mask",
         PoliciesExplorer,
         "NoDrives",
         Dword(4),
         "NoDrivesBox",
         {Kind::Other, "0x00000004 (4)"}},
        {"the system key",
         System,
         "DisableRegistryTools",
         Dword(1),
         "DisableRegistryToolsBox",
         {Kind::On, ""}},
        {"the network key",
         Network,
         "NoEntireNetwork",
         Dword(0),
         "NoEntireNetworkBox",
         {Kind::Off, ""}},
    };
    for (const auto& c : cases) {
        Put(HKLM, c.path, c.name, c.value);
        Read();
        EXPECT_EQ(StateOf(c.control), c.state) << c.title;
        Remove(HKLM, c.path, c.name);
    }
}

// Once the machine value is gone, a second Read must drop the state found by the first. Controls
// that never had a machine value stay default too, and nothing is reported in a message box.
TEST_F(MachinePoliciesTest, FindsNothingWhereTheMachineHasNoValue) {
    Put(HKLM, PoliciesExplorer, "NoRun", Dword(1));
    Read();
    ASSERT_EQ(StateOf("BoxNoRun").kind, Kind::On);
    Remove(HKLM, PoliciesExplorer, "NoRun");
    Read();
    EXPECT_EQ(StateOf("BoxNoRun"), MachineState{});
    EXPECT_EQ(StateOf("BoxNoLogOff"), MachineState{});
    EXPECT_EQ(StateOf("NoAddingComponentsBox"), MachineState{});
    EXPECT_TRUE(platform.messageBoxes.shown.empty());
}

// HKLM values give no machine state when they lie outside the policy keys, like the Desktop value,
// or when their name belongs to a place outside them, like IsShortcut. Edits get no machine state
// either.
TEST_F(MachinePoliciesTest, LeavesSettingsOutsideTheUsersPoliciesAlone) {
    Put(HKLM, Desktop, "DragFullWindows", Sz("1"));
    Put(HKLM, PoliciesExplorer, "IsShortcut", Dword(1));
    Read();
    EXPECT_EQ(StateOf("DragFullWindowsBox"), MachineState{});
    EXPECT_EQ(StateOf("IsShortcutBox"), MachineState{});
    EXPECT_EQ(StateOf("RegisteredOwnerEdit"), MachineState{});
}

// The box follows HKCU only. Machine NoRun 1 leaves BoxNoRun unticked, and user NoClose 1 ticks
// BoxNoClose despite machine 0. Neither value marks the box or adds to the count.
TEST_F(MachinePoliciesTest, TheBoxKeepsShowingTheUsersValue) {
    Put(HKLM, PoliciesExplorer, "NoRun", Dword(1));
    Put(HKLM, PoliciesExplorer, "NoClose", Dword(0));
    Put(HKCU, PoliciesExplorer, "NoClose", Dword(1));
    Read();
    EXPECT_FALSE(Box("BoxNoRun").Checked());
    EXPECT_TRUE(Box("BoxNoClose").Checked());
    EXPECT_FALSE(Marked("BoxNoRun"));
    EXPECT_EQ(Count(), 0);
}

// ApplyNow runs before the click so that the snapshot sees only the click's write. The HKLM value
// stays untouched, so its state is still Off after Apply.
TEST_F(MachinePoliciesTest, ApplyWritesOnlyTheUsersValue) {
    Put(HKLM, PoliciesExplorer, "NoRun", Dword(0));
    ApplyNow();
    Click("BoxNoRun");
    auto before = platform.registry.Snapshot();
    Apply();
    ExpectChangesSince(before, {ValueLine(HKCU, PoliciesExplorer, "NoRun", Dword(1))});
    EXPECT_EQ(StateOf("BoxNoRun").kind, Kind::Off);
}

// The five machine policy keys whose opening is counted below.
const std::string* const PolicyKeys[] = {&PoliciesExplorer, &ActiveDesktop, &Network, &System,
                                         &WinOldApp};

class MachinePolicyVisitsTest : public MachinePoliciesTest {
protected:
    // An unrelated value makes each HKLM key exist before SetUp runs. The recording store is put
    // in place before the base SetUp, and its log is cleared afterwards, so only the test's own
    // Read is counted.
    void SetUp() override {
        for (const std::string* path : PolicyKeys)
            Put(HKLM, *path, "Unrelated", Dword(1));
        platform.Replace(recording);
        MachinePoliciesTest::SetUp();
        recording.log.clear();
    }

    RecordingStore recording{platform.registry};
};

// A single Read must open each machine policy key exactly once, however many of that key's values
// it reads.
TEST_F(MachinePolicyVisitsTest, OpensEachMachinePolicyKeyOncePerRead) {
    Read();
    std::vector<std::string> visits = KeyVisits(recording.log);
    for (const std::string* path : PolicyKeys) {
        std::string line = "open " + KeyLine(HKLM, *path);
        EXPECT_EQ(std::count(visits.begin(), visits.end(), line), 1) << line;
    }
}

} // namespace
