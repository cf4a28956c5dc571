// What the memory store promises beyond the contract: its test helpers, creation order, and
// refusals on keys that do not exist yet.
#include "platform/memory_registry_store.h"

#include <gtest/gtest.h>

namespace {

// Put writes straight to a path, and OpenKey with create set makes an empty key.
TEST(MemoryRegistryStore, SnapshotShowsEveryKeyAndValue) {
    MemoryRegistryStore store;
    store.Put(RootKey::CurrentUser, "Software\\App", "Name", RegistryValue::String("x"));
    store.Put(RootKey::ClassesRoot, ".txt", "", RegistryValue::String("txtfile"));
    EXPECT_TRUE(store.OpenKey(RootKey::LocalMachine, "Empty", true));

    RegistrySnapshot expected;
    // Snapshot names keys by their full root name and lists every parent key. The ClassesRoot
    // write shows up under HKEY_LOCAL_MACHINE\Software\Classes.
    expected.keys = {"HKEY_CURRENT_USER\\Software",
                     "HKEY_CURRENT_USER\\Software\\App",
                     "HKEY_LOCAL_MACHINE\\Empty",
                     "HKEY_LOCAL_MACHINE\\Software",
                     "HKEY_LOCAL_MACHINE\\Software\\Classes",
                     "HKEY_LOCAL_MACHINE\\Software\\Classes\\.txt"};
    expected.values = {
        {{"HKEY_CURRENT_USER\\Software\\App", "Name"}, RegistryValue::String("x")},
        {{"HKEY_LOCAL_MACHINE\\Software\\Classes\\.txt", ""}, RegistryValue::String("txtfile")},
    };
    EXPECT_EQ(store.Snapshot(), expected);
    // Reading through LocalMachine finds the ClassesRoot value, with the case of the path ignored.
    EXPECT_EQ(store.Get(RootKey::LocalMachine, "software\\classes\\.TXT", ""),
              RegistryValue::String("txtfile"));
    EXPECT_EQ(store.Get(RootKey::CurrentUser, "Software\\Missing", "Name"), std::nullopt);
}

TEST(MemoryRegistryStore, SnapshotShowsThe32BitViewWhereItLivesAndNamesExactly) {
    MemoryRegistryStore store;
    // The 32-bit view of LocalMachine Software lands under WOW6432Node.
    auto key =
        store.OpenKeyIn(RootKey::LocalMachine, RegistryView::Bits32, "Software\\Программа", true);
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->SetExact("Имя", ExactValue::Text(RegistryTypeCode::String, "Ж")));

    RegistrySnapshot expected;
    expected.keys = {"HKEY_LOCAL_MACHINE\\Software", "HKEY_LOCAL_MACHINE\\Software\\WOW6432Node",
                     "HKEY_LOCAL_MACHINE\\Software\\WOW6432Node\\Программа"};
    // SetExact with the String type code reads back as an ordinary String value.
    expected.values = {{{"HKEY_LOCAL_MACHINE\\Software\\WOW6432Node\\Программа", "Имя"},
                        RegistryValue::String("Ж")}};
    EXPECT_EQ(store.Snapshot(), expected);
}

TEST(MemoryRegistryStore, NamesAreListedInCreationOrderAsFirstWritten) {
    MemoryRegistryStore store;
    auto key = store.OpenKey(RootKey::CurrentUser, "K", true);
    for (const char* name : {"zeta", "Alpha", "mid"}) {
        store.OpenKey(RootKey::CurrentUser, std::string("K\\") + name, true);
        // Each subkey and value is created in the order zeta, Alpha, mid, which is not
        // alphabetical.
        key->Set(name, RegistryValue::DWord(1));
    }
    // Writing ALPHA overwrites Alpha. The name keeps its first spelling and place, and the value
    // becomes 2.
    key->Set("ALPHA", RegistryValue::DWord(2));
    EXPECT_EQ(key->SubKeyNames(), (std::vector<std::string>{"zeta", "Alpha", "mid"}));
    EXPECT_EQ(key->ValueNames(), (std::vector<std::string>{"zeta", "Alpha", "mid"}));
    EXPECT_EQ(key->Query("alpha"), RegistryValue::DWord(2));
}

TEST(MemoryRegistryStore, ARefusalCoversAPathThatDoesNotExistYet) {
    MemoryRegistryStore store;
    store.Put(RootKey::CurrentUser, "A", "N", RegistryValue::DWord(1));
    store.RefuseWritesUnder(RootKey::CurrentUser, "A\\B\\C");
    // Kept so the test can show the refused create changed nothing.
    const RegistrySnapshot before = store.Snapshot();

    // Refused at the far end, the create leaves no parents behind.
    EXPECT_EQ(store.OpenKey(RootKey::CurrentUser, "A\\b\\c\\D", true), nullptr);
    EXPECT_EQ(store.Snapshot(), before);
    // CD merely shares a prefix with the refused C and is allowed. Writing at A\B, above the
    // refused path, is allowed too.
    EXPECT_TRUE(store.OpenKey(RootKey::CurrentUser, "A\\B\\CD", true));
    EXPECT_TRUE(
        store.OpenKey(RootKey::CurrentUser, "A\\B", true)->Set("N", RegistryValue::DWord(2)));
}

TEST(MemoryRegistryStore, ARefusalThroughClassesRootHoldsThroughLocalMachine) {
    MemoryRegistryStore store;
    store.RefuseWritesUnder(RootKey::ClassesRoot, ".txt");
    // The refusal was set through ClassesRoot, yet it blocks the same key reached through
    // LocalMachine, whatever the case.
    EXPECT_EQ(store.OpenKey(RootKey::LocalMachine, "Software\\Classes\\.TXT", true), nullptr);
    // Set-up still puts values there, and deleting the key still works.
    store.Put(RootKey::ClassesRoot, ".txt", "", RegistryValue::String("txtfile"));
    // An existing key opened without create still refuses the write.
    EXPECT_FALSE(store.OpenKey(RootKey::LocalMachine, "Software\\Classes\\.txt", false)
                     ->Set("", RegistryValue::String("other")));
    EXPECT_TRUE(store.DeleteKey(RootKey::LocalMachine, "Software\\Classes\\.txt"));
}

} // namespace
