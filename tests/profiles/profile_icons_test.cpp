// The icon section of a profile: 39 lines after its opener, each changing its slot wholly
// or not at all; an error stops the load at its line with the earlier lines applied.
#include "tests/profiles/profiles_fixture.h"

namespace {

// The fixture gives C:\i.ico a single icon, so only index 0 is valid in it, and gives
// C:\readme.txt no icon at all.
class ProfileIconsTest : public ProfilesTest {};

// Every other line repeats its slot's current location, so only slot 9 differs. It takes both the
// location and the picture, and Count becomes 1.
TEST_F(ProfileIconsTest, AnIconLineGivesItsSlotTheLocationAndPicture) {
    LoadLines(IconSection("[Ikony]", 9, "C:\\i.ico,0"));
    EXPECT_EQ(Location(9), "C:\\i.ico,0");
    EXPECT_EQ(Picture(9), "C:\\i.ico,0");
    EXPECT_TRUE(SlotMarked(9));
    EXPECT_FALSE(SlotMarked(8));
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(ApplyEnabled());
}

// By these cases, a line of exactly seven characters whose middle five are "Ikony" opens the
// section, whatever its first and last characters are. Length, case and the inner text all matter.
// When the section is not opened, no line names a setting and one error box appears.
TEST_F(ProfileIconsTest, WhichLinesOpenTheIconSection) {
    struct {
        const char* opener;
        bool opens;
    } const cases[] = {{"[Ikony]", true},   {"(Ikony)", true},    {"xIkonyx", true},
                       {"[Ikony] ", false}, {"[ikony]", false},   {"Ikony", false},
                       {"[Ikony", false},   {"[[Ikony]]", false}, {"[Pulpit]", false}};
    for (const auto& [opener, opens] : cases) {
        SCOPED_TRACE(opener);
        Read();
        platform.messageBoxes.shown.clear();
        LoadLines(IconSection(opener, 2, "C:\\i.ico,0"));
        EXPECT_EQ(SlotMarked(2), opens);
        EXPECT_EQ(Location(2) == "C:\\i.ico,0", opens);
        // Nothing else in the file is a profile setting.
        EXPECT_EQ(ErrorCount(), opens ? 0 : 1);
    }
}

// The second opener starts another 39 lines, which override slot 0 again. C:\gone.ico does not
// exist, so the picture stays from the first section. Count 2 is slot 0 plus BoxNoRun.
TEST_F(ProfileIconsTest, ASecondSectionReadsAnother39Lines) {
    std::vector<std::string> lines = IconSection("[Ikony]", 0, "C:\\i.ico,0");
    std::vector<std::string> second = IconSection("[Ikony]", 0, "C:\\gone.ico,4");
    lines.insert(lines.end(), second.begin(), second.end());
    lines.push_back("BoxNoRun=1");
    LoadLines(lines);
    EXPECT_EQ(Location(0), "C:\\gone.ico,4");
    EXPECT_EQ(Picture(0), "C:\\i.ico,0") << "a missing file keeps the picture";
    EXPECT_EQ(Count(), 2) << "a slot counts once, and the line after the sections is applied";
    EXPECT_TRUE(Box("BoxNoRun").Checked());
}

TEST_F(ProfileIconsTest, ALineWithoutAPictureStillBecomesTheLocation) {
    // The locations tried are a missing file, a file without an index, a lone space and another
    // library index. Each becomes the location, while slot 20 keeps the picture Read gave it.
    for (const char* location : {"C:\\gone.ico,3", "C:\\i.ico", " ", "shell32.dll,3"}) {
        SCOPED_TRACE(location);
        Read();
        LoadLines(IconSection("[Ikony]", 20, location));
        EXPECT_EQ(Location(20), location);
        EXPECT_EQ(Picture(20), "shell32.dll,12") << "the old picture stays";
        EXPECT_TRUE(SlotMarked(20));
        EXPECT_EQ(ErrorCount(), 0);
    }
}

// A profile writes an empty line for a slot whose location it cannot hold.
TEST_F(ProfileIconsTest, AnEmptyLineLeavesItsSlotAsItIs) {
    // Slot 20 is changed first, so the test can see that its empty line leaves that change in
    // place.
    Slots().ChangeSlot(20, "C:\\i.ico,0", std::nullopt);
    std::vector<std::string> lines = IconSection("[Ikony]", 20, "");
    // lines[0] is the opener and slot s sits at index 1 + s, so index 22 is slot 21.
    lines[1 + 21] = "C:\\gone.ico,1";
    LoadLines(lines);
    EXPECT_EQ(Location(20), "C:\\i.ico,0");
    EXPECT_EQ(Location(21), "C:\\gone.ico,1");
    EXPECT_EQ(Count(), 2) << "the lines after it keep their slots";
    EXPECT_EQ(ErrorCount(), 0);
}

// The load stops at the failing line: the lines before it stay applied and marked, the slot
// of that line is left wholly as it was, and nothing after it is applied.
TEST_F(ProfileIconsTest, AnErrorStopsTheLoadAtItsLine) {
    // The failing lines are an index that is not a number, index 5 in a file with one icon, and a
    // file with no icon.
    struct {
        std::string line;
        std::string error;
    } const cases[] = {
        {"C:\\i.ico,one", "'one' is not a valid integer value."},
        {"C:\\i.ico,5", "Unable to Replace Image."},
        {"C:\\readme.txt,0", "Unable to Replace Image."},
    };
    // With both keys present and set to 0, Read unticks both boxes, so the lines after the failure
    // can be seen to do nothing.
    Put(HKCU, paths::PoliciesExplorer, "NoRun", Dword(0));
    Put(HKCU, paths::PoliciesExplorer, "NoFind", Dword(0));
    for (const auto& [line, error] : cases) {
        SCOPED_TRACE(line);
        Read();
        platform.messageBoxes.shown.clear();
        std::vector<std::string> lines{"BoxNoRun=1"};
        std::vector<std::string> icons = IconSection("[Ikony]", 6, line);
        // Slot 0's line comes before the failing slot 6, and it shows that earlier lines stay
        // applied and marked.
        icons[1] = "C:\\i.ico,0";
        lines.insert(lines.end(), icons.begin(), icons.end());
        lines.push_back("BoxNoFind=1");
        const std::string before = Location(6);
        LoadLines(lines);
        ASSERT_EQ(ErrorCount(), 1);
        EXPECT_EQ(ErrorText(), error);
        EXPECT_TRUE(Box("BoxNoRun").Checked());
        EXPECT_TRUE(SlotMarked(0));
        EXPECT_EQ(Location(6), before);
        EXPECT_FALSE(SlotMarked(6));
        EXPECT_FALSE(Box("BoxNoFind").Checked());
        // Count 2 is BoxNoRun and slot 0. Slot 6 keeps its old location, and BoxNoFind is never
        // reached.
        EXPECT_EQ(Count(), 2);
        EXPECT_TRUE(ApplyEnabled());
    }
}

TEST_F(ProfileIconsTest, AShortSectionStopsAtTheMissingLine) {
    std::vector<std::string> lines{"BoxNoRun=1", "[Ikony]", "C:\\i.ico,0", "shell32.dll,4"};
    LoadLines(lines);
    ASSERT_EQ(ErrorCount(), 1);
    EXPECT_EQ(ErrorText(), "List index out of bounds (4)");
    EXPECT_TRUE(Box("BoxNoRun").Checked());
    EXPECT_EQ(Location(0), "C:\\i.ico,0");
    EXPECT_EQ(Location(1), "shell32.dll,4");
    EXPECT_TRUE(SlotMarked(1));
}

// With no opener, slot 11 keeps its earlier change and its mark. Count 2 is that slot plus
// BoxNoRun.
TEST_F(ProfileIconsTest, AFileWithoutAnIconSectionLeavesTheSlotsAlone) {
    Slots().ChangeSlot(11, "C:\\i.ico,0", std::nullopt);
    LoadLines({"[MenuStart]", "BoxNoRun=1", "[Podpowiedzi]"});
    EXPECT_EQ(Location(11), "C:\\i.ico,0");
    EXPECT_TRUE(SlotMarked(11));
    EXPECT_EQ(Count(), 2);
}

} // namespace
