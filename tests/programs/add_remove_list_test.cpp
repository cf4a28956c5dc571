// The list of installed programs: which entries it shows, in what order, and the key of
// each beside it.
#include "platform/registry.h"
#include "tests/programs/programs_fixture.h"

#include <map>

namespace {

using AddRemoveListTest = ProgramsTest;

// Collects each entry's key name in the entries' order, so one assertion can compare the keys
// behind the list; an empty vector gives an empty result.
std::vector<std::string> KeyNames(const std::vector<UninstallEntry>& entries) {
    std::vector<std::string> names;
    for (const UninstallEntry& entry : entries)
        names.push_back(entry.keyName);
    return names;
}

// The registry's creation order differs from the sorted order on purpose, so the test checks that
// sorting moves the key list and the entry vector along with the items, index for index.
TEST_F(AddRemoveListTest, DisplayNamesAreSortedAndEachKeyStandsAtItsNamesPosition) {
    const std::map<std::string, std::string> keyOf = {
        {"gamma", "g"}, {"Alfa", "a"}, {"beta", "b1"}, {"Beta", "b2"}};
    // The registry's order is not the list's. "Beta" equals "beta" in the list's order, so
    // either may come first; its key must follow it.
    for (const char* name : {"gamma", "Alfa", "beta", "Beta"})
        PutProgram(Machine64, keyOf.at(name), name, "");
    OpenWindow();

    std::vector<std::string> items = Items();
    ASSERT_EQ(items.size(), 4u);
    // Only the ends are fixed here. Positions 1 and 2 hold "beta" and "Beta" in either order, so
    // the loop below checks each row through its own name's key.
    EXPECT_EQ(items[0], "Alfa");
    EXPECT_EQ(items[3], "gamma");
    const std::vector<std::string>& keys = Programs().AddRemoveKeys.Lines();
    ASSERT_EQ(keys.size(), items.size());
    ASSERT_EQ(Programs().AddRemoveEntries.size(), items.size());
    // keyOf is looked up by the shown name. For items {"Alfa", "Beta", "beta", "gamma"}, row 1
    // must carry "b2" and row 2 "b1". The other order of the tie swaps both.
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(keys[i], keyOf.at(items[i])) << i;
        EXPECT_EQ(Programs().AddRemoveEntries[i].keyName, keyOf.at(items[i])) << i;
    }
}

TEST_F(AddRemoveListTest, NamesInEveryScriptAreShownExactly) {
    // The key name's bytes are expected back unchanged in both the key list and the entries, and
    // the display name is expected back unchanged as an item.
    PutProgram(User, "Программа \xED\xA0\x80", "张伟 Ελένη Олена", "");
    OpenWindow();
    EXPECT_EQ(Items(), std::vector<std::string>{"张伟 Ελένη Олена"});
    EXPECT_EQ(Programs().AddRemoveKeys.Lines(), std::vector<std::string>{"Программа \xED\xA0\x80"});
    EXPECT_EQ(KeyNames(Programs().AddRemoveEntries),
              std::vector<std::string>{"Программа \xED\xA0\x80"});
}

// Only the entries whose DisplayName is a plain String are listed. The expand string, DWORD,
// binary and multi-string names are skipped, as is an entry with no name, while an empty plain
// string still yields an item.
TEST_F(AddRemoveListTest, OnlyAPlainStringIsADisplayNameAndAnEmptyOneIsListed) {
    PutEntry(Machine64, "expand", ExactValue::Text(RegistryTypeCode::ExpandString, "E"));
    PutEntry(Machine64, "dword", Typed(RegistryTypeCode::DWord, std::string("\1\0\0\0", 4)));
    PutEntry(Machine64, "binary", Typed(RegistryTypeCode::Binary, "B"));
    PutEntry(Machine64, "multi", ExactValue::Text(RegistryTypeCode::MultiString, "M"));
    PutEntry(Machine64, "none", std::nullopt, Sz("uninstall.exe"));
    PutEntry(Machine64, "empty", Sz(""));
    PutEntry(Machine64, "plain", Sz("Plain"));
    OpenWindow();

    // The empty name sorts before "Plain", so the key "empty" leads the key list in step with it.
    EXPECT_EQ(Items(), (std::vector<std::string>{"", "Plain"}));
    EXPECT_EQ(Programs().AddRemoveKeys.Lines(), (std::vector<std::string>{"empty", "plain"}));
}

