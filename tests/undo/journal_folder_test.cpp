// Where the journals go and what they are called: %LOCALAPPDATA%\Sorvanto\Undo, one new file
// per operation named by its local time, numbered within a second, never replacing another,
// the newest 100 kept.
#include "platform/exceptions.h"
#include "platform/memory_registry_store.h"
#include "platform/registry.h"
#include "tests/support/fake_platform.h"
#include "undo/journal_folder.h"
#include "undo/undo_journal.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Tests build the full paths of journals and other files by joining names to this folder with a
// backslash.
const std::string Undo = "C:\\Users\\Ola\\AppData\\Local\\Sorvanto\\Undo";

// An in-memory file system and a fixed clock keep journal names predictable. Tests move `now`
// between calls to Add.
class JournalFolderTest : public testing::Test {
protected:
    // Builds a new JournalFolder for each call over the shared `files` at the current `now`. It
    // returns the full path of the journal written.
    std::string Add(const std::string& operation, const std::string& content) {
        return JournalFolder(files, Undo).Add(now, operation, content);
    }
    // A journal of an earlier operation: day `day` of January, at midnight.
    void AddOlder(int day, const char* suffix = "") {
        // Day 5 with suffix " (3)" gives "\2026-01-05 00-00-00 Apply (3).reg". Each such name
        // falls in January, so it sorts before the fixture's December clock.
        char name[64];
        std::snprintf(name, sizeof name, "\\2026-01-%02d 00-00-00 Apply%s.reg", day, suffix);
        files.AddFile(Undo + name, "old");
    }
    // A file counts as present when the memory file system holds content for it.
    bool Has(const char* name) const { return files.Content(Undo + '\\' + name).has_value(); }

    MemoryFileSystem files;
    // 11 December 2026 at 14:05:33, which appears in names as "2026-12-11 14-05-33".
    LocalTime now{2026, 12, 11, 14, 5, 33};
};

TEST_F(JournalFolderTest, AJournalIsANewFileNamedByItsTimeAndOperationInAFolderMadeForIt) {
    std::string name = Add("Apply", "journal");
    EXPECT_EQ(name, Undo + "\\2026-12-11 14-05-33 Apply.reg");
    EXPECT_EQ(files.Content(name), "journal");
    // Each field is zero-padded, so month 1 and hour 3 come out as "01" and "03".
    now = {2027, 1, 2, 3, 4, 5};
    EXPECT_EQ(Add("Remove", "x"), Undo + "\\2027-01-02 03-04-05 Remove.reg");
}

TEST_F(JournalFolderTest, JournalsOfOneSecondAreNumberedAndNoneIsReplaced) {
    Add("Apply", "first");
    // The unnumbered name counts as the first of its second, so the next one in that second is
    // "(2)".
    EXPECT_EQ(Add("Apply", "second"), Undo + "\\2026-12-11 14-05-33 Apply (2).reg");
    // "apply" differs from the earlier names only in case, yet it is still numbered, after "Apply
    // (2)".
    EXPECT_EQ(Add("apply", "third"), Undo + "\\2026-12-11 14-05-33 apply (3).reg");
    // A different operation name in the same second starts again without a number.
    EXPECT_EQ(Add("Remove", "other"), Undo + "\\2026-12-11 14-05-33 Remove.reg");
    EXPECT_EQ(files.Content(Undo + "\\2026-12-11 14-05-33 Apply.reg"), "first");
    EXPECT_EQ(files.Content(Undo + "\\2026-12-11 14-05-33 Apply (2).reg"), "second");
}

// Within one second the numbers count, not their text: (10) is newer than (2).
TEST_F(JournalFolderTest, TheNewestHundredAreKeptAndFilesOfOtherNamesAreLeftAlone) {
    // Day 1 holds three journals and days 2 to 98 hold one each: 100 journals. Together with the
    // two files below that makes 102.
    AddOlder(1, " (10)");
    AddOlder(1, " (2)");
    AddOlder(1);
    for (int day = 2; day < 99; ++day)
        AddOlder(day);
    files.AddFile(Undo + "\\notes.txt", "mine");
    files.AddFile(Undo + "\\undo.reg", "mine");
    ASSERT_EQ(files.FilesIn(Undo).size(), 102u);

    // The 101st journal pushes out the oldest, the unnumbered one of day 1, so the count stays at
    // 102.
    Add("Apply", "new");
    EXPECT_FALSE(Has("2026-01-01 00-00-00 Apply.reg"));
    EXPECT_TRUE(Has("2026-01-01 00-00-00 Apply (2).reg"));
    EXPECT_EQ(files.FilesIn(Undo).size(), 102u);

    // "(2)" goes next while "(10)" stays. Compared as text, "(10)" would sort first and be
    // removed.
    Add("Apply", "newer");
    EXPECT_FALSE(Has("2026-01-01 00-00-00 Apply (2).reg"));
    EXPECT_TRUE(Has("2026-01-01 00-00-00 Apply (10).reg"));
    // Names that do not follow the journal pattern are neither counted toward the 100 nor removed.
    EXPECT_TRUE(Has("notes.txt"));
    EXPECT_TRUE(Has("undo.reg"));
    EXPECT_TRUE(Has("2026-12-11 14-05-33 Apply (2).reg"));
}

