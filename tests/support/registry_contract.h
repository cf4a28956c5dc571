/*
 * Defines a parameterised gtest suite that checks a registry store both through TRegistry and
 * through the store's own keys. It covers typed values and their sizes, missing values, letter
 * case in several scripts, key creation and deletion, the classes root, the 32-bit view, refused
 * writes and exact byte round trips. Each test gets a fresh target from the parameter's factory.
 * SetUp and TearDown delete the test's scratch keys, and RegistryErrorOf turns an
 * ERegistryException into text that a test can compare.
 */
#pragma once
// What every registry store must do, as TRegistry sees it. Included by one test file per
// store, which instantiates the suite with a factory for its store. The real registry lists
// names in its own order, so the suite compares names as sets.
#include "platform/exceptions.h"
#include "platform/registry.h"
#include "platform/registry_view.h"
#include "platform/string_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// A store to test and the means to make it refuse writes.
class RegistryContractTarget {
public:
    // Virtual so that the unique_ptr returned by the factory destroys the concrete target.
    virtual ~RegistryContractTarget() = default;
    // The fixture binds a reference to the result once, so this must keep returning the same store
    // for the target's life.
    virtual RegistryStore& Store() = 0;
    // Makes creating keys and setting or deleting values at or below an existing key fail.
    virtual void RefuseWritesUnder(RootKey root, const std::string& path) = 0;
};

// The suite's parameter: a store by name, so test names say which store failed.
struct RegistryContractStore {
    const char* name;
    // Called once in each test's constructor, so every test starts with a new target.
    std::unique_ptr<RegistryContractTarget> (*make)();
};

// gtest finds this overload through the argument's namespace and prints only the name instead of
// the struct's raw bytes.
inline void PrintTo(const RegistryContractStore& store, std::ostream* out) {
    *out << store.name;
}

// Mixed-case Polish text used both as data and as a value. Its UTF-8 byte count, not its character
// count, sets the expected sizes below.
inline const std::string PolishText = "Zażółć gęślą jaźń";
// The same key name in lower and upper case, for checks that lookups ignore case beyond ASCII.
inline const std::string PolishKeyLower = "Gęś";
inline const std::string PolishKeyUpper = "GĘŚ";
inline const std::string PolishValueName = "Źdźbło";

// The text of the registry error an action raises, or "no error".
inline std::string RegistryErrorOf(const std::function<void()>& action) {
    // Only registry exceptions are caught; any other exception passes through and fails the test
    // by itself.
    try {
        action();
    } catch (const ERegistryException& error) {
        return error.what();
    }
    return "no error";
}

// Names in other scripts: Cyrillic, CJK, and a character beyond the 16-bit range.
inline const std::string CyrillicKey = "Ключ";
inline const std::string CjkKey = "鍵";
inline const std::string SmileKey = "\U0001F600x";
inline const std::string CyrillicValueName = "Значение";
// Half a surrogate pair, which a registry name or string may hold, in the UTF-8 form that
// keeps it (U+D800 and U+DC00).
inline const std::string LoneHighSurrogate = "\xED\xA0\x80";
inline const std::string LoneLowSurrogate = "\xED\xB0\x80";

// A value's type code and bytes in hexadecimal, so a failure shows them.
inline void PrintTo(const ExactValue& value, std::ostream* out) {
    *out << "type " << value.type << ",";
    // Each byte prints as two upper-case hex digits, high half first, so 0x7F prints as 7F.
    const char* digits = "0123456789ABCDEF";
    for (unsigned char byte : value.bytes)
        *out << ' ' << digits[byte >> 4] << digits[byte & 0xF];
}

// Takes the vector by value and returns it sorted, so callers can compare names as sets without
// touching their own copy.
template <typename Name> std::vector<Name> Sorted(std::vector<Name> names) {
    std::sort(names.begin(), names.end());
    return names;
}

class RegistryContract : public testing::TestWithParam<RegistryContractStore> {
protected:
    // The members are declared in this order: target_ is made first, store_ binds to its store,
    // and reg_ is built on that store. The declaration order must stay this way.
    RegistryContract() : target_(GetParam().make()), store_(target_->Store()), reg_(store_) {}

    // Clears anything an earlier, interrupted run left behind before the test starts.
    void SetUp() override { RemoveScratch(); }
    void TearDown() override {
        // The key that reg_ holds is closed before its scratch tree is deleted.
        reg_.CloseKey();
        RemoveScratch();
    }

    // The keys a test may use: one under HKEY_CURRENT_USER and one under
    // HKEY_CLASSES_ROOT, both named after the test so that tests never share data.
    std::string Scratch(const std::string& below = "") const {
        // For example, in a test named Foo, Scratch("A\B") ends in \Foo\A\B and Scratch() ends in
        // \Foo.
        return "Software\\SorvantoTests\\" + TestName() + (below.empty() ? "" : "\\" + below);
    }
    std::string ClassesScratch() const { return "SorvantoTests\\" + TestName(); }

