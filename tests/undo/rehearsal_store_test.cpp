// The rehearsal store: what a rehearsed operation reads is the registry with its own earlier
// changes laid over it, none of them reaches the registry, and all of them are recorded.
#include "platform/memory_registry_store.h"
#include "platform/registry.h"
#include "tests/undo/exact_snapshot.h"
#include "undo/real_keys.h"
#include "undo/rehearsal_store.h"

#include <gtest/gtest.h>

namespace {

// Shorthands for the two roots these tests use; HKLM is used only for the 32-bit view test.
const RootKey HKCU = RootKey::CurrentUser;
const RootKey HKLM = RootKey::LocalMachine;

// Each test builds a fresh memory registry, a RealKeys over it and a RehearsalStore over that, and
// TearDown checks the registry afterwards, so every test also proves that none of its rehearsed
// changes reached the registry.
class RehearsalStoreTest : public testing::Test {
protected:
    // The snapshot is taken after seeding, so TearDown compares against these three values and not
    // against an empty registry.
    void SetUp() override {
        registry.Put(HKCU, "Software\\App", "Kept", RegistryValue::String("real"));
        registry.Put(HKCU, "Software\\App\\Old", "Inner", RegistryValue::DWord(7));
        registry.Put(HKCU, "Software\\App\\Other", "", RegistryValue::String("x"));
        before = TakeExactSnapshot(registry);
    }
    void TearDown() override {
        EXPECT_EQ(Differences(before, TakeExactSnapshot(registry)), std::vector<std::string>());
    }

    // Goes through the rehearsal store, never the registry directly. A missing key opened without
    // create gives nullptr, as the Software\Missing and deleted-key tests assert.
    std::unique_ptr<RegistryKey> Open(const std::string& path, bool create = false,
                                      RootKey root = HKCU,
                                      RegistryView view = RegistryView::Bits64) {
        return rehearsal.OpenKeyIn(root, view, path, create);
    }
    static ExactValue Text(std::string_view text) {
        return ExactValue::Text(RegistryTypeCode::String, text);
    }

    // Members are built in declaration order, so the registry exists before RealKeys takes it, and
    // RealKeys exists before the rehearsal store takes that.
    MemoryRegistryStore registry;
    ExactSnapshot before;
    RealKeys real{registry};
    RehearsalStore rehearsal{real};
};

// The writer sits in its own scope, so it is gone before the reader opens the key. The reader then
// sees the writes through the rehearsal alone.
TEST_F(RehearsalStoreTest, ALaterReadSeesWhatAnEarlierStepWroteAndTheRegistryDoesNot) {
    {
        TRegistry writer(rehearsal);
        writer.OpenKey("Software\\App", true);
        writer.WriteString("Kept", "rehearsed");
        writer.WriteInteger("New", 5);
        // Deletes a value that never existed; the reader must still find no such value.
        writer.DeleteValue("Missing");
    }
    TRegistry reader(rehearsal);
    // The path's letter case differs from the writer's, so key lookup must ignore case.
    ASSERT_TRUE(reader.OpenKey("software\\APP", false));
    EXPECT_EQ(reader.ReadString("Kept"), "rehearsed");
    EXPECT_EQ(reader.ReadInteger("New"), 5);
    EXPECT_FALSE(reader.ValueExists("Missing"));
}

// Only the first deletion returns true. In SetUp, Software\App held just "Kept", so after the
// deletion it lists no values, and setting the value again makes it the only name.
TEST_F(RehearsalStoreTest, ADeletedValueIsGoneAndItsDeletionSaysWhetherItWasThere) {
    auto key = Open("Software\\App");
    EXPECT_TRUE(key->DeleteValue("Kept"));
    EXPECT_FALSE(key->DeleteValue("Kept"));
    EXPECT_FALSE(key->DeleteValue("Never"));
    EXPECT_EQ(key->QueryExact("Kept"), std::nullopt);
    EXPECT_EQ(key->ValueNames(), std::vector<std::string>());
    key->SetExact("Kept", Text("again"));
    EXPECT_EQ(key->ValueNames(), std::vector<std::string>{"Kept"});
}

// Deleting Software\App hides its sub key Old as well, and a second delete of the same key returns
// false.
TEST_F(RehearsalStoreTest, ADeletedKeyHidesAllItHeldEvenWhenItIsCreatedAgain) {
    EXPECT_TRUE(rehearsal.DeleteKeyIn(HKCU, RegistryView::Bits64, "Software\\App"));
    EXPECT_FALSE(rehearsal.KeyExistsIn(HKCU, RegistryView::Bits64, "Software\\App\\Old"));
    EXPECT_EQ(Open("Software\\App\\Old"), nullptr);
    EXPECT_FALSE(rehearsal.DeleteKeyIn(HKCU, RegistryView::Bits64, "Software\\App"));

    // Creating Old again also brings back its parent Software\App, but neither key shows a value
    // the registry holds under it.
    auto again = Open("Software\\App\\Old", true);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->QueryExact("Inner"), std::nullopt);
    auto app = Open("Software\\App");
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->QueryExact("Kept"), std::nullopt);
    // The registry's sub key Other stays hidden under the deleted and re-created parent; only the
    // created Old is listed.
    EXPECT_EQ(app->SubKeyNames(), std::vector<std::string>{"Old"});
}