TEST_F(AddRemoveListTest, TheThreePlacesAreMergedAndEachEntryKnowsItsPlace) {
    // One key name in every place: three registrations, not one.
    PutProgram(Machine64, "Shared", "Shared (64)", "64");
    PutProgram(Machine32, "Shared", "Shared (32)", "32");
    PutProgram(User, "Shared", "Shared (user)", "user");
    PutProgram(Machine32, "Old", "An old 32-bit program", "old");
    OpenWindow();

    EXPECT_EQ(Items(), (std::vector<std::string>{"An old 32-bit program", "Shared (32)",
                                                 "Shared (64)", "Shared (user)"}));
    const std::vector<UninstallEntry>& entries = Programs().AddRemoveEntries;
    EXPECT_EQ(KeyNames(entries), (std::vector<std::string>{"Old", "Shared", "Shared", "Shared"}));
    // The expected places follow the sorted items: "An old 32-bit program" and "Shared (32)" both
    // live in Machine32.
    const UninstallPlace expected[] = {Machine32, Machine32, Machine64, User};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(entries[i].place.root, expected[i].root) << i;
        EXPECT_EQ(entries[i].place.view, expected[i].view) << i;
    }
    // Each item starts its own uninstaller.
    for (int i = 0; i < 4; ++i) {
        // Each row must start the command stored in its own place, which shows that the entry's
        // place, not just its shared key name, picks the registry root and view.
        Select(i);
        Uninstall();
    }
    EXPECT_EQ(Started(), (std::vector<std::string>{"old", "32", "64", "user"}));
}

TEST_F(AddRemoveListTest, WithoutEntriesTheListIsEmptyAndTheButtonsDoNothing) {
    OpenWindow();
    EXPECT_TRUE(Items().empty());
    // An uninstall key without entries in one place, none at all in the others.
    platform.registry.OpenKeyIn(RootKey::LocalMachine, RegistryView::Bits64, UninstallKeyPath,
                                true);
    // This snapshot is taken after the empty key was created, so the final comparison shows only
    // what the buttons themselves write or delete.
    RegistrySnapshot before = platform.registry.Snapshot();
    Read();
    Uninstall();
    // Nothing is selected, so the queued Yes is never used and no box appears.
    Remove({mb::IdYes});

    EXPECT_TRUE(Items().empty());
    EXPECT_TRUE(Programs().AddRemoveKeys.Lines().empty());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(Started().empty());
    EXPECT_EQ(platform.registry.Snapshot(), before);
}

TEST_F(AddRemoveListTest, ReadRebuildsTheListAndClearsTheSelection) {
    PutProgram(Machine64, "first", "First", "1");
    PutProgram(User, "gone", "Gone", "2");
    OpenWindow();
    // Row 1 is "Gone". After it is deleted and "New" is added, Read must rebuild from the registry
    // and drop the selection to -1 rather than leave index 1 on "New".
    Select(1);
    DeleteEntry(User, "gone");
    PutProgram(Machine32, "new", "New", "3");

    Read();

    EXPECT_EQ(Items(), (std::vector<std::string>{"First", "New"}));
    EXPECT_EQ(Programs().AddRemoveKeys.Lines(), (std::vector<std::string>{"first", "new"}));
    EXPECT_EQ(List().ItemIndex(), -1);
}

TEST_F(AddRemoveListTest, TheCallersAccessorIsLeftOnTheMachineRootWithNoKeyOpen) {
    PutProgram(User, "user", "User's", "");
    OpenWindow();
    TRegistry registry(platform.registry);
    // The accessor starts on the 32-bit view with Software open. The checks below expect
    // ReadAddRemove to reset it to the machine root and the 64-bit view with no key open.
    registry.SetView(RegistryView::Bits32);
    ASSERT_TRUE(registry.OpenKey("Software", false));

    Programs().ReadAddRemove(registry);

    EXPECT_EQ(registry.RootKey(), RootKey::LocalMachine);
    EXPECT_EQ(registry.View(), RegistryView::Bits64);
    EXPECT_FALSE(registry.HasCurrentKey());
    // Called directly on this accessor, it still fills the window's list, which then holds only
    // the user entry.
    EXPECT_EQ(Items(), (std::vector<std::string>{"User's"}));
}

} // namespace