    std::optional<RegistryValue> Stored(RootKey root, const std::string& path,
                                        const std::string& name) {
        // Reads through the store itself rather than through reg_, so the check does not depend on
        // TRegistry. A missing key gives nothing, just as a missing value does.
        auto key = store_.OpenKey(root, path, false);
        return key ? key->Query(name) : std::nullopt;
    }
    std::vector<std::string> StoredValueNames(const std::string& path) {
        auto key = store_.OpenKey(RootKey::CurrentUser, path, false);
        // A missing key gives the marker "no such key" instead of an empty list, so an expectation
        // of no names fails when the key itself is gone.
        return key ? Sorted(key->ValueNames()) : std::vector<std::string>{"no such key"};
    }

    std::unique_ptr<RegistryContractTarget> target_;
    RegistryStore& store_;
    TRegistry reg_;

private:
    static std::string TestName() {
        return testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    void RemoveScratch() {
        // Also deletes in both views of the local machine, where the 32-bit view tests write under
        // the same scratch path.
        store_.DeleteKey(RootKey::CurrentUser, Scratch());
        store_.DeleteKey(RootKey::ClassesRoot, ClassesScratch());
        for (RegistryView view : {RegistryView::Bits64, RegistryView::Bits32})
            store_.DeleteKeyIn(RootKey::LocalMachine, view, Scratch());
    }
};

// Each case writes through TRegistry, then checks the value through the store and through every
// typed accessor. Text sizes count UTF-8 bytes plus the NUL, so %SystemRoot%\x.dll, at 18 bytes,
// has size 19.
TEST_P(RegistryContract, ValuesKeepTheirExactTypeAndBytes) {
    struct Case {
        const char* name;
        std::function<void(TRegistry&)> write;
        RegistryValue stored;
        TRegDataType type;
        int size;
    };
    // Built with an explicit length, because the literal holds NUL bytes where a plain string
    // constructor would stop.
    const std::string binary("\x00\x01\xFF\x80\x00", 5);
    const Case cases[] = {
        {"Text", [&](TRegistry& r) { r.WriteString("Text", PolishText); },
         RegistryValue::String(PolishText), TRegDataType::rdString,
         static_cast<int>(PolishText.size()) + 1},
        {"Empty", [](TRegistry& r) { r.WriteString("Empty", ""); }, RegistryValue::String(""),
         TRegDataType::rdString, 1},
        {"Expand", [](TRegistry& r) { r.WriteExpandString("Expand", "%SystemRoot%\\x.dll"); },
         RegistryValue::ExpandString("%SystemRoot%\\x.dll"), TRegDataType::rdExpandString, 19},
        {"Number", [](TRegistry& r) { r.WriteInteger("Number", -2); },
         RegistryValue{RegistryType::DWord, "\xFE\xFF\xFF\xFF"}, TRegDataType::rdInteger, 4},
        {"Big", [](TRegistry& r) { r.WriteInteger("Big", 0x12345678); },
         RegistryValue{RegistryType::DWord, "\x78\x56\x34\x12"}, TRegDataType::rdInteger, 4},
        {"Blob", [&](TRegistry& r) { r.WriteBinaryData("Blob", binary.data(), 5); },
         RegistryValue::Binary(binary), TRegDataType::rdBinary, 5},
        {"NoBytes", [](TRegistry& r) { r.WriteBinaryData("NoBytes", nullptr, 0); },
         RegistryValue::Binary(""), TRegDataType::rdBinary, 0},
    };
    ASSERT_TRUE(reg_.OpenKey(Scratch(), true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write(reg_);
        EXPECT_EQ(Stored(RootKey::CurrentUser, Scratch(), c.name), c.stored);
        EXPECT_TRUE(reg_.ValueExists(c.name));
        EXPECT_EQ(reg_.GetDataType(c.name), c.type);
        EXPECT_EQ(reg_.GetDataSize(c.name), c.size);
        // Strings come with their NUL, so the bytes are exactly GetDataSize of them.
        std::string bytes(32, '\xAA');
        // Asserted, because the comparison below takes exactly that many bytes from the buffer.
        ASSERT_EQ(reg_.ReadBinaryData(c.name, bytes.data(), 32), c.size);
        bool text = c.type == TRegDataType::rdString || c.type == TRegDataType::rdExpandString;
        // Text comes back with its NUL appended; binary and integer values come back as stored.
        EXPECT_EQ(bytes.substr(0, c.size), text ? c.stored.data + '\0' : c.stored.data);
        if (text) {
            EXPECT_EQ(reg_.ReadString(c.name), c.stored.data);
        }
        if (c.type == TRegDataType::rdInteger) {
            // Compared as unsigned 32-bit, so -2 matches the DWord's bytes read back as an
            // unsigned number.
            EXPECT_EQ(static_cast<std::uint32_t>(reg_.ReadInteger(c.name)), c.stored.AsDWord());
        }
    }
}

// Only ReadInteger raises on a missing value; every other read answers with a neutral result.
TEST_P(RegistryContract, AMissingValueIsReportedAsMissing) {
    ASSERT_TRUE(reg_.OpenKey(Scratch(), true));
    char buffer[4] = {};
    EXPECT_FALSE(reg_.ValueExists("Nothing"));
    EXPECT_EQ(reg_.GetDataType("Nothing"), TRegDataType::rdUnknown);
    EXPECT_EQ(reg_.GetDataSize("Nothing"), -1);
    EXPECT_EQ(reg_.ReadString("Nothing"), "");
    EXPECT_EQ(reg_.ReadBinaryData("Nothing", buffer, 4), 0);
    EXPECT_EQ(RegistryErrorOf([&] { reg_.ReadInteger("Nothing"); }),
              "Failed to get data for 'Nothing'");
    EXPECT_FALSE(reg_.DeleteValue("Nothing"));
}

TEST_P(RegistryContract, DeleteValueRemovesOnlyThatValue) {
    ASSERT_TRUE(reg_.OpenKey(Scratch(), true));
    reg_.WriteString("Goes", "1");
    reg_.WriteString("Stays", "2");
    // Deleting under another letter case removes the value, so the second delete, in the original
    // case, finds nothing.
    EXPECT_TRUE(reg_.DeleteValue("goes"));
    EXPECT_FALSE(reg_.DeleteValue("Goes"));
    EXPECT_EQ(StoredValueNames(Scratch()), std::vector<std::string>{"Stays"});
}

TEST_P(RegistryContract, TheDefaultValueIsTheEmptyName) {
    ASSERT_TRUE(reg_.OpenKey(Scratch(), true));
    EXPECT_FALSE(reg_.ValueExists(""));
    // The empty name addresses the key's default value, which then lists like any other name.
    reg_.WriteString("", "default");
    EXPECT_EQ(reg_.ReadString(""), "default");
    EXPECT_EQ(StoredValueNames(Scratch()), std::vector<std::string>{""});
    EXPECT_EQ(Stored(RootKey::CurrentUser, Scratch(), ""), RegistryValue::String("default"));
}

TEST_P(RegistryContract, KeyAndValueNamesIgnoreLetterCase) {
    ASSERT_TRUE(reg_.OpenKey(Scratch("Mixed\\" + PolishKeyLower), true));
    reg_.WriteString("Value", "first");
    // Same name in another case: this replaces the value but keeps the first spelling, as the
    // listing shows.
    reg_.WriteString("VALUE", "second");
    EXPECT_EQ(StoredValueNames(Scratch("Mixed\\" + PolishKeyLower)),
              std::vector<std::string>{"Value"});

    // Both the ASCII part and the Polish part of the path are looked up with case ignored.
    EXPECT_TRUE(reg_.KeyExists(Scratch("MIXED\\" + PolishKeyUpper)));
    ASSERT_TRUE(reg_.OpenKey(Scratch("mixed\\" + PolishKeyUpper), false));
    EXPECT_EQ(reg_.ReadString("value"), "second");

    ASSERT_TRUE(reg_.OpenKey(Scratch(), false));
    TStringList names;
    reg_.GetKeyNames(names);
    // The subkey keeps the spelling it was created with, not the one later used to open it.
    EXPECT_EQ(names.Lines(), std::vector<std::string>{"Mixed"});
}

TEST_P(RegistryContract, PolishKeyAndValueNamesSurvive) {
    ASSERT_TRUE(reg_.OpenKey(Scratch(PolishKeyLower), true));
    reg_.WriteString(PolishValueName, PolishText);
    EXPECT_EQ(StoredValueNames(Scratch(PolishKeyLower)), std::vector<std::string>{PolishValueName});

    ASSERT_TRUE(reg_.OpenKey(Scratch(), false));
    TStringList names;
    reg_.GetKeyNames(names);
    EXPECT_EQ(names.Lines(), std::vector<std::string>{PolishKeyLower});
}

TEST_P(RegistryContract, OpeningAMissingKeyWithoutCreateFailsAndCreatesNothing) {
    // The parent is missing as well, and the check below shows that not even the scratch root was
    // made.
    EXPECT_FALSE(reg_.OpenKey(Scratch("Parent\\Child"), false));
    EXPECT_FALSE(reg_.HasCurrentKey());
    EXPECT_FALSE(reg_.KeyExists(Scratch()));
}

TEST_P(RegistryContract, OpeningWithCreateMakesTheMissingParents) {
    // CurrentPath gives the path as it was passed, relative to the root key.
    EXPECT_TRUE(reg_.OpenKey(Scratch("A\\B\\C"), true));
    EXPECT_EQ(reg_.CurrentPath(), Scratch("A\\B\\C"));
    for (const char* path : {"A", "A\\B", "A\\B\\C"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(reg_.KeyExists(Scratch(path)));
    }
    // An existing key opens the same way with or without create.
    EXPECT_TRUE(reg_.OpenKey(Scratch("A\\B"), false));
    EXPECT_TRUE(reg_.OpenKey(Scratch("A\\B"), true));
}

TEST_P(RegistryContract, DeleteKeyRemovesEverythingBelowAndNothingBeside) {
    // AB shares a prefix with A, to show that deletion goes by whole key names and not by text
    // prefix.
    for (const char* path : {"A\\B\\C", "A\\D", "AB"}) {
        ASSERT_TRUE(reg_.OpenKey(Scratch(path), true));
        reg_.WriteInteger("N", 1);
    }
    reg_.CloseKey();

    // Deleted by a lower-case name, so case is ignored here too.
    EXPECT_TRUE(reg_.DeleteKey(Scratch("a")));
    for (const char* path : {"A", "A\\B", "A\\B\\C", "A\\D"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(reg_.KeyExists(Scratch(path)));
    }
    EXPECT_EQ(Stored(RootKey::CurrentUser, Scratch("AB"), "N"), RegistryValue::DWord(1));
    // A second delete, and a delete under a missing parent, report false instead of raising.
    EXPECT_FALSE(reg_.DeleteKey(Scratch("A")));
    EXPECT_FALSE(reg_.DeleteKey(Scratch("Missing\\Below")));
}

TEST_P(RegistryContract, GetKeyNamesListsTheImmediateSubKeys) {
    for (const char* path : {"Beta", "alpha", "Gamma\\Deep"})
        ASSERT_TRUE(reg_.OpenKey(Scratch(path), true));
    ASSERT_TRUE(reg_.OpenKey(Scratch(), false));
    // A value in the key must not appear among its subkeys.
    reg_.WriteString("NotAKey", "");
    TStringList names;
    // A stale entry shows that GetKeyNames replaces the list's contents rather than appending to
    // them.
    names.Add("stale");
    reg_.GetKeyNames(names);
    // Gamma appears but Deep does not, because only immediate subkeys are listed.
    EXPECT_EQ(Sorted(names.Lines()), (std::vector<std::string>{"Beta", "Gamma", "alpha"}));
}

TEST_P(RegistryContract, ClassesRootIsLocalMachineSoftwareClasses) {
    // The classes root must be the same tree as this path under the local machine, seen in both
    // directions.
    const std::string viaMachine = "Software\\Classes\\" + ClassesScratch();
    TRegistry machine(store_);
    machine.SetRootKey(RootKey::LocalMachine);
    reg_.SetRootKey(RootKey::ClassesRoot);

    ASSERT_TRUE(reg_.OpenKey(ClassesScratch() + "\\FromRoot", true));
    reg_.WriteString("", "root");
    // Opened in another case through the machine path, so the two routes share one key, not just
    // one name.
    ASSERT_TRUE(machine.OpenKey(viaMachine + "\\FROMROOT", false));
    EXPECT_EQ(machine.ReadString(""), "root");

    ASSERT_TRUE(machine.OpenKey(viaMachine + "\\FromMachine", true));
    machine.WriteInteger("N", 7);
    ASSERT_TRUE(reg_.OpenKey(ClassesScratch() + "\\frommachine", false));
    EXPECT_EQ(reg_.ReadInteger("N"), 7);

    // Deleting through the machine path also removes the key as seen through the classes root.
    EXPECT_TRUE(machine.DeleteKey(viaMachine));
    EXPECT_FALSE(reg_.KeyExists(ClassesScratch()));
}

TEST_P(RegistryContract, ARefusedWriteRaisesAndChangesNothing) {
    ASSERT_TRUE(reg_.OpenKey(Scratch("Locked\\Inner"), true));
    ASSERT_TRUE(reg_.OpenKey(Scratch("Locked"), false));
    reg_.WriteString("Kept", "old");
    reg_.CloseKey();
    // The refusal starts only after Kept and the Inner key exist, so they form the old state that
    // must survive.
    target_->RefuseWritesUnder(RootKey::CurrentUser, Scratch("Locked"));

    struct Case {
        const char* name;
        std::function<void(TRegistry&)> write;
    };
    const Case writes[] = {
        {"Kept", [](TRegistry& r) { r.WriteString("Kept", "new"); }},
        {"Fresh", [](TRegistry& r) { r.WriteString("Fresh", "new"); }},
        {"Path", [](TRegistry& r) { r.WriteExpandString("Path", "%TEMP%"); }},
        {"Number", [](TRegistry& r) { r.WriteInteger("Number", 1); }},
        {"Blob", [](TRegistry& r) { r.WriteBinaryData("Blob", "xy", 2); }},
    };
    for (const char* path : {"Locked", "Locked\\Inner"}) {
        SCOPED_TRACE(path);
        // The key still opens, for reading.
        ASSERT_TRUE(reg_.OpenKey(Scratch(path), true));
        for (const Case& c : writes) {
            SCOPED_TRACE(c.name);
            // Each write raises, whether it replaces an existing value or adds a new one.
            EXPECT_EQ(RegistryErrorOf([&] { c.write(reg_); }),
                      std::string("Failed to set data for '") + c.name + "'");
        }
        // Creating a key below a locked one fails and leaves no partial parent behind, as the next
        // check shows.
        EXPECT_FALSE(reg_.OpenKey(Scratch(std::string(path) + "\\New\\Deeper"), true));
        EXPECT_FALSE(reg_.KeyExists(Scratch(std::string(path) + "\\New")));
    }
    ASSERT_TRUE(reg_.OpenKey(Scratch("Locked"), false));
    // A refused DeleteValue reports false instead of raising, and the value stays.
    EXPECT_FALSE(reg_.DeleteValue("Kept"));
    EXPECT_EQ(reg_.ReadString("Kept"), "old");
    EXPECT_EQ(StoredValueNames(Scratch("Locked")), std::vector<std::string>{"Kept"});
    // Inner's writes were refused too, so it still has no values.
    EXPECT_EQ(StoredValueNames(Scratch("Locked\\Inner")), std::vector<std::string>{});
}

TEST_P(RegistryContract, ReadBinaryDataRefusesABufferTooSmall) {
    ASSERT_TRUE(reg_.OpenKey(Scratch(), true));
    reg_.WriteBinaryData("Blob", "12345678", 8);
    reg_.WriteString("Text", "abc");
    struct Case {
        const char* name;
        int fits; // the smallest buffer that takes the value
        std::string bytes;
    };
    // The text "abc" needs 4 bytes because of its NUL. Each case first reads into a buffer one
    // byte too small, which must raise and leave all 16 marker bytes untouched, then reads into a
    // buffer that fits exactly.
    for (const Case& c : {Case{"Blob", 8, "12345678"}, Case{"Text", 4, std::string("abc\0", 4)}}) {
        SCOPED_TRACE(c.name);
        std::string buffer(16, '#');
        EXPECT_EQ(RegistryErrorOf([&] { reg_.ReadBinaryData(c.name, buffer.data(), c.fits - 1); }),
                  std::string("Failed to get data for '") + c.name + "'");
        EXPECT_EQ(buffer, std::string(16, '#'));
        EXPECT_EQ(reg_.ReadBinaryData(c.name, buffer.data(), c.fits), c.fits);
        EXPECT_EQ(buffer.substr(0, c.fits), c.bytes);
    }
}

TEST_P(RegistryContract, ReadingTheWrongTypeRaises) {
    ASSERT_TRUE(reg_.OpenKey(Scratch(), true));
    reg_.WriteInteger("Number", 1);
    reg_.WriteBinaryData("Blob", "ab", 2);
    reg_.WriteString("Text", "12");
    reg_.WriteExpandString("Expand", "12");
    struct Case {
        const char* name;
        std::function<void(TRegistry&)> read;
    };
    // Text and expand strings refuse to be read as integers even when, like "12", they read as a
    // number. Binary data refuses both readings, and an integer refuses to be read as text.
    const Case cases[] = {
        {"Number", [](TRegistry& r) { r.ReadString("Number"); }},
        {"Blob", [](TRegistry& r) { r.ReadString("Blob"); }},
        {"Text", [](TRegistry& r) { r.ReadInteger("Text"); }},
        {"Expand", [](TRegistry& r) { r.ReadInteger("Expand"); }},
        {"Blob", [](TRegistry& r) { r.ReadInteger("Blob"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RegistryErrorOf([&] { c.read(reg_); }),
                  std::string("Invalid data type for '") + c.name + "'");
    }
}

TEST_P(RegistryContract, OtherValueTypesKeepTheirBytesButAreUnknown) {
    // A type with no TRegistry kind, written through the store directly; TRegistry still reports
    // its size, 4 bytes.
    const RegistryValue other{RegistryType::Other, std::string("a\0b\0", 4)};
    auto key = store_.OpenKey(RootKey::CurrentUser, Scratch(), true);
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->Set("Other", other));
    EXPECT_EQ(key->Query("Other"), other);

    ASSERT_TRUE(reg_.OpenKey(Scratch(), false));
    EXPECT_EQ(reg_.GetDataType("Other"), TRegDataType::rdUnknown);
    EXPECT_EQ(reg_.GetDataSize("Other"), 4);
    EXPECT_EQ(RegistryErrorOf([&] { reg_.ReadString("Other"); }), "Invalid data type for 'Other'");
}

TEST_P(RegistryContract, AKeyDeletedWhileOpenFindsNothingAndTakesNoWrites) {
    ASSERT_TRUE(reg_.OpenKey(Scratch("Gone"), true));
    reg_.WriteString("Value", "x");
    // A second TRegistry on the same store deletes the key that reg_ still holds open.
    TRegistry other(store_);
    ASSERT_TRUE(other.DeleteKey(Scratch("Gone")));

    EXPECT_FALSE(reg_.ValueExists("Value"));
    EXPECT_EQ(RegistryErrorOf([&] { reg_.WriteString("Value", "y"); }),
              "Failed to set data for 'Value'");
    EXPECT_FALSE(reg_.KeyExists(Scratch("Gone")));

    // A new key of the same name is another key.
    ASSERT_TRUE(other.OpenKey(Scratch("Gone"), true));
    // reg_ still refers to the deleted key, so it does not attach to the new key of the same name,
    // and its write still fails.
    EXPECT_EQ(RegistryErrorOf([&] { reg_.WriteString("Value", "y"); }),
              "Failed to set data for 'Value'");
    EXPECT_FALSE(other.ValueExists("Value"));
}

TEST_P(RegistryContract, TheThirtyTwoBitViewOfMachineSoftwareLivesUnderWow6432Node) {
    struct Case {
        RootKey root;
        std::string realPath; // where the 64-bit view finds the key
        bool apart;           // whether the plain path is another key
    };
    // The test's own scratch name, the last part of Scratch(), placed directly under the tests
    // key.
    const std::string below = "SorvantoTests\\" + Scratch().substr(Scratch().rfind('\\') + 1);
    // Under the local machine, the 32-bit view redirects Software\X to Software\WOW6432Node\X, so
    // the plain scratch key stays absent there. Under the current user, the view changes nothing.
    const Case cases[] = {
        {RootKey::LocalMachine, "Software\\WOW6432Node\\" + below + "\\Program", true},
        {RootKey::CurrentUser, Scratch("Program"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.realPath);
        TRegistry view32(store_);
        view32.SetRootKey(c.root);
        view32.SetView(RegistryView::Bits32);
        ASSERT_TRUE(view32.OpenKey(Scratch("Program"), true));
        view32.WriteString("Bits", "32");
        // The mapping PathIn64BitView reports must match where the store actually put the key, as
        // the read below confirms.
        EXPECT_EQ(PathIn64BitView(c.root, RegistryView::Bits32, Scratch("Program")), c.realPath);

        reg_.SetRootKey(c.root);
        ASSERT_TRUE(reg_.OpenKey(c.realPath, false));
        EXPECT_EQ(reg_.ReadString("Bits"), "32");
        // In the redirected case, the scratch key itself was never made in the 64-bit view.
        EXPECT_EQ(reg_.KeyExists(Scratch()), !c.apart);

        // Written at the real path, a key shows in the 32-bit view at the plain one.
        ASSERT_TRUE(reg_.OpenKey(c.realPath + "\\Written64", true));
        EXPECT_TRUE(view32.KeyExists(Scratch("Program\\Written64")));
    }
}

TEST_P(RegistryContract, NamesInEveryScriptAreCreatedListedReadAndDeletedExactly) {
    const std::vector<std::string> keys = {CyrillicKey, CjkKey, SmileKey};
    for (const std::string& key : keys)
        ASSERT_TRUE(reg_.OpenKey(Scratch(key), true));
    ASSERT_TRUE(reg_.OpenKey(Scratch(CyrillicKey), false));
    const ExactValue text = ExactValue::Text(RegistryTypeCode::String, "Текст 鍵");
    // WriteExact stores the given type code and bytes as they are.
    reg_.WriteExact(CyrillicValueName, text);
    reg_.WriteExact("値", ExactValue{RegistryTypeCode::DWord, std::string("\x01\0\0\0", 4)});
    std::vector<std::string> names;
    reg_.GetValueNames(names);
    EXPECT_EQ(Sorted(names), Sorted<std::string>({CyrillicValueName, "値"}));

    ASSERT_TRUE(reg_.OpenKey(Scratch(), false));
    // The same vector is reused, and the expectation shows that only key names are left in it.
    reg_.GetKeyNames(names);
    EXPECT_EQ(Sorted(names), Sorted(keys));
    TStringList list;
    reg_.GetKeyNames(list);
    EXPECT_EQ(Sorted(list.Lines()), Sorted(keys));

    // Letter case is ignored beyond ASCII too.
    ASSERT_TRUE(reg_.OpenKey(Scratch("КЛЮЧ"), false));
    EXPECT_EQ(reg_.ReadExact("ЗНАЧЕНИЕ"), text);
    EXPECT_EQ(reg_.ReadString("значение"), "Текст 鍵");
    // Deleting the open key, by a name in another case, also closes it.
    EXPECT_TRUE(reg_.DeleteKey(Scratch("клюЧ")));
    EXPECT_FALSE(reg_.HasCurrentKey());
    EXPECT_FALSE(reg_.KeyExists(Scratch(CyrillicKey)));
    EXPECT_TRUE(reg_.KeyExists(Scratch(CjkKey)));
    EXPECT_TRUE(reg_.KeyExists(Scratch(SmileKey)));
    EXPECT_FALSE(reg_.DeleteKey(Scratch(CyrillicKey)));
}

TEST_P(RegistryContract, TextInEveryScriptIsReadBackExactly) {
    const std::string names = "张伟 Ελένη Олена";
    ASSERT_TRUE(reg_.OpenKey(Scratch("ключ"), true));
    // The text serves as both the value's name and its data.
    reg_.WriteString(names, names);
    reg_.WriteExpandString("Expand", "%USERPROFILE%\\" + names);

    TRegistry reader(store_);
    ASSERT_TRUE(reader.OpenKey(Scratch("КЛЮЧ"), false));
    // CurrentPath keeps the spelling used to open the key, while the listing below keeps the
    // spelling it was created with.
    EXPECT_EQ(reader.CurrentPath(), Scratch("КЛЮЧ"));
    EXPECT_EQ(reader.ReadString(names), names);
    // The Greek and Cyrillic letters change case while the Chinese ones have none, and the lookup
    // still finds the value.
    EXPECT_EQ(reader.ReadString("张伟 ΕΛΈΝΗ ОЛЕНА"), names);
    EXPECT_EQ(reader.ReadString("Expand"), "%USERPROFILE%\\" + names);
    EXPECT_EQ(reader.ReadExact(names), ExactValue::Text(RegistryTypeCode::String, names));
    std::vector<std::string> valueNames;
    reader.GetValueNames(valueNames);
    EXPECT_EQ(Sorted(valueNames), (std::vector<std::string>{"Expand", names}));
    ASSERT_TRUE(reader.OpenKey(Scratch(), false));
    TStringList keys;
    reader.GetKeyNames(keys);
    EXPECT_EQ(keys.Lines(), std::vector<std::string>{"ключ"});
}

TEST_P(RegistryContract, ALoneSurrogateSurvivesAReadAndAnUnchangedWrite) {
    using namespace RegistryTypeCode;
    const std::string name = "x" + LoneLowSurrogate;
    // U+D800 alone, then "y": the bytes as the registry holds them, with the NUL.
    const ExactValue stored{String, std::string("\x00\xD8y\0\0\0", 6)};
    ASSERT_TRUE(reg_.OpenKey(Scratch(), true));
    reg_.WriteExact(name, stored);

    TRegistry reader(store_);
    ASSERT_TRUE(reader.OpenKey(Scratch(), false));
    std::vector<std::string> names;
    reader.GetValueNames(names);
    EXPECT_EQ(names, std::vector<std::string>{name});
    // ReadString keeps the lone unit in the form the constants above use, so writing the text back
    // unchanged must give the same bytes.
    std::string text = reader.ReadString(name);
    EXPECT_EQ(text, LoneHighSurrogate + "y");
    // Written under the name as listed, which must reach the same value rather than create a
    // second one, as the last check shows.
    reader.WriteString(names.front(), text);
    EXPECT_EQ(reader.ReadExact(name), stored);
    EXPECT_EQ(StoredValueNames(Scratch()), std::vector<std::string>{name});
}

TEST_P(RegistryContract, EveryValueTypeKeepsItsCodeAndBytes) {
    using namespace RegistryTypeCode;
    struct Case {
        const char* name;
        ExactValue value;
        TRegDataType seenAs; // through the typed accessors
    };
    // The cases include strings without a NUL, with an odd byte count and with no bytes, plus type
    // codes TRegistry has no kind for. All must come back byte for byte, and only string, expand
    // string, DWord and binary map to a typed kind.
    const Case cases[] = {
        {"Text", ExactValue::Text(String, "Ключ 鍵"), TRegDataType::rdString},
        {"NoNul", {String, std::string("a\0b\0", 4)}, TRegDataType::rdString},
        {"OddBytes", {String, std::string("a\0b", 3)}, TRegDataType::rdString},
        {"NoBytes", {String, ""}, TRegDataType::rdString},
        {"Expand", ExactValue::Text(ExpandString, "%ProgramFiles%\\Программа"),
         TRegDataType::rdExpandString},
        {"Multi", {MultiString, std::string("a\0\0\0b\0\0\0\0\0", 10)}, TRegDataType::rdUnknown},
        {"Quad", {QWord, "\x08\x07\x06\x05\x04\x03\x02\x01"}, TRegDataType::rdUnknown},
        {"Number", {DWord, "\x78\x56\x34\x12"}, TRegDataType::rdInteger},
        {"BigEndian", {5, std::string("\0\0\0\x01", 4)}, TRegDataType::rdUnknown},
        {"Blob", {Binary, std::string("\0\xFF", 2)}, TRegDataType::rdBinary},
        {"EmptyBlob", {Binary, ""}, TRegDataType::rdBinary},
        {"None", {None, ""}, TRegDataType::rdUnknown},
        {"NoneBytes", {None, "\x01\x02"}, TRegDataType::rdUnknown},
        {"Unknown", {0x12345678, "\x09\x08\x07"}, TRegDataType::rdUnknown},
    };
    ASSERT_TRUE(reg_.OpenKey(Scratch(), true));
    for (const Case& c : cases)
        reg_.WriteExact(c.name, c.value);

    TRegistry reader(store_);
    ASSERT_TRUE(reader.OpenKey(Scratch(), false));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reader.ReadExact(c.name), c.value);
        EXPECT_EQ(reader.GetDataType(c.name), c.seenAs);
    }
    EXPECT_EQ(reader.ReadString("Text"), "Ключ 鍵");
    // Text without a NUL still reads whole, and a trailing odd byte is dropped.
    EXPECT_EQ(reader.ReadString("NoNul"), "ab");
    EXPECT_EQ(reader.ReadString("OddBytes"), "a");
}

TEST_P(RegistryContract, TextIsStoredAsUtf16WithItsNul) {
    using namespace RegistryTypeCode;
    struct Case {
        const char* name;
        std::function<void(TRegistry&)> write;
        ExactValue stored;
    };
    // Text goes in as UTF-16 with a two-byte NUL, so an empty string becomes just those two zero
    // bytes.
    const Case cases[] = {
        {"Text", [](TRegistry& r) { r.WriteString("Text", PolishText); },
         ExactValue::Text(String, "Zażółć gęślą jaźń")},
        {"Empty", [](TRegistry& r) { r.WriteString("Empty", ""); }, {String, std::string(2, '\0')}},
        {"Expand", [](TRegistry& r) { r.WriteExpandString("Expand", "%TEMP%\\ł"); },
         ExactValue::Text(ExpandString, "%TEMP%\\ł")},
        {"Number", [](TRegistry& r) { r.WriteInteger("Number", -2); }, {DWord, "\xFE\xFF\xFF\xFF"}},
        {"Blob",
         [](TRegistry& r) { r.WriteBinaryData("Blob", "\x01\x80", 2); },
         {Binary, "\x01\x80"}},
    };
    ASSERT_TRUE(reg_.OpenKey(Scratch(), true));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write(reg_);
        EXPECT_EQ(reg_.ReadExact(c.name), c.stored);
    }
}

TEST_P(RegistryContract, ATreeIsDeletedByItsExactNameInThe32BitView) {
    TRegistry view32(store_);
    view32.SetRootKey(RootKey::LocalMachine);
    view32.SetView(RegistryView::Bits32);
    const std::string entry = Scratch("Программа");
    for (const char* below : {"", "\\Sub", "\\Sub\\Deep"}) {
        ASSERT_TRUE(view32.OpenKey(entry + below, true));
        view32.WriteExact(CyrillicValueName, ExactValue::Text(RegistryTypeCode::String, "x"));
    }
    // A sibling whose name begins with the deleted key's name must survive.
    ASSERT_TRUE(view32.OpenKey(Scratch("Программа2"), true));
    TRegistry view64(store_);
    view64.SetRootKey(RootKey::LocalMachine);
    // A key at the same path in the 64-bit view, which the 32-bit delete must not touch.
    ASSERT_TRUE(view64.OpenKey(entry, true));
    view64.CloseKey();

    // Opening a key inside the tree first shows that deleting the tree also closes the current
    // key.
    ASSERT_TRUE(view32.OpenKey(entry + "\\Sub", false));
    EXPECT_TRUE(view32.DeleteKey(Scratch("ПРОГРАММА")));
    EXPECT_FALSE(view32.HasCurrentKey());
    EXPECT_FALSE(view32.KeyExists(entry));
    EXPECT_FALSE(view32.KeyExists(entry + "\\Sub"));
    EXPECT_TRUE(view32.KeyExists(Scratch("Программа2")));
    // The key of the same name in the 64-bit view is another key.
    EXPECT_TRUE(view64.KeyExists(entry));
    // The second delete finds nothing left in the 32-bit view and reports false.
    EXPECT_FALSE(view32.DeleteKey(entry));
}

TEST_P(RegistryContract, AKeyThatRefusesWritesCanStillBeDeletedWithAllBelowIt) {
    ASSERT_TRUE(reg_.OpenKey(Scratch("Locked\\Inner"), true));
    reg_.WriteString("Kept", "old");
    reg_.CloseKey();
    target_->RefuseWritesUnder(RootKey::CurrentUser, Scratch("Locked"));
    // Deleting is not among the writes the refusal blocks: the whole locked tree goes, including
    // Inner and its value.
    EXPECT_TRUE(reg_.DeleteKey(Scratch("Locked")));
    EXPECT_FALSE(reg_.KeyExists(Scratch("Locked")));
}
