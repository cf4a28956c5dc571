// Every operation that changes the registry, run under the journal and then for real: the
// journal, imported as `reg import` does, brings the whole registry back exactly as it was,
// whatever the types and scripts of what the operation overwrote or deleted.
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/list_box.h"
#include "tests/undo/exact_snapshot.h"
#include "tests/undo/journal_fixture.h"
#include "tests/undo/refusing_store.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace RegistryTypeCode;

// Short names for the three roots the seeds and writes use.
constexpr RootKey HKCU = RootKey::CurrentUser;
constexpr RootKey HKCR = RootKey::ClassesRoot;
constexpr RootKey HKLM = RootKey::LocalMachine;

const std::string CurrentVersion = "Software\\Microsoft\\Windows\\CurrentVersion";
const std::string Uninstall = CurrentVersion + "\\Uninstall";
const std::string ShellIcons = CurrentVersion + "\\explorer\\Shell Icons";
const std::string WindowMetrics = "Control Panel\\Desktop\\WindowMetrics";
const std::string MyComputer = "CLSID\\{20D04FE0-3AEA-1069-A2D8-08002B30309D}";
const std::string RecycleBin = "CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}";

// Each int becomes one char, so NULs and high bytes can be given directly: {'1', 0, 0, 0} gives
// four bytes.
std::string Bytes(std::initializer_list<int> bytes) {
    std::string data;
    for (int b : bytes)
        data += static_cast<char>(b);
    return data;
}

// Text of type String unless another type, such as ExpandString, is given.
ExactValue Text(std::string_view text, std::uint32_t type = String) {
    return ExactValue::Text(type, text);
}

// Opens the key, creating it if needed, in the given view (64-bit unless told otherwise) and
// writes the exact type and bytes.
void Set(RegistryStore& store, RootKey root, const std::string& path, const std::string& name,
         const ExactValue& value, RegistryView view = RegistryView::Bits64) {
    store.OpenKeyIn(root, view, path, true)->SetExact(name, value);
}

// Values of every kind the registry holds, names in other scripts among them.
void SetOddValues(RegistryStore& store, RootKey root, const std::string& path,
                  RegistryView view = RegistryView::Bits64) {
    Set(store, root, path, "", Text("domy\u015blna"), view);
    Set(store, root, path, "\u0418\u043c\u044f \"x\\y\"", Text("\u03a9 \U0001F600"), view);
    // "a", NUL, "b", NUL, then the final empty string, in UTF-16LE.
    Set(store, root, path, "Multi", {MultiString, Bytes({'a', 0, 0, 0, 'b', 0, 0, 0, 0, 0})}, view);
    Set(store, root, path, "Quad", {QWord, Bytes({1, 2, 3, 4, 5, 6, 7, 8})}, view);
    Set(store, root, path, "None", {None, Bytes({0xFF})}, view);
    // A String of odd length with a NUL inside, which is not a well-formed text.
    Set(store, root, path, "Cut", {String, Bytes({'a', 0, 'b'})}, view);
    Set(store, root, path, "Expand", Text("%SystemRoot%\\x", ExpandString), view);
    // 300 bytes, long enough for the journal to wrap the value over several lines.
    Set(store, root, path, "Long", {Binary, std::string(300, '\x5A')}, view);
}