// The expected order puts the registry's remaining sub keys first and the created ones after.
// Creating Deeper also makes its parent New visible as a sub key of Software\App.
TEST_F(RehearsalStoreTest, SubKeysAreTheRegistrysWithTheCreatedOnesAddedAndTheDeletedOnesLeftOut) {
    rehearsal.DeleteKeyIn(HKCU, RegistryView::Bits64, "Software\\App\\Old");
    Open("Software\\App\\New\\Deeper", true);
    std::vector<std::string> expected{"Other", "New"};
    EXPECT_EQ(Open("Software\\App")->SubKeyNames(), expected);
    EXPECT_TRUE(rehearsal.KeyExistsIn(HKCU, RegistryView::Bits64, "Software\\App\\New"));
}

// The handle was opened before its parent was deleted. It now reads nothing, its write returns
// false, and the refused write is not recorded.
TEST_F(RehearsalStoreTest, AHandleOnADeletedKeyNeitherReadsNorWrites) {
    auto key = Open("Software\\App\\Old");
    rehearsal.DeleteKeyIn(HKCU, RegistryView::Bits64, "Software\\App");
    EXPECT_EQ(key->QueryExact("Inner"), std::nullopt);
    EXPECT_FALSE(key->SetExact("Inner", Text("late")));
    EXPECT_TRUE(rehearsal.Record().changedValues.empty());
}

// A 32-bit-view key under HKLM is placed under WOW6432Node, where a 64-bit open finds it. The
// record holds that one path and no separate entry for the path as it was given.
TEST_F(RehearsalStoreTest, AKeyOfThe32BitViewIsRecordedWhereItLives) {
    auto key = Open("Software\\Vendor", true, HKLM, RegistryView::Bits32);
    key->SetExact("V", Text("32"));
    auto seen = Open("Software\\WOW6432Node\\Vendor", false, HKLM);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->QueryExact("V"), Text("32"));
    ASSERT_EQ(rehearsal.Record().createdKeys.size(), 1u);
    EXPECT_EQ(rehearsal.Record().createdKeys[0].FullName(),
              "HKEY_LOCAL_MACHINE\\Software\\WOW6432Node\\Vendor");
}

// A plain open of a missing key records nothing. A creating open is recorded even though
// Software\App already exists. Deleting the unnamed value records an empty name, and deleting a
// key the registry never had is still recorded.
TEST_F(RehearsalStoreTest, RecordsEveryCreatingOpenEveryValueWrittenOrDeletedAndEveryKeyDeleted) {
    EXPECT_EQ(Open("Software\\Missing"), nullptr);
    Open("Software\\App", true)->SetExact("Kept", Text("1"));
    Open("Software\\App\\Other")->DeleteValue("");
    rehearsal.DeleteKeyIn(HKCU, RegistryView::Bits64, "Software\\Gone");

    const RehearsalRecord& record = rehearsal.Record();
    ASSERT_EQ(record.createdKeys.size(), 1u);
    EXPECT_EQ(record.createdKeys[0].Path(), "Software\\App");
    ASSERT_EQ(record.changedValues.size(), 2u);
    EXPECT_EQ(record.changedValues[0].first.Path(), "Software\\App");
    EXPECT_EQ(record.changedValues[0].second, "Kept");
    EXPECT_EQ(record.changedValues[1].first.Path(), "Software\\App\\Other");
    EXPECT_EQ(record.changedValues[1].second, "");
    ASSERT_EQ(record.deletedKeys.size(), 1u);
    EXPECT_EQ(record.deletedKeys[0].Path(), "Software\\Gone");
}

} // namespace
