/*
 * Tests an in-memory file system with Windows-style paths. Names match without regard to case in
 * any script, and wildcard search covers one folder only. Switches make writes fail, files
 * unreadable, folders read-only, or creation refused under a path. ReadFile, ReplaceContent and
 * the create calls obey these switches, while Content reads the stored text regardless.
 */
#include "tests/support/memory_file_system.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Names = std::vector<std::string>;

// The tests do not rely on the order FindFiles and FilesIn return, so results holding several
// names are sorted first.
Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

TEST(MemoryFileSystem, NamesIgnoreCase) {
    MemoryFileSystem files;
    files.AddFile("C:\\Dir\\Profile.svl", "a");
    EXPECT_TRUE(files.FileExists("c:\\dir\\PROFILE.SVL"));
    EXPECT_TRUE(files.ReplaceContent("C:\\DIR\\profile.svl", "b"));
    EXPECT_EQ(files.ReadFile("c:\\dir\\profile.svl"), "b");
    // Found names come back as they were stored, not as the pattern spelled them.
    EXPECT_EQ(files.FindFiles("C:\\dir\\*.svl"), Names{"Profile.svl"});
    EXPECT_TRUE(files.RemoveFile("C:\\dir\\PROFILE.svl"));
    EXPECT_FALSE(files.FileExists("C:\\Dir\\Profile.svl"));
    EXPECT_FALSE(files.RemoveFile("C:\\Dir\\Profile.svl"));
    EXPECT_EQ(files.ReadFile("C:\\Dir\\Profile.svl"), std::nullopt);
}

TEST(MemoryFileSystem, FindFilesMatchesWildcardsDirectlyInTheFolder) {
    MemoryFileSystem files;
    for (const char* name : {"C:\\d\\b.svl", "C:\\d\\a.SVL", "C:\\d\\a.svlx", "C:\\d\\ab.txt",
                             "C:\\d\\sub\\c.svl", "C:\\other\\d.svl", "C:\\d\\x.svl.tmp"})
        files.AddFile(name, "");
    // a.svlx and x.svl.tmp fail because the pattern must match the whole name. sub\c.svl fails
    // because only the folder itself is searched.
    EXPECT_EQ(Sorted(files.FindFiles("C:\\d\\*.svl")), (Names{"a.SVL", "b.svl"}));
    // Each ? takes exactly one character, so only a.svlx fits.
    EXPECT_EQ(Sorted(files.FindFiles("c:\\D\\?.svl?")), Names{"a.svlx"});
    EXPECT_EQ(Sorted(files.FindFiles("C:\\d\\a*")), (Names{"a.SVL", "a.svlx", "ab.txt"}));
    EXPECT_EQ(files.FindFiles("C:\\d\\sub\\*"), Names{"c.svl"});
    EXPECT_EQ(files.FindFiles("C:\\none\\*"), Names{});
}

TEST(MemoryFileSystem, RefusedWritesAndUnreadableFilesLeaveTheContent) {
    MemoryFileSystem files;
    files.AddFile("C:\\a.svl", "old");
    // The refused path differs from the stored one only in case.
    files.FailWritesTo("c:\\A.SVL");
    EXPECT_FALSE(files.ReplaceContent("C:\\a.svl", "new"));
    EXPECT_TRUE(files.ReplaceContent("C:\\b.svl", "new"));
    EXPECT_EQ(files.Content("C:\\a.svl"), "old");

    files.AddFile("C:\\locked.svl", "secret");
    files.MakeUnreadable("C:\\locked.svl");
    EXPECT_TRUE(files.FileExists("C:\\locked.svl"));
    EXPECT_EQ(files.ReadFile("C:\\locked.svl"), std::nullopt);
    // Content bypasses the unreadable switch and shows what the file holds.
    EXPECT_EQ(files.Content("C:\\locked.svl"), "secret");
}

TEST(MemoryFileSystem, AReadOnlyFolderTakesNoNewOrReplacedFiles) {
    MemoryFileSystem files;
    files.AddFile("C:\\Program\\srvt.ini", "old");
    files.MakeFolderReadOnly("c:\\program\\");
    EXPECT_FALSE(files.FolderIsWritable("C:\\Program\\"));
    // Read-only covers the folder itself, not its subfolders.
    EXPECT_TRUE(files.FolderIsWritable("C:\\Program\\Sub\\"));
    EXPECT_FALSE(files.ReplaceContent("C:\\Program\\srvt.ini", "new"));
    // Both replacing an existing file and creating a new one in the folder are refused.
    EXPECT_FALSE(files.ReplaceContent("C:\\Program\\other.ini", "new"));
    EXPECT_TRUE(files.ReplaceContent("C:\\Program\\Sub\\srvt.ini", "new"));
    EXPECT_EQ(files.Content("C:\\Program\\srvt.ini"), "old");
}

TEST(MemoryFileSystem, NamesInEveryScriptIgnoreCaseAndWildcardsTakeWholeCharacters) {
    MemoryFileSystem files;
    files.AddFile("C:\\Дима\\Ελένη.svl", "a");
    EXPECT_EQ(files.ReadFile("c:\\ДИМА\\ΕΛΈΝΗ.SVL"), "a");
    // The ? matches the whole first letter Ε, not just a single byte of it.
    EXPECT_EQ(files.FindFiles("C:\\дима\\?λένη.svl"), Names{"Ελένη.svl"});
    // FilesIn returns full stored paths rather than bare names.
    EXPECT_EQ(files.FilesIn("c:\\дима"), Names{"C:\\Дима\\Ελένη.svl"});
}

TEST(MemoryFileSystem, ANewFileNeverReplacesAnotherAndARefusalCoversAllBelowIt) {
    MemoryFileSystem files;
    EXPECT_TRUE(files.CreateNewFile("C:\\Undo\\a.reg", "first"));
    // The same name in another case counts as existing, so the first content stays.
    EXPECT_FALSE(files.CreateNewFile("c:\\undo\\A.REG", "second"));
    EXPECT_EQ(files.Content("C:\\Undo\\a.reg"), "first");

    files.RefuseCreatingUnder("C:\\Undo\\Locked");
    EXPECT_FALSE(files.CreateFolder("C:\\Undo\\Locked\\"));
    EXPECT_FALSE(files.CreateFolder("C:\\Undo\\locked\\Inner\\"));
    EXPECT_FALSE(files.CreateNewFile("C:\\Undo\\Locked\\b.reg", "b"));
    EXPECT_FALSE(files.ReplaceContent("C:\\Undo\\Locked\\b.reg", "b"));
    // Locked2 only shares a prefix with the refused folder and is not under it.
    EXPECT_TRUE(files.CreateFolder("C:\\Undo\\Locked2\\"));
    EXPECT_TRUE(files.CreateNewFile("C:\\Undo\\Locked2\\b.reg", "b"));
    // Nothing was created under Locked.
    EXPECT_EQ(Sorted(files.FilesIn("C:\\Undo")), Names{"C:\\Undo\\a.reg"});
}

} // namespace
