// What the journal does when it cannot know: a rehearsal that raises stops the operation
// before anything is written, and a key that exists but cannot be read is never taken for a
// new one, whose removal would take it away.
#include "platform/exceptions.h"
#include "platform/utf.h"
#include "tests/support/fake_platform.h"
#include "undo/undo_journal.h"

#include <gtest/gtest.h>

namespace {

constexpr RootKey HKCU = RootKey::CurrentUser;
constexpr RootKey HKLM = RootKey::LocalMachine;

// The journal's text after its byte-order mark.
std::string JournalText(FakePlatform& platform, const std::string& journal) {
    std::string content = platform.files.Content(journal).value();
    std::u16string text;
    for (std::size_t i = 2; i + 1 < content.size(); i += 2)
        text += static_cast<char16_t>(static_cast<unsigned char>(content[i]) |
                                      static_cast<unsigned char>(content[i + 1]) << 8);
    return Utf16ToUtf8(text);
}

TEST(UndoJournal, ARehearsalThatRaisesWritesNoJournalAndNothingElse) {
    FakePlatform platform;
    RegistrySnapshot before = platform.registry.Snapshot();
    auto writes = [](RegistryStore& store) {
        store.OpenKey(HKCU, "Software\\App", true)->Set("A", RegistryValue::String("x"));
        throw EConvertError("'x' is not a valid integer value");
    };
    EXPECT_THROW(UndoJournal(platform.Services()).SaveBefore("Apply", writes), EConvertError);
    EXPECT_EQ(platform.registry.Snapshot(), before);
    EXPECT_TRUE(platform.files.FilesIn("C:\\Users\\Ola\\AppData\\Local\\Sorvanto\\Undo").empty());
}

// The registry as a user sees it who may not read one key: it is there, but does not open.
class UnreadableKeyStore : public RegistryStore {
public:
    UnreadableKeyStore(RegistryStore& inner, std::string path)
        : inner_(inner), path_(std::move(path)) {}
    bool KeyExistsIn(RootKey root, RegistryView view, const std::string& path) override {
        return inner_.KeyExistsIn(root, view, path);
    }
    std::unique_ptr<RegistryKey> OpenKeyIn(RootKey root, RegistryView view, const std::string& path,
                                           bool create) override {
        return path == path_ ? nullptr : inner_.OpenKeyIn(root, view, path, create);
    }
    bool DeleteKeyIn(RootKey root, RegistryView view, const std::string& path) override {
        return inner_.DeleteKeyIn(root, view, path);
    }

private:
    RegistryStore& inner_;
    std::string path_;
};

TEST(UndoJournal, AKeyThatCannotBeReadIsNeverRemovedByTheJournal) {
    FakePlatform platform;
    platform.registry.Put(HKCU, "Software\\Locked\\Inside", "Secret", RegistryValue::String("s"));
    UnreadableKeyStore unreadable(platform.registry, "Software\\Locked");
    platform.Replace(unreadable);
    std::string journal =
        UndoJournal(platform.Services()).SaveBefore("Apply", [](RegistryStore& store) {
            store.OpenKeyIn(HKCU, RegistryView::Bits64, "Software\\Locked", true);
            store.OpenKeyIn(HKCU, RegistryView::Bits64, "Software\\Locked\\New", true);
        });
    std::string text = JournalText(platform, journal);
    EXPECT_EQ(text.find("[-HKEY_CURRENT_USER\\Software\\Locked]"), std::string::npos);
    EXPECT_NE(text.find("[-HKEY_CURRENT_USER\\Software\\Locked\\New]"), std::string::npos);
}

// Windows sends a write through HKEY_CLASSES_ROOT to the user's class key when there is one,
// else to the machine's (and neither Wine nor the memory store merges them): the journal
// names both, each with what it held.
TEST(UndoJournal, AChangeThroughClassesRootIsJournalledAtBothRealPlaces) {
    FakePlatform platform;
    const std::string icon = "Software\\Classes\\CLSID\\{X}\\DefaultIcon";
    platform.registry.Put(HKLM, icon, "", RegistryValue::String("machine.dll,1"));
    platform.registry.Put(HKCU, icon, "", RegistryValue::String("user.dll,2"));
    std::string journal =
        UndoJournal(platform.Services()).SaveBefore("Apply", [](RegistryStore& store) {
            store.OpenKey(RootKey::ClassesRoot, "CLSID\\{X}\\DefaultIcon", true)
                ->Set("", RegistryValue::String("new.dll,3"));
        });
    std::string text = JournalText(platform, journal);
    EXPECT_NE(text.find("[HKEY_LOCAL_MACHINE\\Software\\Classes\\CLSID\\{X}\\DefaultIcon]\r\n"
                        "@=\"machine.dll,1\""),
              std::string::npos);
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Classes\\CLSID\\{X}\\DefaultIcon]\r\n"
                        "@=\"user.dll,2\""),
              std::string::npos);
    EXPECT_EQ(text.find("HKEY_CLASSES_ROOT"), std::string::npos);
}

} // namespace
