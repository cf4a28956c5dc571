// TRegistry's own rules, beyond what any store does.
#include "platform/registry.h"

#include "platform/exceptions.h"
#include "platform/memory_registry_store.h"
#include "platform/string_list.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the action and returns the message of the ERegistryException it throws, or "no error" when
// it returns normally; an exception of any other type passes through to the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ERegistryException& error) {
        return error.what();
    }
    return "no error";
}

// Each test gets a fresh in-memory store and a TRegistry bound to it. reg_ is declared after
// store_, and members initialise in declaration order, so the store exists before the registry
// takes it.
class TRegistryTest : public testing::Test {
protected:
    MemoryRegistryStore store_;
    TRegistry reg_{store_};
};

// A new TRegistry starts at CurrentUser with nothing open, so the first write lands under that
// root once a key is opened with creation allowed.
TEST_F(TRegistryTest, StartsAtCurrentUserWithNoKeyOpen) {
    EXPECT_EQ(reg_.RootKey(), RootKey::CurrentUser);
    EXPECT_FALSE(reg_.HasCurrentKey());
    ASSERT_TRUE(reg_.OpenKey("Software\\App", true));
    reg_.WriteInteger("N", 1);
    EXPECT_EQ(store_.Get(RootKey::CurrentUser, "Software\\App", "N"), RegistryValue::DWord(1));
}

// Only one key is open at a time: the write after the second open reaches "Second", and "First"
// gets nothing.
TEST_F(TRegistryTest, OpeningAnotherKeyClosesTheFirst) {
    ASSERT_TRUE(reg_.OpenKey("First", true));
    ASSERT_TRUE(reg_.OpenKey("Second", true));
    EXPECT_EQ(reg_.CurrentPath(), "Second");
    reg_.WriteString("Where", "here");
    EXPECT_EQ(store_.Get(RootKey::CurrentUser, "Second", "Where"), RegistryValue::String("here"));
    EXPECT_EQ(store_.Get(RootKey::CurrentUser, "First", "Where"), std::nullopt);

    // A failed open leaves no key open at all.
    EXPECT_FALSE(reg_.OpenKey("Missing", false));
    EXPECT_FALSE(reg_.HasCurrentKey());
    EXPECT_EQ(reg_.CurrentPath(), "");
    // After the failed open the write has no key to go to, so it throws, naming the value, instead
    // of writing anywhere.
    EXPECT_EQ(ErrorOf([&] { reg_.WriteString("Where", "lost"); }),
              "Failed to set data for 'Where'");
}

// Changing the root drops the open key, so the path must be opened again, and the write then lands
// under LocalMachine.
TEST_F(TRegistryTest, SetRootKeyClosesTheOpenKey) {
    ASSERT_TRUE(reg_.OpenKey("Software", true));
    reg_.SetRootKey(RootKey::LocalMachine);
    EXPECT_FALSE(reg_.HasCurrentKey());
    EXPECT_EQ(reg_.RootKey(), RootKey::LocalMachine);
    ASSERT_TRUE(reg_.OpenKey("Software", true));
    reg_.WriteString("Root", "machine");
    EXPECT_EQ(store_.Get(RootKey::LocalMachine, "Software", "Root"),
              RegistryValue::String("machine"));
}

// The default view is Bits64. After the switch to Bits32 under LocalMachine, CurrentPath still
// reports the path as asked, but the store holds the value under the WOW6432Node path, and the
// plain path gets nothing.
TEST_F(TRegistryTest, SetViewClosesTheOpenKeyAndKeysOpenInTheNewView) {
    EXPECT_EQ(reg_.View(), RegistryView::Bits64);
    reg_.SetRootKey(RootKey::LocalMachine);
    ASSERT_TRUE(reg_.OpenKey("Software\\App", true));
    reg_.SetView(RegistryView::Bits32);
    EXPECT_FALSE(reg_.HasCurrentKey());
    EXPECT_EQ(reg_.RootKey(), RootKey::LocalMachine);
    ASSERT_TRUE(reg_.OpenKey("Software\\App", true));
    reg_.WriteString("Bits", "32");
    EXPECT_EQ(reg_.CurrentPath(), "Software\\App");
    EXPECT_EQ(store_.Get(RootKey::LocalMachine, "Software\\WOW6432Node\\App", "Bits"),
              RegistryValue::String("32"));
    EXPECT_EQ(store_.Get(RootKey::LocalMachine, "Software\\App", "Bits"), std::nullopt);
}

