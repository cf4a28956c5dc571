// The .reg export of a profile: imported as `reg import` does, into an empty registry or one
// holding the opposite state, it brings the machine to the profile's state, as Read shows it.
#include "platform/registry_store.h"
#include "tests/undo/reg_file_reader.h"
#include "tests/verbs/export_fixture.h"
#include "verbs/profile_export.h"

#include <algorithm>

namespace {

// A setting of every encoding the export writes, and the three whose write depends on the
// machine.
const std::vector<ProfileLine> Profile = {
    {"BoxNoRun", "1"},
    {"BoxNoClose", "0"},
    {"NoDrivesBox", "1"},
    {"DragFullWindowsBox", "0"},
    {"ShellIconSizeBox", "1"},
    {"IsShortcutBox", "0"},
    {"DescriptiveIconsBox", "1"},
    {"RegDoneBox", "1"},
    {"EditMenuShowDelay", " 250 "},
    {"MyComputerEdit", "Mój komputer \"C:\\\""},
    {"IETitleEdit", ""},
    {"RegisteredOwnerEdit", "Jan"},
    {"LinkBox", "1"},
    {"FlexibleBinBox", "1"},
    {"BMPIconBox", "1"},
};

const std::vector<ProfileLine> Opposite = {
    {"BoxNoRun", "0"},
    {"BoxNoClose", "1"},
    {"NoDrivesBox", "0"},
    {"DragFullWindowsBox", "1"},
    {"ShellIconSizeBox", "0"},
    {"IsShortcutBox", "1"},
    {"DescriptiveIconsBox", "0"},
    {"RegDoneBox", "0"},
    {"EditMenuShowDelay", "10"},
    {"MyComputerEdit", "Inny"},
    {"IETitleEdit", "Tytuł"},
    {"RegisteredOwnerEdit", "Anna"},
};

// What Read shows once the profile is in place: the menu delay is written trimmed.
const std::vector<ProfileLine> ProfileAsRead = {
    {"BoxNoRun", "1"},
    {"BoxNoClose", "0"},
    {"NoDrivesBox", "1"},
    {"DragFullWindowsBox", "0"},
    {"ShellIconSizeBox", "1"},
    {"IsShortcutBox", "0"},
    {"DescriptiveIconsBox", "1"},
    {"RegDoneBox", "1"},
    {"EditMenuShowDelay", "250"},
    {"MyComputerEdit", "Mój komputer \"C:\\\""},
    {"IETitleEdit", ""},
    {"RegisteredOwnerEdit", "Jan"},
};

const std::vector<std::string> Edits = {"EditMenuShowDelay", "MyComputerEdit", "IETitleEdit",
                                        "RegisteredOwnerEdit"};

std::vector<std::string> IconLocations(const std::string& file) {
    std::vector<std::string> locations;
    for (int slot = 0; slot < 39; ++slot)
        locations.push_back(file + "," + std::to_string(slot));
    return locations;
}

// Read takes an icon's location only when its file is there.
void AddIconFiles(FakePlatform& machine) {
    for (const char* file : {"C:\\Icons\\a.ico", "D:\\b.ico", "E:\\user.ico"})
        machine.files.AddFile(file, "");
}

void ExpectReadsAs(FakePlatform& machine, const std::vector<ProfileLine>& state,
                   const std::vector<std::string>& icons) {
    AddIconFiles(machine);
    ReadBack read(machine);
    for (const ProfileLine& line : state) {
        bool isEdit = std::find(Edits.begin(), Edits.end(), line.name) != Edits.end();
        if (isEdit)
            EXPECT_EQ(read.Text(line.name), line.value) << line.name;
        else
            EXPECT_EQ(read.Ticked(line.name), line.value == "1") << line.name;
    }
    std::vector<std::string> slots(read.IconLocations().begin(), read.IconLocations().begin() + 39);
    EXPECT_EQ(slots, icons);
}

class ExportRegTest : public ExportTest {
protected:
    ProfileExport Export(const std::vector<ProfileLine>& settings,
                         const std::vector<std::string>& icons = {}) {
        return RegExportOf(ProfileOf(settings, icons));
    }
};

TEST_F(ExportRegTest, ImportedIntoAnEmptyRegistryGivesTheProfilesState) {
    std::vector<std::string> icons = IconLocations("C:\\Icons\\a.ico");
    ProfileExport exported = Export(Profile, icons);
    FakePlatform machine;
    ImportRegFile(exported.content, machine.registry);
    ExpectReadsAs(machine, ProfileAsRead, icons);
}

// The opposite state holds every value the profile deletes, and a per-user copy of an icon
// that Read would otherwise find before the machine's.
TEST_F(ExportRegTest, ImportedOverTheOppositeStateGivesTheProfilesState) {
    std::vector<std::string> icons = IconLocations("C:\\Icons\\a.ico");
    std::vector<std::string> otherIcons = IconLocations("D:\\b.ico");
    FakePlatform machine;
    ImportRegFile(Export(Opposite, otherIcons).content, machine.registry);
    machine.registry.Put(RootKey::CurrentUser,
                         "Software\\Classes\\CLSID\\{20D04FE0-3AEA-1069-A2D8-08002B30309D}"
                         "\\DefaultIcon",
                         "", RegistryValue::String("E:\\user.ico,2"));
    otherIcons[0] = "E:\\user.ico,2";
    ExpectReadsAs(machine, Opposite, otherIcons);

    ImportRegFile(Export(Profile, icons).content, machine.registry);
    ExpectReadsAs(machine, ProfileAsRead, icons);
}

// A setting the profile does not name is not touched, whatever the empty registry would read
// as: the export is the profile's, not a whole machine's.
TEST_F(ExportRegTest, WritesOnlyWhatTheProfileNames) {
    ProfileExport exported = Export({{"BoxNoRun", "1"}});
    FakePlatform machine;
    ImportRegFile(exported.content, machine.registry);
    RegistrySnapshot written = machine.registry.Snapshot();
    ASSERT_EQ(written.values.size(), 1u);
    EXPECT_EQ(written.values.begin()->first.second, "NoRun");
    EXPECT_EQ(written.values.begin()->second, RegistryValue::DWord(1));
    EXPECT_TRUE(exported.leftOut.empty());
}

TEST_F(ExportRegTest, ListsTheSettingsWhoseWriteDependsOnTheMachineAndWritesNoneOfThem) {
    ShipEnglish();
    ProfileExport exported = Export(Profile);
    EXPECT_EQ(exported.leftOut,
              (std::vector<std::string>{
                  "Explorer / Create shortcuts without 'Shortcut to': left out: changes one "
                  "byte of a value the machine holds",
                  "Desktop / Allow renaming and deleting the Recycle Bin on the desktop: left "
                  "out: changes one byte of a value the machine holds",
                  "Explorer / Show thumbnails of bitmaps: left out: its key depends on the file "
                  "class the machine gives these files"}));
    FakePlatform machine;
    ImportRegFile(exported.content, machine.registry);
    for (const auto& [place, value] : machine.registry.Snapshot().values) {
        EXPECT_NE(place.second, "link");
        EXPECT_NE(place.second, "Attributes");
    }
}

// The loader stops at an icon section that ends early: nothing is exported.
TEST_F(ExportRegTest, AProfileStoppingAtABadLineRaises) {
    std::vector<std::string> shortSection = IconLocations("C:\\a.ico");
    shortSection.pop_back();
    TStringList profile = ProfileOf({{"BoxNoRun", "1"}}, shortSection);
    EXPECT_THROW(RegExportOf(profile), std::exception);
    EXPECT_THROW(PolExportOf(profile), std::exception);
}

} // namespace
