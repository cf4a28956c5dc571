/*
 * Tests TStringList: splitting bytes into lines and joining them with CRLF, bounds-checked
 * indexing, name=value lookups that ignore letter case, and sorted insertion under a duplicates
 * policy. Files go through MemoryFileSystem, which can make a file unreadable or refuse writes to
 * it. The encoding used on save depends on the text, and a load reports the line holding the first
 * invalid byte.
 */
#include "platform/string_list.h"

#include "platform/exceptions.h"
#include "platform/file_text.h"
#include "tests/support/memory_file_system.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// Builds an unsorted list by appending the lines in order.
TStringList ListOf(const Lines& lines) {
    TStringList list;
    for (const std::string& line : lines)
        list.Add(line);
    return list;
}

// Passes when action throws Error with exactly this message and fails when nothing is thrown. An
// exception of another type escapes to gtest, which also fails the test.
template <typename Error>
void ExpectError(const std::function<void()>& action, const std::string& message) {
    try {
        action();
        ADD_FAILURE() << "nothing raised, expected: " << message;
    } catch (const Error& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

TEST(StringList, SetTextSplitsAtEveryKindOfLineEnd) {
    struct Case {
        std::string bytes;
        Lines lines;
    };
    // LF, CR and CRLF each end a line, and "\n\r" or "\r\r\n" give an empty line between. A final
    // line end adds no empty line. A NUL byte stops the text, dropping the rest of its own line
    // and every line after it. Spaces and tabs around the text are kept.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {" x = y \t", {" x = y \t"}},
        {std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
        {std::string("\0a", 2), {}},
    };
    for (const Case& c : cases) {
        TStringList list;
        // The "old" line shows that SetText replaces the content rather than adding to it.
        list.Add("old");
        list.SetText(c.bytes);
        EXPECT_EQ(list.Lines(), c.lines) << testing::PrintToString(c.bytes);
    }
}

// Text ends each line, the last one included, with CRLF, and an empty list gives "".
TEST(StringList, TextEndsEveryLineWithCrLf) {
    EXPECT_EQ(ListOf({}).Text(), "");
    EXPECT_EQ(ListOf({"a", "", "b"}).Text(), "a\r\n\r\nb\r\n");
    TStringList list;
    list.SetText("x\ny\rz");
    EXPECT_EQ(list.Text(), "x\r\ny\r\nz\r\n");
}

// Indexing, Delete, Set and Names reject an index below zero or at Count or above. Insert accepts
// Count itself, appending "c" at 2, but not Count+1.
TEST(StringList, BadIndexRaisesOutOfBounds) {
    TStringList list = ListOf({"a", "b"});
    EXPECT_EQ(list[1], "b");
    ExpectError<EStringListError>([&] { (void)list[2]; }, "List index out of bounds (2)");
    ExpectError<EStringListError>([&] { (void)list[-1]; }, "List index out of bounds (-1)");
    ExpectError<EStringListError>([&] { list.Delete(2); }, "List index out of bounds (2)");
    ExpectError<EStringListError>([&] { list.Set(5, "x"); }, "List index out of bounds (5)");
    ExpectError<EStringListError>([&] { list.Insert(3, "x"); }, "List index out of bounds (3)");
    ExpectError<EStringListError>([&] { (void)list.Names(2); }, "List index out of bounds (2)");
    list.Insert(2, "c");
    EXPECT_EQ(list.Lines(), (Lines{"a", "b", "c"}));
}

// A name is the text before the first "=", so a value may hold more "=", and a line without "="
// has the name "". Values returns "" both for a missing name and for an empty value. Values("")
// finds "=nameless" rather than "no equals" because only a line with "=" has a name to match.
TEST(StringList, NamesAndValuesSplitAtTheFirstEquals) {
    TStringList list = ListOf({"Key=Value", "path=C:\\a=b", "no equals", "=nameless", "empty="});
    EXPECT_EQ(list.Names(0), "Key");
    EXPECT_EQ(list.Names(1), "path");
    EXPECT_EQ(list.Names(2), "");
    EXPECT_EQ(list.Names(3), "");
    EXPECT_EQ(list.Values("KEY"), "Value");
    EXPECT_EQ(list.Values("path"), "C:\\a=b");
    EXPECT_EQ(list.Values("empty"), "");
    EXPECT_EQ(list.Values("missing"), "");
    EXPECT_EQ(list.Values(""), "nameless");
    EXPECT_EQ(list.IndexOfName("no equals"), -1);
    EXPECT_EQ(list.IndexOfName(""), 3);
}

// IndexOfName returns the first match, so "źródło=2" is never reached. IndexOf also ignores letter
// case.
TEST(StringList, IndexOfNameIgnoresLetterCaseOfEveryScriptAndFindsTheFirst) {
    TStringList list = ListOf({"Źródło=1", "źródło=2", "Ключ=3", "Σοφός=4"});
    EXPECT_EQ(list.IndexOfName("ŹRÓDŁO"), 0);
    EXPECT_EQ(list.Values("źródło"), "1");
    EXPECT_EQ(list.Values("КЛЮЧ"), "3");
    EXPECT_EQ(list.Values("ΣΟΦΌΣ"), "4");
    EXPECT_EQ(list.IndexOf("ключ=3"), 2);
}

// SetValue rewrites the first line whose name matches, using the name as given, so "B=2" becomes
// "b=two". An unknown name is appended. An empty value deletes the first matching line, and an
// empty value for an unknown name changes nothing.
TEST(StringList, SetValueReplacesInPlaceAppendsOrRemoves) {
    TStringList list = ListOf({"a=1", "B=2", "c=3", "b=4"});
    list.SetValue("b", "two");
    EXPECT_EQ(list.Lines(), (Lines{"a=1", "b=two", "c=3", "b=4"}));
    list.SetValue("d", "new");
    EXPECT_EQ(list.Lines(), (Lines{"a=1", "b=two", "c=3", "b=4", "d=new"}));
    list.SetValue("B", "");
    EXPECT_EQ(list.Lines(), (Lines{"a=1", "c=3", "b=4", "d=new"}));
    list.SetValue("missing", "");
    EXPECT_EQ(list.Lines(), (Lines{"a=1", "c=3", "b=4", "d=new"}));
}

TEST(StringList, SortedAddReportsWhereTheLineWent) {
    TStringList list;
    list.SetSorted(true);
    list.SetDuplicates(TDuplicates::dupAccept);
    struct Step {
        std::string line;
        int position;
    };
    // Letters compare by their capitals' code points, then exactly: a capital goes before
    // its small letter.
    const Step steps[] = {
        {"m", 0}, {"B", 0}, {"z", 2}, {"ł", 3}, // after every ASCII letter
        {"b", 1},                               // after "B"
        {"a", 0}, {"Ł", 5},                     // before "ł"
        {"B", 2},                               // after the equal "B"
        {"я", 8}, {"Ж", 8},                     // Cyrillic after Latin
        {"", 0},
    };
    // Add returns the index the line took. Under dupAccept an equal line goes after those already
    // there, as the second "B" landing at 2 shows.
    for (const Step& step : steps)
        EXPECT_EQ(list.Add(step.line), step.position) << step.line;
    EXPECT_EQ(list.Lines(), (Lines{"", "a", "B", "B", "b", "m", "z", "Ł", "ł", "Ж", "я"}));
}

// Before SetDuplicates is called, an equal line (ignoring case) is dropped and Add returns the
// index of the one already there. dupError throws instead, and the list stays unchanged.
TEST(StringList, SortedAddHonoursDuplicates) {
    TStringList list;
    list.SetSorted(true);
    list.Add("alpha");
    list.Add("beta");
    EXPECT_EQ(list.Add("BETA"), 1);
    EXPECT_EQ(list.Lines(), (Lines{"alpha", "beta"}));
    list.SetDuplicates(TDuplicates::dupError);
    ExpectError<EStringListError>([&] { list.Add("Alpha"); },
                                  "String list does not allow duplicates");
    EXPECT_EQ(list.Add("gamma"), 2);
    EXPECT_EQ(list.Count(), 3);
}

// Duplicates are checked only in sorted mode; an unsorted list appends regardless of the policy.
TEST(StringList, UnsortedAddAppendsEvenDuplicates) {
    TStringList list;
    list.SetDuplicates(TDuplicates::dupError);
    EXPECT_EQ(list.Add("b"), 0);
    EXPECT_EQ(list.Add("a"), 1);
    EXPECT_EQ(list.Add("b"), 2);
}

// Turning sorting on sorts the lines already there and keeps equal lines in their old order.
TEST(StringList, SettingSortedSortsStably) {
    TStringList list = ListOf({"b2", "A", "B2", "c", "a", "b2"});
    list.SetSorted(true);
    EXPECT_EQ(list.Lines(), (Lines{"A", "a", "B2", "b2", "b2", "c"}));
    EXPECT_EQ(list.IndexOf("B2"), 2);
    EXPECT_EQ(list.IndexOf("missing"), -1);
}

// The load names the file in capitals and still finds it, so MemoryFileSystem matches paths
// without letter case. The LF in the input comes back as CRLF on save.
TEST(StringList, LoadsAndSavesThroughTheFileSystem) {
    MemoryFileSystem files;
    files.AddFile("C:\\p\\in.svl", "one\ntwo\r\n");
    TStringList list;
    list.LoadFromFile(files, "C:\\P\\IN.SVL", InvalidBytes::Replace);
    EXPECT_EQ(list.Lines(), (Lines{"one", "two"}));
    list.SaveToFile(files, "C:\\p\\out.svl");
    EXPECT_EQ(files.Content("C:\\p\\out.svl"), "one\r\ntwo\r\n");
}

// Polish text is written as older versions wrote it, other scripts in UTF-8 with its mark;
// each reads back as it was.
TEST(StringList, SavesInTheEncodingThatHoldsTheTextAndLoadsItBack) {
    struct Case {
        Lines lines;
        std::string bytes;
    };
    // The first text fits the code page and is saved without a mark. The second holds characters
    // the code page lacks, so the whole file, its Polish "ż" included, goes out in UTF-8 with the
    // mark.
    const Case cases[] = {
        {{"Zażółć=1"}, "Za\xBF\xF3\xB3\xE6=1\r\n"},
        {{"Имя=张伟", "ż"},
         "\xEF\xBB\xBF\xD0\x98\xD0\xBC\xD1\x8F=\xE5\xBC\xA0\xE4\xBC\x9F\r\n\xC5\xBC\r\n"},
    };
    for (const Case& c : cases) {
        MemoryFileSystem files;
        TStringList list = ListOf(c.lines);
        list.SaveToFile(files, "C:\\p\\out.svl");
        EXPECT_EQ(files.Content("C:\\p\\out.svl"), c.bytes);
        TStringList read;
        // nullopt means the load found no invalid byte.
        EXPECT_EQ(read.LoadFromFile(files, "C:\\p\\out.svl", InvalidBytes::EndBeforeTheirLine),
                  std::nullopt);
        EXPECT_EQ(read.Lines(), c.lines);
    }
}

// The return value is the 1-based number of the line holding the first invalid byte.
// EndBeforeTheirLine keeps only the lines before that line. Replace keeps every line, puts U+FFFD
// where the byte was, and still reports the line.
TEST(StringList, LoadingReportsTheLineOfTheFirstInvalidByte) {
    MemoryFileSystem files;
    files.AddFile("C:\\p\\bad.svl", "\xEF\xBB\xBFok\r\n\xC5\xBC\r\nbad \xFF\r\nlater\r\n");
    TStringList list;
    EXPECT_EQ(list.LoadFromFile(files, "C:\\p\\bad.svl", InvalidBytes::EndBeforeTheirLine), 3);
    EXPECT_EQ(list.Lines(), (Lines{"ok", "ż"}));
    EXPECT_EQ(list.LoadFromFile(files, "C:\\p\\bad.svl", InvalidBytes::Replace), 3);
    EXPECT_EQ(list.Lines(), (Lines{"ok", "ż", "bad \uFFFD", "later"}));
}

// A failed open throws EFOpenError and a failed create throws EFCreateError, each naming the path.
// The list keeps its lines, and the old file keeps its content.
TEST(StringList, FileErrorsNameTheFileAndChangeNothing) {
    MemoryFileSystem files;
    files.AddFile("C:\\p\\locked.svl", "x");
    files.MakeUnreadable("C:\\p\\locked.svl");
    files.AddFile("C:\\p\\old.svl", "old\r\n");
    files.FailWritesTo("C:\\p\\old.svl");
    TStringList list = ListOf({"kept"});

    ExpectError<EFOpenError>(
        [&] { list.LoadFromFile(files, "C:\\p\\missing.svl", InvalidBytes::Replace); },
        "Cannot open file C:\\p\\missing.svl");
    ExpectError<EFOpenError>(
        [&] { list.LoadFromFile(files, "C:\\p\\locked.svl", InvalidBytes::Replace); },
        "Cannot open file C:\\p\\locked.svl");
    EXPECT_EQ(list.Lines(), (Lines{"kept"}));
    ExpectError<EFCreateError>([&] { list.SaveToFile(files, "C:\\p\\old.svl"); },
                               "Cannot create file C:\\p\\old.svl");
    EXPECT_EQ(files.Content("C:\\p\\old.svl"), "old\r\n");
}

} // namespace