// A leading backslash is dropped, so "\\Software\\App" and "Software\\App" name the same key for
// open, exists and delete.
TEST_F(TRegistryTest, ALeadingBackslashStillMeansBelowTheRoot) {
    ASSERT_TRUE(reg_.OpenKey("\\Software\\App", true));
    EXPECT_EQ(reg_.CurrentPath(), "Software\\App");
    EXPECT_TRUE(reg_.KeyExists("\\Software\\App"));
    EXPECT_TRUE(reg_.KeyExists("Software\\App"));
    EXPECT_TRUE(reg_.DeleteKey("\\Software\\App"));
    EXPECT_FALSE(reg_.KeyExists("Software\\App"));
}

// With no key open, the lookups give their empty answers (false, rdUnknown, -1, "", 0 bytes) and
// GetKeyNames clears the list it is given, while ReadInteger and WriteInteger throw. The empty
// snapshot shows nothing reached the store.
TEST_F(TRegistryTest, WithNoKeyOpenNothingExistsAndWritesFail) {
    TStringList names;
    names.Add("stale");
    char buffer[4];
    EXPECT_FALSE(reg_.ValueExists(""));
    EXPECT_EQ(reg_.GetDataType("X"), TRegDataType::rdUnknown);
    EXPECT_EQ(reg_.GetDataSize("X"), -1);
    EXPECT_EQ(reg_.ReadString("X"), "");
    EXPECT_EQ(reg_.ReadBinaryData("X", buffer, 4), 0);
    EXPECT_FALSE(reg_.DeleteValue("X"));
    reg_.GetKeyNames(names);
    EXPECT_EQ(names.Count(), 0);
    EXPECT_EQ(ErrorOf([&] { reg_.ReadInteger("X"); }), "Failed to get data for 'X'");
    EXPECT_EQ(ErrorOf([&] { reg_.WriteInteger("X", 1); }), "Failed to set data for 'X'");
    EXPECT_EQ(store_.Snapshot(), RegistrySnapshot{});
}

// The overloads taking std::vector and ExactValue follow the same rules as the TStringList ones
// above.
TEST_F(TRegistryTest, WithNoKeyOpenTheExactAccessorsFindNothingAndWritesFail) {
    std::vector<std::string> names = {"stale"};
    EXPECT_EQ(reg_.ReadExact("X"), std::nullopt);
    reg_.GetKeyNames(names);
    EXPECT_TRUE(names.empty());
    names = {"stale"};
    reg_.GetValueNames(names);
    EXPECT_TRUE(names.empty());
    // The message names the value exactly, as every registry error does.
    EXPECT_EQ(ErrorOf([&] { reg_.WriteExact("Ключ ł", ExactValue{}); }),
              "Failed to set data for 'Ключ ł'");
    EXPECT_EQ(store_.Snapshot(), RegistrySnapshot{});
}

// The open key closes only when it is the deleted key or lies below it. Paths compare without
// letter case and by whole path parts: "AB" is not below "A", nor is "A\\BC" below "A\\B".
// Deleting "A\\B" while "A" is open leaves "A" open.
TEST_F(TRegistryTest, DeleteKeyClosesTheOpenKeyOnlyWhenItGoes) {
    struct Case {
        const char* open;
        const char* deleted;
        bool staysOpen;
    };
    const Case cases[] = {
        {"A\\B", "A\\B", false}, {"A\\B", "a\\b", false}, {"A\\B", "A", false},
        {"A\\B", "\\A", false},  {"AB", "A", true},       {"A", "A\\B", true},
        {"A\\BC", "A\\B", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.open) + " / " + c.deleted);
        // Opening "A\\B" first makes sure the key to delete exists, even in the cases where c.open
        // is "AB" or "A".
        ASSERT_TRUE(reg_.OpenKey("A\\B", true));
        ASSERT_TRUE(reg_.OpenKey(c.open, true));
        EXPECT_TRUE(reg_.DeleteKey(c.deleted));
        EXPECT_EQ(reg_.HasCurrentKey(), c.staysOpen);
        reg_.CloseKey();
        // Clears what the case created straight through the store, so the next case starts with no
        // "A" or "AB" key.
        store_.DeleteKey(RootKey::CurrentUser, "A");
        store_.DeleteKey(RootKey::CurrentUser, "AB");
    }
}

// Both "" and "\\" would name the root itself; each returns false, and the snapshot comparison
// shows nothing in the store changed.
TEST_F(TRegistryTest, TheWholeRootIsNeverDeleted) {
    store_.Put(RootKey::CurrentUser, "Software", "Keep", RegistryValue::DWord(1));
    const RegistrySnapshot before = store_.Snapshot();
    EXPECT_FALSE(reg_.DeleteKey(""));
    EXPECT_FALSE(reg_.DeleteKey("\\"));
    EXPECT_EQ(store_.Snapshot(), before);
}

} // namespace