// The registry a user may have where Apply writes: values of unexpected types and scripts at
// its places, keys it must create, and the values the shell keeps for the binary rows.
void SeedApplyPlaces(RegistryStore& s) {
    const std::string policies = CurrentVersion + "\\Policies\\Explorer";
    // Types the program does not expect at these names (MultiString, QWord, an empty None), so a
    // restore has to bring back the type as well as the data.
    Set(s, HKCU, policies, "NoRun", {MultiString, Bytes({'1', 0, 0, 0, 0, 0})});
    Set(s, HKCU, policies, "NoDrives", {QWord, Bytes({1, 0, 0, 0, 0, 0, 0, 0})});
    Set(s, HKCU, policies, "NoClose", {None, ""});
    Set(s, HKCU, policies, "NoFind", {DWord, Bytes({1, 0, 0, 0})});
    Set(s, HKCU, CurrentVersion + "\\Explorer", "link", {Binary, Bytes({0x1E, 0, 0, 0})});
    Set(s, HKCU, "Control Panel\\Desktop", "FontSmoothing", Text("2", ExpandString));
    // A String with a NUL inside and no terminator.
    Set(s, HKCU, "Control Panel\\Desktop", "MenuShowDelay", {String, Bytes({'4', 0, '0'})});
    Set(s, HKCR, RecycleBin + "\\ShellFolder", "Attributes",
        {Binary, Bytes({0x40, 0x01, 0x00, 0x20})});
    Set(s, HKCR, MyComputer, "InfoTip", Text("\u041c\u043e\u0439 \u043a\u043e\u043c\u043f"));
    Set(s, HKCR, ".bmp", "", Text("Paint.Picture"));
    Set(s, HKCR, "cplfile\\DefaultIcon", "", Text("shell32.dll,-154", ExpandString));
    Set(s, HKCR, "lnkfile", "IsShortcut", Text(""));
    Set(s, HKLM, CurrentVersion, "RegisteredOwner", Text("\u0141ucja \u017b\u00f3\u0142w"));
    Set(s, HKLM, CurrentVersion, "RegDone", {DWord, Bytes({1, 0, 0, 0})});
    // A value whose name is "@", not the default value.
    Set(s, HKLM, CurrentVersion + "\\Welcome\\RegWiz", "@", Text("1"));
    Set(s, HKLM, "SOFTWARE\\Microsoft\\Internet Explorer\\Main", "Window Title",
        Text("\u0395\u03bb\u03bb\u03ac\u03b4\u03b1"));
}

// Declared ahead because Operation holds a function taking this class, whose base list needs
// Operation.
class JournalRestoreTest;

// `seed` fills the registry before the window opens. `run` performs the operation through the form
// or directly.
struct Operation {
    const char* name;
    void (*seed)(RegistryStore& registry);
    void (*run)(JournalRestoreTest& test);
};

// The using-declarations make the fixture's helpers public, so the free functions that Operation
// points to can call them.
class JournalRestoreTest : public JournalTest, public testing::WithParamInterface<Operation> {
public:
    using JournalTest::Click;
    using JournalTest::MarkEveryRow;
    using JournalTest::PressApply;
    using JournalTest::RunUnderJournal;
    using JournalTest::ShowTabOf;
    using JournalTest::Type;
    FakePlatform& Platform() { return platform; }
    TForm1* Form() { return form; }

    // Between the program and the memory registry, which the snapshots and the import use
    // directly.
    RefusingStore refusing{platform.registry};

protected:
    // The program is switched to `refusing`. `platform.registry` behind it is still what is
    // seeded, snapshotted and imported into, so a refusal touches only the program's own writes.
    void SetUp() override { platform.Replace(refusing); }
};

void PrintTo(const Operation& operation, std::ostream* os) {
    *os << operation.name;
}

TEST_P(JournalRestoreTest, ImportingTheJournalBringsBackTheWholeRegistry) {
    // Seeded before OpenWindow so the form reads the seeded state.
    GetParam().seed(platform.registry);
    OpenWindow();
    ExactSnapshot before = TakeExactSnapshot(platform.registry);

    GetParam().run(*this);

    ExactSnapshot after = TakeExactSnapshot(platform.registry);
    // If nothing changed, a successful import would prove nothing.
    ASSERT_NE(after, before) << "the operation changed nothing";
    std::vector<std::string> journals = Journals();
    // Each operation must leave exactly one journal.
    ASSERT_EQ(journals.size(), 1u);
    // Imports into `platform.registry` directly, past any refusal set by the operation.
    ImportJournal(journals[0]);
    // An empty list means every key, value, type and byte is back as it was.
    EXPECT_EQ(Differences(before, TakeExactSnapshot(platform.registry)),
              std::vector<std::string>());
}

void NoSeed(RegistryStore&) {}

// The Apply places, plus a password value, a DWord beside it, and odd values in a subkey below it.
void SeedPassword(RegistryStore& s) {
    SeedApplyPlaces(s);
    Set(s, HKLM, "Software\\SRVT\\SRVT", "Password", Text("tajne"));
    Set(s, HKLM, "Software\\SRVT", "Wersja", {DWord, Bytes({5, 0, 0, 0})});
    SetOddValues(s, HKLM, "Software\\SRVT\\SRVT\\Ustawienia");
}

