// A saved profile loads back as itself: text it cannot hold is left out and named instead.
#include "tests/profiles/profiles_fixture.h"

#include <algorithm>

namespace {

class ProfileRoundTripTest : public ProfilesTest {};

TEST_F(ProfileRoundTripTest, AProfileOfAFreshlyReadWindowMarksNothingWhenLoadedBack) {
    // Every kind of control: boxes ticked and not, a group box's box, edits, icon slots.
    Put(HKCU, paths::PoliciesExplorer, "NoRun", Dword(1));
    Put(HKCU, paths::PoliciesExplorer, "NoFind", Dword(0));
    Put(HKCU, paths::System, "NoDispCPL", Dword(1));
    Put(HKCR, paths::MyComputer, "InfoTip", Sz("first\r\nsecond"));
    Put(HKCR, "CLSID\\{3DC7A020-0ACD-11CF-A9BB-00AA004AE837}", "InfoTip", Sz("x\r\n[Ikony]"));
    Put(HKCR, "CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}", "InfoTip", Sz("x\ny=1"));
    Put(HKLM, paths::CurrentVersion, "RegisteredOrganization", Sz("[Ikony]"));
    Put(HKLM, paths::CurrentVersion, "RegisteredOwner", Sz("Ola = Kowalska"));
    Read();
    const std::vector<std::string> lines = SaveProfile();
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(ErrorCount(), 1);
    EXPECT_EQ(ErrorText(), "Tych ustawień nie zapisano w profilu, bo ich tekst ma kilka wierszy, a "
                           "profil przechowuje tylko jeden: 'Mój Komputer', 'Kosz', 'Internet'.");
    for (const char* leftOut : {"MyComputerEdit=", "RecycleEdit=", "InternetEdit="})
        EXPECT_FALSE(std::ranges::any_of(lines, [&](const std::string& line) {
            return line.starts_with(leftOut);
        })) << leftOut;
    EXPECT_TRUE(std::ranges::find(lines, "RegisteredOrganizationEdit=[Ikony]") != lines.end());

    platform.messageBoxes.shown.clear();
    Read();
    OpenProfile(ProfileName);

    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_EQ(ErrorCount(), 0);
    EXPECT_EQ(Edit("InternetEdit").Text(), "x\r\n[Ikony]");
    EXPECT_EQ(Edit("RegisteredOrganizationEdit").Text(), "[Ikony]");
}

// An icon line is told by its place in the section, so the slot keeps an empty line, which
// leaves it alone on loading; without it the text after the break would open a second
// section and shift every slot.
TEST_F(ProfileRoundTripTest, AnIconLocationWithALineBreakKeepsAnEmptyLineAndIsNamed) {
    Put(HKLM, places::ShellIconsTable, "3", Sz("C:\\i.ico,0\r\n[Ikony]"));
    // The index does not convert: Read stops there with its error, the location the slot's.
    Read();
    ASSERT_EQ(Location(9), "C:\\i.ico,0\r\n[Ikony]");
    platform.messageBoxes.shown.clear();
    const std::vector<std::string> lines = SaveProfile();
    ASSERT_EQ(lines.size(), 141u);
    EXPECT_EQ(lines[101], "[Ikony]");
    EXPECT_EQ(lines[101 + 1 + 9], "");
    EXPECT_EQ(lines[101 + 1 + 10], Location(10));
    ASSERT_EQ(ErrorCount(), 1);
    EXPECT_EQ(ErrorText(), "Tych ustawień nie zapisano w profilu, bo ich tekst ma kilka wierszy, a "
                           "profil przechowuje tylko jeden: 'Zamknięty folder'.");

    Read();
    platform.messageBoxes.shown.clear();
    OpenProfile(ProfileName);

    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(SlotMarked(9));
    EXPECT_EQ(Location(9), "C:\\i.ico,0\r\n[Ikony]");
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(ProfileRoundTripTest, AFileWithoutProfileLinesIsNamedAndChangesNothing) {
    Read();
    const RegistrySnapshot before = platform.registry.Snapshot();
    Load(std::string("Some notes\r\n[Pulpit]\r\nNoSuchBox=1\r\n\x01\x02 bytes", 38));

    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(platform.registry.Snapshot(), before);
    ASSERT_EQ(ErrorCount(), 1);
    EXPECT_EQ(ErrorText(), "Plik " + ProfileName + " nie zawiera ustawień profilu.");
}

} // namespace
