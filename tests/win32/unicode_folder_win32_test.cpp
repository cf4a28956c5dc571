// sorvanto.exe started from a folder whose name Windows-1250 cannot spell, with the three
// shipped language files beside it, driven through its windows: its languages and their
// index file, a profile kept in that folder, and a registry string in other scripts.
#include "tests/win32/file_dialog_user.h"
#include "tests/win32/registry_restorer.h"
#include "tests/win32/started_program.h"
#include "tests/win32/window_driving.h"

#include "platform/win32/windows_api.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const std::wstring PoliciesExplorer =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";
// My Computer's class key, where the classes root keeps its InfoTip.
const std::wstring MyComputerClass =
    L"Software\\Classes\\CLSID\\{20D04FE0-3AEA-1069-A2D8-08002B30309D}";

std::wstring KnownFolder(int csidl) {
    wchar_t folder[MAX_PATH];
    if (SHGetFolderPathW(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK)
        return {};
    return folder;
}

// The user's own index file, where a program that cannot write its folder keeps the choice.
std::wstring OwnIndexFile() {
    return KnownFolder(CSIDL_APPDATA) + L"\\Sorvanto\\srvt.ini";
}

std::wstring JournalFolder() {
    return KnownFolder(CSIDL_LOCAL_APPDATA) + L"\\Sorvanto\\Undo\\";
}

std::set<std::wstring> JournalFiles() {
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((JournalFolder() + L"*.reg").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.insert(found.cFileName);
    while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// A .reg file's text: UTF-16 after its byte-order mark.
std::wstring RegFileText(const std::wstring& name) {
    std::string bytes = FileBytes(name).value_or("");
    if (bytes.size() < 2 || bytes.compare(0, 2, "\xFF\xFE") != 0)
        return {};
    std::wstring text((bytes.size() - 2) / 2, L'\0');
    std::copy_n(bytes.data() + 2, text.size() * 2, reinterpret_cast<char*>(text.data()));
    return text;
}

// An item of a combo box, also of another process's.
std::wstring ComboItem(HWND combo, int index) {
    wchar_t text[256] = {};
    if (SendMessageW(combo, CB_GETLBTEXTLEN, index, 0) >= 256)
        return {};
    SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
}

class UnicodeFolder : public testing::Test {
protected:
    void SetUp() override {
        DeleteFileW(OwnIndexFile().c_str());
        restorer.NoteValue(HKEY_CURRENT_USER, PoliciesExplorer, L"NoRun");
        RawSet(HKEY_CURRENT_USER, PoliciesExplorer, L"NoRun", Dword(0));
    }
    void TearDown() override { DeleteFileW(OwnIndexFile().c_str()); }

    // Starts the program and waits for its main window and its tab control.
    void Start() {
        program = std::make_unique<StartedProgram>(folder.Exe());
        ASSERT_TRUE(program->Started());
        main = WaitForWindow(program->Id(), L"Sorvanto");
        ASSERT_NE(main, nullptr);
        tabs = FindChildOfClass(main, WC_TABCONTROLW);
        ASSERT_NE(tabs, nullptr);
    }
    void ShowTab(int index) const {
        EXPECT_TRUE(ShowTabByKeys(tabs, index)) << "tab " << index << " did not come to the front";
    }
    HWND Child(const std::wstring& text) const {
        HWND found = FindChildWithText(main, text);
        EXPECT_NE(found, nullptr) << "no window shows the text";
        return found;
    }
    bool NoRunShowsTicked() const {
        return SendMessageW(Child(L"Hide the 'Run' command"), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    // Presses a button that opens a file dialog, types a full file name there and confirms.
    void ChooseFileWith(const std::wstring& button, const std::wstring& file) const {
        FileDialogUser user(main);
        ClickSpeedButton(Child(button), Delivery::Post);
        if (user.Opened()) {
            user.TypeName(file);
            user.PressOk();
        }
        if (!user.Closed()) {
            user.problems.push_back("the dialog stayed open");
            user.Cancel();
        }
        EXPECT_EQ(user.problems, std::vector<std::string>());
    }
    void CloseAndExpectAnEnd() {
        PostMessageW(main, WM_CLOSE, 0, 0);
        EXPECT_EQ(program->ExitCode(), 0u);
    }

    ProgramFolder folder{{L"English.svl", L"Polski.svl", L"Русский.svl"}, L" Søren Ωμέγα 张"};
    RegistryRestorer restorer;
    std::unique_ptr<StartedProgram> program;
    HWND main = nullptr;
    HWND tabs = nullptr;
};

TEST_F(UnicodeFolder, StartsInEnglishWithThreeLanguagesAndKeepsRussianChosen) {
    Start();
    EXPECT_EQ(TabText(tabs, 9), L"About");
    HWND languages = FindChildOfClass(main, L"ComboBox");
    ASSERT_NE(languages, nullptr);
    ASSERT_EQ(SendMessageW(languages, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(ComboItem(languages, 0), L"English");
    EXPECT_EQ(ComboItem(languages, 1), L"Polski");
    EXPECT_EQ(ComboItem(languages, 2), L"Русский");
    EXPECT_EQ(FileBytes(folder.Path() + L"srvt.ini"), "Language=English\r\n");

    // The user moves the closed list two entries down with the arrow key.
    for (int step = 0; step < 2; ++step) {
        PostMessageW(languages, WM_KEYDOWN, VK_DOWN, 1);
        PostMessageW(languages, WM_KEYUP, VK_DOWN, 0xC0000001);
    }
    EXPECT_TRUE(WaitForText([&] { return TabText(tabs, 9); }, L"О программе"));
    EXPECT_EQ(TabText(tabs, 0), L"Меню «Пуск»");
    // The first page's windows are made when it comes forward, in the language chosen.
    ShowTab(0);
    EXPECT_NE(FindChildWithText(main, L"Скрыть «Выполнить»"), nullptr);
    // Windows-1250 cannot hold the name, so the index file is UTF-8 with its mark.
    EXPECT_EQ(FileBytes(folder.Path() + L"srvt.ini"), "\xEF\xBB\xBFLanguage=Русский\r\n");
    CloseAndExpectAnEnd();

    Start();
    EXPECT_EQ(TabText(tabs, 9), L"О программе");
    CloseAndExpectAnEnd();
}

TEST_F(UnicodeFolder, AProfileSavedInTheFolderLoadsBack) {
    const std::wstring profile = folder.Path() + L"Профиль Ωμέγα.svp";
    Start();
    ShowTab(0);
    ASSERT_FALSE(NoRunShowsTicked());
    SendMessageW(Child(L"Hide the 'Run' command"), BM_CLICK, 0, 0);
    ASSERT_TRUE(NoRunShowsTicked());

    ChooseFileWith(L"&Save profile", profile);
    // The program writes the file after the dialog has closed.
    EXPECT_TRUE(WaitFor([&] { return FileBytes(profile).has_value(); }));
    std::string saved = FileBytes(profile).value_or("");
    EXPECT_EQ(saved.substr(0, 13), "[MenuStart]\r\n");
    EXPECT_NE(saved.find("\r\nBoxNoRun=1\r\n"), std::string::npos);

    ClickSpeedButton(Child(L"&Read"), Delivery::Post);
    EXPECT_TRUE(WaitFor([&] { return !NoRunShowsTicked(); }));

    ChooseFileWith(L"&Open profile", profile);
    EXPECT_TRUE(WaitFor([&] { return NoRunShowsTicked(); }));
    // Applied, the change leaves nothing to ask about on closing.
    ClickSpeedButton(Child(L"&Apply"), Delivery::Post);
    EXPECT_TRUE(
        WaitFor([] { return RawGet(HKEY_CURRENT_USER, PoliciesExplorer, L"NoRun") == Dword(1); }));
    CloseAndExpectAnEnd();
}

TEST_F(UnicodeFolder, ARegistryStringInOtherScriptsIsShownExactlyAndLeftAloneByApply) {
    const std::wstring tip = L"Мой компьютер — Ωμέγα, 张伟";
    restorer.NoteValue(HKEY_LOCAL_MACHINE, MyComputerClass, L"InfoTip");
    RawSet(HKEY_LOCAL_MACHINE, MyComputerClass, L"InfoTip", Text(tip));
    Start();
    // The page gets its windows, filled by the Read at the start, as its tab comes forward.
    ShowTab(5);
    EXPECT_NE(FindChildWithText(main, tip), nullptr) << "no edit shows the InfoTip exactly";

    std::set<std::wstring> journalsBefore = JournalFiles();
    ShowTab(0);
    SendMessageW(Child(L"Hide the 'Run' command"), BM_CLICK, 0, 0);
    ClickSpeedButton(Child(L"&Apply"), Delivery::Post);
    EXPECT_TRUE(
        WaitFor([] { return RawGet(HKEY_CURRENT_USER, PoliciesExplorer, L"NoRun") == Dword(1); }));
    EXPECT_EQ(RawGet(HKEY_LOCAL_MACHINE, MyComputerClass, L"InfoTip"), Text(tip));
    std::set<std::wstring> journals = JournalFiles();
    std::erase_if(journals, [&](const std::wstring& name) { return journalsBefore.count(name); });
    ASSERT_EQ(journals.size(), 1u);
    std::wstring journal = RegFileText(JournalFolder() + *journals.begin());
    EXPECT_NE(journal.find(L"\"NoRun\""), std::wstring::npos);
    EXPECT_EQ(journal.find(L"InfoTip"), std::wstring::npos);
    CloseAndExpectAnEnd();
}

} // namespace