// An entry with odd values at two levels and a key, Sub\Empty, left with no values at all: its
// default value is set and then deleted. The neighbouring entry must survive the removal.
void SeedUninstallEntry(RegistryStore& s) {
    const std::string entry = Uninstall + "\\Program \u00e6\u0444";
    SetOddValues(s, HKLM, entry);
    Set(s, HKLM, entry, "DisplayName", Text("Stary program"));
    SetOddValues(s, HKLM, entry + "\\Sub");
    Set(s, HKLM, entry + "\\Sub\\Empty", "", Text("x"));
    s.OpenKeyIn(HKLM, RegistryView::Bits64, entry + "\\Sub\\Empty", false)->DeleteValue("");
    Set(s, HKLM, Uninstall + "\\Neighbour", "DisplayName", Text("Stays"));
}

// The same kind of entry, but in the 32-bit view, so the journal must restore it there.
void SeedUninstallEntry32(RegistryStore& s) {
    SetOddValues(s, HKLM, Uninstall + "\\Old32", RegistryView::Bits32);
    Set(s, HKLM, Uninstall + "\\Old32", "DisplayName", Text("Old 32"), RegistryView::Bits32);
    SetOddValues(s, HKLM, Uninstall + "\\Old32\\Parts", RegistryView::Bits32);
}

// Class icons both machine-wide and per user under SOFTWARE\Classes. A MultiString sits among the
// per-user values that the operation removes.
void SeedIconPlaces(RegistryStore& s) {
    Set(s, HKCR, MyComputer + "\\DefaultIcon", "", Text("%SystemRoot%\\a.dll,1", ExpandString));
    Set(s, HKCR, RecycleBin + "\\DefaultIcon", "full", Text("b.dll,2"));
    Set(s, HKCU, "SOFTWARE\\Classes\\" + MyComputer + "\\DefaultIcon", "", Text("u.dll,3"));
    Set(s, HKCU, "SOFTWARE\\Classes\\" + RecycleBin + "\\DefaultIcon", "full",
        Text("\u0444.dll,4"));
    Set(s, HKCU, "SOFTWARE\\Classes\\" + RecycleBin + "\\DefaultIcon", "empty",
        {MultiString, Bytes({'e', 0, 0, 0, 0, 0})});
}

void SeedLargeIcons(RegistryStore& s) {
    // Used by CacheRebuild. CacheRebuildWithoutTheKey runs with this value absent.
    Set(s, HKCU, WindowMetrics, "Shell Icon Size", Text("48"));
}

void SeedReadBack(RegistryStore& s) {
    SetOddValues(s, HKCU, "Software\\Vendor\\Settings");
}

// The user removes the entry of that name on the "Dodaj / Usuń" tab and answers Yes.
void RemoveEntry(JournalRestoreTest& test, const std::string& displayName) {
    auto& list = FindAs<TListBox>(*test.Form(), "AddRemoveListBox");
    const auto& items = list.Items();
    auto found = std::find(items.begin(), items.end(), displayName);
    // An ASSERT in a void function only returns, so the operation stops here when the entry is not
    // listed.
    ASSERT_NE(found, items.end()) << displayName;
    test.ShowTabOf(list);
    // The item's index is taken from its distance to the start of the list.
    list.UserSelect(static_cast<int>(found - items.begin()));
    // Queues Yes as the answer to the confirmation box that the click brings up.
    test.Platform().messageBoxes.answers = {mb::IdYes};
    test.Click("RemoveButton");
}

void ApplyEveryRow(JournalRestoreTest& test) {
    test.MarkEveryRow();
    test.PressApply();
}