// A clock put back makes the new journal look oldest; it is kept all the same.
TEST_F(JournalFolderTest, TheJournalJustWrittenIsKeptWhateverItsTime) {
    // 100 journals, all at midnight on day 1, numbered 2 to 101.
    for (int number = 2; number <= 101; ++number)
        AddOlder(1, (" (" + std::to_string(number) + ")").c_str());
    // A clock set before every existing journal.
    now = {2020, 1, 1, 0, 0, 0};
    std::string name = Add("Apply", "new");
    EXPECT_TRUE(files.Content(name).has_value());
    // There are 101 journals after the Add and one of them goes. The new one, though oldest by
    // name, is not the one removed.
    EXPECT_EQ(files.FilesIn(Undo).size(), 100u);
}

// Fields: a case name for gtest, the local application data folder the platform reports, a path
// under which creating is refused (empty for none), and the expected message.
struct Refusal {
    const char* what;
    std::string localApplicationData;
    std::string refusedUnder;
    std::string message;
};

// Makes gtest print only the case name.
void PrintTo(const Refusal& refusal, std::ostream* os) {
    *os << refusal.what;
}

class JournalRefusalTest : public testing::TestWithParam<Refusal> {};

TEST_P(JournalRefusalTest, RaisesCannotCreateFileBeforeAnyWrite) {
    FakePlatform platform;
    platform.folders.localApplicationData = GetParam().localApplicationData;
    if (!GetParam().refusedUnder.empty())
        platform.files.RefuseCreatingUnder(GetParam().refusedUnder);
    // Taken before the journal is attempted, to show afterwards that the operation's writes never
    // ran.
    RegistrySnapshot before = platform.registry.Snapshot();
    auto writes = [](RegistryStore& store) {
        store.OpenKey(RootKey::CurrentUser, "Software\\App", true)
            ->Set("Value", RegistryValue::String("x"));
    };
    try {
        UndoJournal(platform.Services()).SaveBefore("Apply", writes);
        // Reached only when SaveBefore returns without throwing.
        FAIL() << "no error";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), GetParam().message);
    }
    // Because the journal fails, the writes passed to SaveBefore leave the registry untouched.
    EXPECT_EQ(platform.registry.Snapshot(), before);
}

// Each message names the full intended path of the journal. Without a local application data
// folder it names only the file: "Cannot create file 2026-12-11 14-05-33 Apply.reg". A refusal
// under the program's folder keeps the Undo folder from being made.
INSTANTIATE_TEST_SUITE_P(
    Folders, JournalRefusalTest,
    testing::Values(
        Refusal{"UndoFolderCannotBeMade", "C:\\Users\\Ola\\AppData\\Local",
                "C:\\Users\\Ola\\AppData\\Local\\Sorvanto",
                "Cannot create file C:\\Users\\Ola\\AppData\\Local\\Sorvanto\\Undo\\"
                "2026-12-11 14-05-33 Apply.reg"},
        Refusal{"FileCannotBeWritten", "C:\\Users\\Ola\\AppData\\Local",
                "C:\\Users\\Ola\\AppData\\Local\\Sorvanto\\Undo\\2026-12-11 14-05-33 Apply.reg",
                "Cannot create file C:\\Users\\Ola\\AppData\\Local\\Sorvanto\\Undo\\"
                "2026-12-11 14-05-33 Apply.reg"},
        Refusal{"NoLocalApplicationData", "", "",
                "Cannot create file 2026-12-11 14-05-33 Apply.reg"},
        Refusal{"NameShownExactly", "D:\\Дима", "D:\\Дима",
                "Cannot create file D:\\Дима\\Sorvanto\\Undo\\2026-12-11 14-05-33 Apply.reg"}),
    [](const auto& info) { return std::string(info.param.what); });

// A user name in another script: the journal goes where Windows says.
TEST(UndoJournal, IsKeptInTheFolderWindowsNamesWhateverItsScript) {
    FakePlatform platform;
    // The folder is given with escapes. The journal path must be this exact text followed by the
    // program's folder, Undo and the file name.
    platform.folders.localApplicationData =
        "C:\\Users\\\u0414\u043c\u0438\u0442\u0440\u0438\u0439\\AppData\\Local";
    std::string name =
        UndoJournal(platform.Services()).SaveBefore("Apply", [](RegistryStore& store) {
            TRegistry(store).OpenKey("Software\\Sorvanto", true);
        });
    // Path equals the reported folder plus "\Sorvanto\Undo\" plus the name built from the fixed
    // clock and the operation.
    EXPECT_EQ(name, platform.folders.localApplicationData +
                        "\\Sorvanto\\Undo\\2026-12-11 14-05-33 Apply.reg");
    EXPECT_TRUE(platform.files.Content(name).has_value());
}

} // namespace
