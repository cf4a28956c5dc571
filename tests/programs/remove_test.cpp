// "&Usuń wpis": the question, the deletion of the selected entry's own key with everything
// below it, the report, and the rebuilt list.
#include "platform/exceptions.h"
#include "tests/programs/programs_fixture.h"

namespace {

const std::string Warning = "Uwaga!";
const std::string Question = "Czy na pewno chcesz usunąć ten wpis z rejestru ?";
const std::string Deleted = "Klucz został poprawnie usunięty z rejestru.";
const std::string Failed = "Nie udało się usunąć klucza z rejestru.";
// The question box as Boxes() writes it, so tests compare it directly.
const std::string QuestionBox = BoxLine(Warning, Question, 0x24);

using RemoveTest = ProgramsTest;

// Answering No must change nothing at all, down to which row stays selected.
TEST_F(RemoveTest, NoLeavesTheRegistryTheListAndTheSelectionAlone) {
    PutProgram(Machine64, "a", "A", "a.exe");
    PutProgram(Machine64, "b", "B", "b.exe");
    OpenWindow();
    Select(1);
    RegistrySnapshot before = platform.registry.Snapshot();

    Remove({mb::IdNo});

    EXPECT_EQ(Boxes(), std::vector<std::string>{QuestionBox});
    EXPECT_EQ(platform.registry.Snapshot(), before);
    EXPECT_EQ(Items(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(List().ItemIndex(), 1);
}

// Both rows read "Same", and the key list keeps them in creation order. Removing row 1 must delete
// "second", so the deletion goes by the row's key, not by the shown name.
TEST_F(RemoveTest, OfTwoEqualNamesTheSecondGoesAndTheFirstStays) {
    PutProgram(Machine64, "first", "Same", "1.exe");
    PutProgram(Machine64, "second", "Same", "2.exe");
    OpenWindow();
    ASSERT_EQ(Programs().AddRemoveKeys.Lines(), (std::vector<std::string>{"first", "second"}));
    Select(1);

    Remove({mb::IdYes});

    EXPECT_EQ(Boxes(), (std::vector<std::string>{QuestionBox, BoxLine(Warning, Deleted, 0x40)}));
    EXPECT_FALSE(EntryExists(Machine64, "second"));
    EXPECT_TRUE(EntryExists(Machine64, "first"));
    EXPECT_EQ(Items(), std::vector<std::string>{"Same"});
    EXPECT_EQ(Programs().AddRemoveKeys.Lines(), std::vector<std::string>{"first"});
    // After a deletion the list is rebuilt and no row stays selected.
    EXPECT_EQ(List().ItemIndex(), -1);
}

TEST_F(RemoveTest, TheKeyGoesWithEverythingBelowItAndNothingElse) {
    PutProgram(Machine64, "Tool", "Tool", "t.exe");
    PutProgram(Machine64, "Tool2", "Tool 2", "t2.exe");
    // A value two levels below "Tool" checks that the whole subtree goes; "Tool2" shares the
    // prefix and must survive.
    platform.registry.Put(RootKey::LocalMachine, UninstallPath + "\\Tool\\Parts\\Deep", "Size",
                          RegistryValue::DWord(7));
    OpenWindow();
    RegistrySnapshot before = platform.registry.Snapshot();
    Select(0);

    Remove({mb::IdYes});

    // Without() drops only the key and everything below it, so any other difference in the store
    // fails the comparison.
    EXPECT_EQ(platform.registry.Snapshot(), Without(before, Machine64Keys + "\\Tool"));
    EXPECT_EQ(Items(), std::vector<std::string>{"Tool 2"});
}

TEST_F(RemoveTest, AnEntryDeletedSinceTheListWasBuiltFailsAndTheListIsRebuilt) {
    PutProgram(User, "gone", "Gone", "g.exe");
    PutProgram(User, "kept", "Kept", "k.exe");
    OpenWindow();
    Select(0);
    // The key disappears after the list was built. The deletion fails and the failure box follows
    // the question, yet the list is still rebuilt without that row.
    DeleteEntry(User, "gone");

    Remove({mb::IdYes});

    EXPECT_EQ(Boxes(), (std::vector<std::string>{QuestionBox, BoxLine(Warning, Failed, 0x40)}));
    EXPECT_EQ(Items(), std::vector<std::string>{"Kept"});
    EXPECT_EQ(List().ItemIndex(), -1);
}

TEST_F(RemoveTest, TheEntryIsDeletedFromItsOwnPlace) {
    PutProgram(Machine64, "Shared", "Shared (64)", "64");
    PutProgram(Machine32, "Shared", "Shared (32)", "32");
    PutProgram(User, "Shared", "Shared (user)", "user");
    OpenWindow();
    RegistrySnapshot before = platform.registry.Snapshot();
    // Sorting puts "Shared (32)" first. The snapshot comparison shows that only the WOW6432Node
    // copy goes, leaving the 64-bit and user keys of the same name.
    ASSERT_EQ(Items()[0], "Shared (32)");
    Select(0);

    Remove({mb::IdYes});

    EXPECT_EQ(platform.registry.Snapshot(), Without(before, Machine32Keys + "\\Shared"));
    EXPECT_EQ(Items(), (std::vector<std::string>{"Shared (64)", "Shared (user)"}));
}

// Names in another script, one with half a surrogate pair: each key is reached by its own name.
TEST_F(RemoveTest, KeyNamesInAnotherScriptAreUninstalledAndRemovedByTheirOwnName) {
    // This exact byte string is used both to create the key and to check that it exists, so both
    // buttons must reach the key by these bytes.
    const std::string pyotr = "Пётр1\xED\xB0\x80";
    PutProgram(User, pyotr, "Pyotr", "p.exe");
    PutProgram(User, "Иван1", "Ivan", "i.exe");
    OpenWindow();
    // "Ivan" sorts before "Pyotr", so row 1 is the entry under pyotr's key.
    ASSERT_EQ(Items(), (std::vector<std::string>{"Ivan", "Pyotr"}));
    Select(1);
    Uninstall();
    EXPECT_EQ(Started(), std::vector<std::string>{"p.exe"});

    Remove({mb::IdYes});

    EXPECT_FALSE(EntryExists(User, pyotr));
    EXPECT_TRUE(EntryExists(User, "Иван1"));
    EXPECT_EQ(Boxes(), (std::vector<std::string>{QuestionBox, BoxLine(Warning, Deleted, 0x40)}));
    EXPECT_EQ(Items(), std::vector<std::string>{"Ivan"});
}

TEST_F(RemoveTest, AJournalThatCannotBeWrittenLeavesTheKeyAndReportsNothingButTheError) {
    PutProgram(Machine64, "Tool", "Tool", "t.exe");
    OpenWindow();
    Select(0);
    // Refusing file creation below this folder makes the journal fail. The test requires the
    // exception to escape Remove, no report box to appear, and the key and list to stay as they
    // were.
    platform.files.RefuseCreatingUnder(platform.folders.localApplicationData + "\\Sorvanto\\Undo");
    RegistrySnapshot before = platform.registry.Snapshot();

    EXPECT_THROW(Remove({mb::IdYes}), EFCreateError);

    EXPECT_EQ(Boxes(), std::vector<std::string>{QuestionBox});
    EXPECT_EQ(platform.registry.Snapshot(), before);
    EXPECT_EQ(Items(), std::vector<std::string>{"Tool"});
}

} // namespace
