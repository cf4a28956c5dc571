// Files on Wine's file system by their UTF-8 names, in any script: whole contents replaced
// atomically, new files that never replace another, listings, folders made with their
// parents; and the user's folders as the shell names them.
#include "platform/win32/file_system.h"
#include "platform/win32/folders.h"
#include "platform/win32/wide_text.h"

#include "platform/win32/windows_api.h"
#include <gtest/gtest.h>

// <windows.h> spells these as macros for their W forms; here they are the service's methods.

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// INVALID_FILE_ATTRIBUTES has every bit set, the directory bit included. Without the first check,
// a missing path would count as a folder.
bool IsFolder(const std::string& path) {
    DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Takes the names by value, so the caller's vector stays in its order.
Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

// A fresh folder under the temporary folder for each test, removed with what is left in it.
class Win32FileSystemTest : public testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        ASSERT_NE(GetTempPathW(MAX_PATH, temp), 0u);
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The process id and the test name make the folder differ between tests and between
        // processes running at once.
        folder_ = Narrow(temp) + "svt-fs-" + std::to_string(GetCurrentProcessId()) + "-" + test;
        // Clears anything left by an earlier run before creating the folder. Remove adds the
        // backslash that folder_ has no yet.
        Remove();
        ASSERT_TRUE(CreateDirectoryW(Wide(folder_).c_str(), nullptr));
        // Path joins names straight onto folder_, so from here on it must end in a backslash.
        folder_ += "\\";
    }
    void TearDown() override { Remove(); }

    std::string Path(const std::string& name) const { return folder_ + name; }

    // Everything in the folder, as the system lists it.
    Names Entries() const {
        Names names;
        WIN32_FIND_DATAW found;
        // A missing folder gives INVALID_HANDLE_VALUE and an empty list.
        HANDLE search = FindFirstFileW(Wide(folder_ + "*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return names;
        do {
            std::string name = Narrow(found.cFileName);
            // The "." and ".." entries the system lists are not contents.
            if (name != "." && name != "..")
                names.push_back(name);
        } while (FindNextFileW(search, &found));
        FindClose(search);
        return Sorted(names);
    }

    void Write(const std::string& name, const std::string& content, DWORD attributes = 0) {
        // CREATE_ALWAYS truncates an existing file. Attributes are set only after the handle is
        // closed, so a read-only attribute cannot block the write.
        HANDLE file = CreateFileW(Wide(Path(name)).c_str(), GENERIC_WRITE, 0, nullptr,
                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << name;
        DWORD written = 0;
        WriteFile(file, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
        CloseHandle(file);
        if (attributes) {
            ASSERT_TRUE(SetFileAttributesW(Wide(Path(name)).c_str(), attributes)) << name;
        }
    }

    Win32FileSystem files;

private:
    // Accepts folder_ with or without its final backslash, since SetUp calls this before adding
    // it.
    void Remove() { RemoveTree(Wide(folder_.back() == '\\' ? folder_ : folder_ + "\\")); }

    // A folder with everything in it, folders within included: a folder left behind would
    // stop a later test that gets the same process id (Wine reuses them) at its SetUp.
    static void RemoveTree(const std::wstring& root) {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((root + L"*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                std::wstring name = found.cFileName;
                if (name == L"." || name == L"..")
                    continue;
                std::wstring entry = root + name;
                // Resets each entry to normal attributes first, so read-only files and folders can
                // be deleted.
                SetFileAttributesW(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveTree(entry + L"\\");
                else
                    DeleteFileW(entry.c_str());
            } while (FindNextFileW(search, &found));
            FindClose(search);
        }
        // Runs after the contents are gone, since only an empty folder can be removed.
        RemoveDirectoryW(root.c_str());
    }

    std::string folder_;
};

TEST_F(Win32FileSystemTest, ReplaceRoundTripsBytesUnderAPolishName) {
    std::string file = "Zażółć gęślą.svl";
    std::string bytes;
    // All 256 byte values, NUL and CR/LF included, so no text conversion may touch the contents.
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);

    ASSERT_TRUE(files.ReplaceContent(Path(file), bytes));
    EXPECT_EQ(files.ReadFile(Path(file)), bytes);
    // The name on disk is the Polish one, not its bytes read in another code page.
    EXPECT_NE(GetFileAttributesW((Wide(Path("")) + L"Zażółć gęślą.svl").c_str()),
              INVALID_FILE_ATTRIBUTES);

    ASSERT_TRUE(files.ReplaceContent(Path(file), "second\r\n"));
    EXPECT_EQ(files.ReadFile(Path(file)), "second\r\n");
    // Only the file itself may remain after a replacement over an existing file.
    EXPECT_EQ(Entries(), Names{file}) << "a temporary file was left behind";
    EXPECT_EQ(files.FindFiles(Path("*.svl")), Names{file});

    EXPECT_TRUE(files.FileExists(Path(file)));
    EXPECT_TRUE(files.RemoveFile(Path(file)));
    EXPECT_FALSE(files.FileExists(Path(file)));
    // Removing a file that is already gone reports failure.
    EXPECT_FALSE(files.RemoveFile(Path(file)));
}

TEST_F(Win32FileSystemTest, ReplaceWritesAnEmptyFile) {
    ASSERT_TRUE(files.ReplaceContent(Path("empty.svl"), ""));
    EXPECT_EQ(files.ReadFile(Path("empty.svl")), "");
}

TEST_F(Win32FileSystemTest, ReplaceOfARelativeNameLandsInTheCurrentDirectory) {
    wchar_t previous[MAX_PATH];
    ASSERT_NE(GetCurrentDirectoryW(MAX_PATH, previous), 0u);
    ASSERT_TRUE(SetCurrentDirectoryW(Wide(Path("")).c_str()));
    bool replaced = files.ReplaceContent("relative.svl", "r");
    std::optional<std::string> read = files.ReadFile("relative.svl");
    // Restored before any check runs, so a failed expectation still leaves the current directory
    // as it was.
    SetCurrentDirectoryW(previous);

    EXPECT_TRUE(replaced);
    EXPECT_EQ(read, "r");
    EXPECT_EQ(Entries(), Names{"relative.svl"});
}

TEST_F(Win32FileSystemTest, ReplaceIntoAMissingFolderFails) {
    EXPECT_FALSE(files.ReplaceContent(Path("missing\\a.svl"), "x"));
    // The failed write leaves nothing in the test folder.
    EXPECT_EQ(Entries(), Names{});
}

TEST_F(Win32FileSystemTest, FailedReplaceKeepsTheOldFileAndNoTemporary) {
    Write("read-only.svl", "old", FILE_ATTRIBUTE_READONLY);
    // The read-only file cannot be replaced. Its old contents stay, and no temporary file is left
    // next to it.
    EXPECT_FALSE(files.ReplaceContent(Path("read-only.svl"), "new"));
    EXPECT_EQ(files.ReadFile(Path("read-only.svl")), "old");
    EXPECT_EQ(Entries(), Names{"read-only.svl"});
}

TEST_F(Win32FileSystemTest, ReplaceOfAFileOpenWithoutShareDeleteFails) {
    Write("busy.svl", "old");
    // Shares only reading. Without FILE_SHARE_DELETE the file cannot be renamed or replaced while
    // this handle is open.
    HANDLE busy = CreateFileW(Wide(Path("busy.svl")).c_str(), GENERIC_READ, FILE_SHARE_READ,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(busy, INVALID_HANDLE_VALUE);
    bool replaced = files.ReplaceContent(Path("busy.svl"), "new");
    CloseHandle(busy);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(files.ReadFile(Path("busy.svl")), "old");
    EXPECT_EQ(Entries(), Names{"busy.svl"});
}

TEST_F(Win32FileSystemTest, FindFilesListsPlainHiddenAndReadOnlyFilesOnly) {
    Write("plain.svl", "");
    Write("hidden.svl", "", FILE_ATTRIBUTE_HIDDEN);
    Write("read-only.svl", "", FILE_ATTRIBUTE_READONLY);
    Write("other.txt", "");
    // A folder whose name matches the pattern must not be listed. The *.SVL search below shows
    // that matching ignores case.
    ASSERT_TRUE(CreateDirectoryW(Wide(Path("x.svl")).c_str(), nullptr));

    EXPECT_EQ(Sorted(files.FindFiles(Path("*.svl"))),
              (Names{"hidden.svl", "plain.svl", "read-only.svl"}));
    EXPECT_EQ(Sorted(files.FindFiles(Path("*.SVL"))),
              (Names{"hidden.svl", "plain.svl", "read-only.svl"}));
    EXPECT_EQ(files.FindFiles(Path("nothing*.svl")), Names{});
    EXPECT_EQ(files.FindFiles(Path("missing\\*.svl")), Names{});
}

TEST_F(Win32FileSystemTest, FindFilesSkipsSystemFiles) {
    Write("system.svl", "", FILE_ATTRIBUTE_SYSTEM);
    DWORD attributes = GetFileAttributesW(Wide(Path("system.svl")).c_str());
    // Some file systems drop the system attribute; the test is skipped there, since nothing could
    // be checked.
    if (!(attributes & FILE_ATTRIBUTE_SYSTEM))
        GTEST_SKIP() << "this file system keeps no system attribute";
    EXPECT_EQ(files.FindFiles(Path("*.svl")), Names{});
}

TEST_F(Win32FileSystemTest, FindFilesListsNamesInEveryScriptExactly) {
    Write("plain.svl", "");
    // Created through the wide API rather than Write, so the name FindFiles returns comes from its
    // own conversion back to UTF-8.
    HANDLE greek = CreateFileW(
        (Wide(Path("")) + L"\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac.svl").c_str(),
        GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(greek, INVALID_HANDLE_VALUE);
    CloseHandle(greek);
    Write("张伟.svl", "z");
    EXPECT_EQ(Sorted(files.FindFiles(Path("*.svl"))),
              Sorted({"plain.svl", "Ελληνικά.svl", "张伟.svl"}));
    EXPECT_EQ(files.ReadFile(Path("张伟.svl")), "z");
}

TEST_F(Win32FileSystemTest, AFolderIsWritableWhenAFileCanBeMadeInIt) {
    EXPECT_TRUE(files.FolderIsWritable(Path("")));
    // FolderIsWritable must remove the file it made to try the folder.
    EXPECT_EQ(Entries(), Names{}) << "the trial file was left behind";
    EXPECT_FALSE(files.FolderIsWritable(Path("missing\\")));
}

TEST_F(Win32FileSystemTest, CreateFolderMakesTheMissingFoldersAbove) {
    EXPECT_TRUE(files.CreateFolder(Path("a\\b\\")));
    bool made = files.ReplaceContent(Path("a\\b\\srvt.ini"), "x");
    // A second call on an existing folder still succeeds.
    EXPECT_TRUE(files.CreateFolder(Path("a\\b\\")));
    DeleteFileW(Wide(Path("a\\b\\srvt.ini")).c_str());
    // The file and the inner folder are removed before the checks, so a failure leaves only what
    // TearDown clears.
    RemoveDirectoryW(Wide(Path("a\\b")).c_str());
    EXPECT_TRUE(made);
    Write("file.txt", "");
    // A path whose parent is an ordinary file cannot become a folder.
    EXPECT_FALSE(files.CreateFolder(Path("file.txt\\")));
    // Without its final backslash a folder is made all the same.
    EXPECT_TRUE(files.CreateFolder(Path("c\\d")));
    EXPECT_TRUE(IsFolder(Path("c\\d")));
    RemoveDirectoryW(Wide(Path("c\\d")).c_str());
}

TEST_F(Win32FileSystemTest, MissingFilesAndFoldersReadAsNothing) {
    ASSERT_TRUE(CreateDirectoryW(Wide(Path("folder")).c_str(), nullptr));
    EXPECT_EQ(files.ReadFile(Path("missing.svl")), std::nullopt);
    // A folder is not a file: ReadFile gives nullopt for it, and FileExists is false below.
    EXPECT_EQ(files.ReadFile(Path("folder")), std::nullopt);
    EXPECT_FALSE(files.FileExists(Path("missing.svl")));
    EXPECT_FALSE(files.FileExists(Path("folder")));
}

TEST_F(Win32FileSystemTest, AFolderInAnotherScriptIsMadeWithItsParents) {
    std::string folder = Path("Журнал\\Δέλτα");
    // Both levels are missing and named in non-Latin scripts, so the parents are made in turn with
    // UTF-8 names.
    EXPECT_TRUE(files.CreateFolder(folder + "\\"));
    EXPECT_TRUE(IsFolder(folder));
    EXPECT_TRUE(files.CreateFolder(folder + "\\"));
    Write("Файл", "");
    // Fails because the would-be parent is an ordinary file.
    EXPECT_FALSE(files.CreateFolder(Path("Файл\\Δέλτα\\")));
}

TEST_F(Win32FileSystemTest, ANewFileIsWrittenWholeAndNeverReplacesAnother) {
    std::string name = Path("2026-12-11 14-05-33 ą Ж.reg");
    // The length argument keeps the embedded NUL; built from a plain C string, the text would stop
    // at it.
    EXPECT_TRUE(files.CreateNewFile(name, std::string("first\0bytes", 11)));
    // An existing name is refused, and the first contents stay as they were.
    EXPECT_FALSE(files.CreateNewFile(name, "second"));
    EXPECT_EQ(files.ReadFile(name), std::string("first\0bytes", 11));
    EXPECT_FALSE(files.CreateNewFile(Path("missing\\x.reg"), "x"));
    // Nothing is left behind by the refused writes.
    EXPECT_EQ(Entries(), Names{"2026-12-11 14-05-33 ą Ж.reg"});
    EXPECT_TRUE(files.RemoveFile(name));
    EXPECT_EQ(Entries(), Names{});
}

TEST(Win32Folders, TheUsersFoldersAreFoldersThatExist) {
    std::string local = Win32Folders().LocalApplicationData();
    ASSERT_FALSE(local.empty());
    // The local folder comes without a final backslash and the roaming one with it; each form is
    // checked as returned.
    EXPECT_NE(local.back(), '\\');
    EXPECT_TRUE(IsFolder(local));
    std::string roaming = Win32Folders().ApplicationData();
    ASSERT_FALSE(roaming.empty());
    EXPECT_EQ(roaming.back(), '\\');
    EXPECT_TRUE(IsFolder(roaming));
}

} // namespace