// The user restores the default icon of slots 0 (a class icon and a Shell Icons value) and
// 3 and 4 (the Recycle Bin's two values of one class icon) and applies: the class icons are
// written, the per-user class icons removed with all they hold, the Shell Icons values set.
void ApplyDefaultIcons(JournalRestoreTest& test) {
    // Makes shell32.dll known as both an icon file and a file, so the default icon can be set.
    test.Platform().icons.AddIconFile("shell32.dll", 184);
    test.Platform().files.AddFile("shell32.dll", "");
    auto& list = FindAs<TListBox>(*test.Form(), "IconsListBox");
    test.ShowTabOf(list);
    for (int slot : {0, 3, 4}) {
        list.UserSelect(slot);
        test.Click("DefaultButton");
    }
    test.PressApply();
}

void RebuildIconCache(JournalRestoreTest& test) {
    test.Click("RCIButton");
}

// Each Operation's `name` becomes the test's name.
INSTANTIATE_TEST_SUITE_P(
    Operations, JournalRestoreTest,
    testing::Values(Operation{"ApplyOfEveryRow", SeedApplyPlaces, ApplyEveryRow},
                    Operation{"ApplyOfEveryRowOnAnEmptyRegistry", NoSeed, ApplyEveryRow},
                    Operation{"ApplySettingThePassword", SeedApplyPlaces,
                              [](JournalRestoreTest& test) {
                                  test.Click("PasswordBox");
                                  test.Type("PasswordEdit", "hasło");
                                  test.PressApply();
                              }},
                    Operation{"ApplyRemovingThePassword", SeedPassword,
                              [](JournalRestoreTest& test) {
                                  test.Click("PasswordBox");
                                  test.Click("BoxNoRun");
                                  test.PressApply();
                              }},
                    Operation{"ApplyWithAWriteRefusedHalfway", SeedApplyPlaces,
                              [](JournalRestoreTest& test) {
                                  // Set before Apply, so the writes under Control Panel\Desktop
                                  // fail while the others are done. The journal must still undo
                                  // everything that was written.
                                  test.refusing.RefuseWritesUnder(HKCU, "Control Panel\\Desktop");
                                  test.MarkEveryRow();
                                  test.PressApply();
                                  ASSERT_EQ(test.Platform().messageBoxes.shown.size(), 1u);
                                  EXPECT_EQ(test.Platform().messageBoxes.shown[0].text,
                                            "Failed to set data for 'MenuShowDelay'");
                              }},
                    Operation{"RemovalOfAnEntryWithSubKeys", SeedUninstallEntry,
                              [](JournalRestoreTest& test) { RemoveEntry(test, "Stary program"); }},
                    Operation{"RemovalInThe32BitView", SeedUninstallEntry32,
                              [](JournalRestoreTest& test) { RemoveEntry(test, "Old 32"); }},
                    Operation{"IconWrites", SeedIconPlaces, ApplyDefaultIcons},
                    Operation{"IconWritesOnAnEmptyRegistry", NoSeed, ApplyDefaultIcons},
                    Operation{"CacheRebuild", SeedLargeIcons, RebuildIconCache},
                    Operation{"CacheRebuildWithoutTheKey", NoSeed, RebuildIconCache},
                    // Writes that build on each other: a key deleted and made again, a value
                    // written and then deleted, a decision taken on a value written before.
                    Operation{"WritesThatReadWhatTheyWrote", SeedReadBack,
                              [](JournalRestoreTest& test) {
                                  // Runs the writes directly under a journal named "Apply",
                                  // without the form.
                                  test.RunUnderJournal("Apply", [](RegistryStore& store) {
                                      const std::string vendor = "Software\\Vendor";
                                      // Deletes the whole Vendor subtree, Settings and its seeded
                                      // values included, before writing into it again.
                                      store.DeleteKeyIn(HKCU, RegistryView::Bits64, vendor);
                                      Set(store, HKCU, vendor + "\\Settings", "Multi", Text("new"));
                                      Set(store, HKCU, vendor + "\\Fresh", "Temp", Text("t"));
                                      auto fresh = store.OpenKeyIn(HKCU, RegistryView::Bits64,
                                                                   vendor + "\\Fresh", false);
                                      fresh->DeleteValue("Temp");
                                      // The read sees the deletion just made, so the function goes
                                      // on and writes Software\Decided. The journal has to cover
                                      // that key as well.
                                      if (fresh->QueryExact("Temp"))
                                          return;
                                      Set(store, HKCU, "Software\\Decided", "", Text("yes"));
                                  });
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
