// What the hint panel of the real program tells about a setting on the running Windows:
// sorvanto.exe started in English from a folder of its own, with the prefix's Windows
// version set for it alone, and the pointer moved over a box. The release comes from ntdll,
// which takes it from the version the prefix gives the exe's name when the process starts.
#include "tests/win32/registry_restorer.h"
#include "tests/win32/started_program.h"

#include "platform/win32/windows_api.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const std::wstring ExeVersionKey = L"Software\\Wine\\AppDefaults\\sorvanto.exe";
const std::wstring PoliciesExplorer =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";

// The user's own index file, where an earlier run may have kept another language.
std::wstring OwnIndexFile() {
    wchar_t folder[MAX_PATH];
    if (SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK)
        return {};
    return std::wstring(folder) + L"\\Sorvanto\\srvt.ini";
}

// The text of the first child window, at any depth, whose text holds `part`; empty if none.
std::wstring ChildTextHolding(HWND parent, const std::wstring& part) {
    struct Search {
        const std::wstring& part;
        std::wstring found;
    } search{part, {}};
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM l) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(l);
            std::wstring text = TextOf(child);
            if (text.find(s.part) == std::wstring::npos)
                return TRUE;
            s.found = text;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

class TruthMarksWin32Test : public testing::Test {
protected:
    void SetUp() override {
        restorer.NoteValue(HKEY_CURRENT_USER, ExeVersionKey, L"Version");
        restorer.NoteValue(HKEY_LOCAL_MACHINE, PoliciesExplorer, L"NoRun");
        RawDelete(HKEY_LOCAL_MACHINE, PoliciesExplorer, L"NoRun");
        DeleteFileW(OwnIndexFile().c_str());
    }
    void TearDown() override {
        DeleteFileW(OwnIndexFile().c_str());
        if (program && main)
            PostMessageW(main, WM_CLOSE, 0, 0);
        program.reset();
    }

    // Starts the program as the given Windows version ("win10", "win7").
    void StartAs(const std::wstring& version) {
        RawSet(HKEY_CURRENT_USER, ExeVersionKey, L"Version", Text(version));
        program = std::make_unique<StartedProgram>(folder.Exe());
        ASSERT_TRUE(program->Started());
        main = WaitForWindow(program->Id(), L"Sorvanto");
        ASSERT_NE(main, nullptr);
        ShowFirstTab();
    }
    // The program opens on its last tab; the arrow keys bring the first one forward.
    void ShowFirstTab() const {
        HWND tabs = FindChildOfClass(main, WC_TABCONTROLW);
        ASSERT_NE(tabs, nullptr);
        ASSERT_TRUE(ShowTabByKeys(tabs, 0));
    }
    // Moves the pointer over the middle of the box with this caption and gives back the hint
    // panel's text once it shows the box's own hint.
    std::wstring HintOver(const std::wstring& caption, const std::wstring& ownHint) {
        // The tab's windows are made once the main window shows.
        HWND box = nullptr;
        for (int i = 0; i < 100 && !box; ++i, Sleep(100))
            box = FindChildWithText(main, caption);
        EXPECT_NE(box, nullptr) << caption;
        if (!box)
            return {};
        RECT r;
        GetWindowRect(box, &r);
        SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        std::wstring hint;
        WaitForText(
            [&] {
                hint = ChildTextHolding(main, ownHint);
                return hint.empty() ? std::wstring() : ownHint;
            },
            ownHint);
        EXPECT_FALSE(hint.empty()) << "the hint panel never showed the box's hint";
        return hint;
    }

    RegistryRestorer restorer;
    ProgramFolder folder{L"English.svl"};
    std::unique_ptr<StartedProgram> program;
    HWND main = nullptr;
};

const std::wstring Favorites = L"Hide the 'Favorites' menu";
const std::wstring FavoritesHint = L"Removes the 'Favorites' menu from the Start menu.";
const std::wstring FavoritesStatus = L"No effect on Windows 10.";

TEST_F(TruthMarksWin32Test, OnWindows10TheHintSaysTheFavoritesBoxHasNoEffect) {
    StartAs(L"win10");
    std::wstring hint = HintOver(Favorites, FavoritesHint);
    EXPECT_NE(hint.find(FavoritesStatus), std::wstring::npos);
    EXPECT_NE(hint.find(L"Start has had no Favorites menu since Windows 8"), std::wstring::npos);
}

TEST_F(TruthMarksWin32Test, OnWindows7TheFavoritesBoxHintHasNoStatus) {
    StartAs(L"win7");
    std::wstring hint = HintOver(Favorites, FavoritesHint);
    EXPECT_EQ(hint.find(L"No effect on"), std::wstring::npos);
    EXPECT_EQ(hint.find(L"Partly honoured on"), std::wstring::npos);
}

TEST_F(TruthMarksWin32Test, AMachinePolicyIsNamedInTheHintOfItsBox) {
    RawSet(HKEY_LOCAL_MACHINE, PoliciesExplorer, L"NoRun", Dword(1));
    StartAs(L"win10");
    std::wstring hint =
        HintOver(L"Hide the 'Run' command", L"Removes the 'Run' command from the Start menu.");
    EXPECT_NE(hint.find(L"Set for every user by a machine policy: on."), std::wstring::npos);
}

} // namespace
