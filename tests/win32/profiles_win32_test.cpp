// Profiles through the real main window under Wine: saved and opened with the system's own
// file dialogs on the real disk, loaded as pending changes, and applied to the real registry.
// The fakes come before <windows.h>, whose macros would rename their methods.
#include "tests/support/fake_platform.h"

#include "i18n/message_texts.h"
#include "mainwindow/form1.h"
#include "platform/application.h"
#include "platform/check_box.h"
#include "platform/page_control.h"
#include "platform/win32/control_window.h"
#include "platform/win32/file_dialogs.h"
#include "platform/win32/file_system.h"
#include "platform/win32/icons.h"
#include "platform/win32/registry_store.h"
#include "platform/win32/window_system.h"
#include "settings/change_tracker.h"
#include "tests/win32/file_dialog_user.h"
#include "tests/win32/registry_restorer.h"
#include "tests/win32/scratch_folder.h"
#include "tests/win32/window_driving.h"

#include "platform/win32/windows_api.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Windows keeps the NoRun value that BoxNoRun stands for under this key of the current user.
const std::wstring PoliciesExplorer =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";

// GetCurrentDirectoryW writes at most MAX_PATH characters into the zeroed buffer.
std::wstring CurrentFolder() {
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    return folder;
}

// A folder of its own for the profile; the test starts in another current folder, and the
// one it had is the current folder again afterwards.
class ProfilesWin32Test : public testing::Test {
protected:
    void SetUp() override {
        // The folder is saved before the Windows folder is made current, so TearDown can put it
        // back.
        previousFolder = CurrentFolder();
        wchar_t windowsFolder[MAX_PATH];
        GetWindowsDirectoryW(windowsFolder, MAX_PATH);
        SetCurrentDirectoryW(windowsFolder);
        // The value is noted before RawSet changes it, so what is noted is the state before the
        // test.
        restorer.NoteValue(HKEY_CURRENT_USER, PoliciesExplorer, L"NoRun");
        // NoRun at 0 makes the box start unticked, which the first test asserts.
        RawSet(HKEY_CURRENT_USER, PoliciesExplorer, L"NoRun", Dword(0));

        form = app.CreateForm<TForm1>(texts);
        form->Show();
        SetForegroundWindow(WindowOf(*form));
        // The box's page has to show for its controls to get windows.
        ShowTabOf("BoxNoRun");
    }
    void TearDown() override { SetCurrentDirectoryW(previousFolder.c_str()); }
    // The profile always lives in the test's own scratch folder.
    std::wstring Profile() const { return folder.Path() + L"\\nowy.svp"; }

    void Pump() { PumpMessages(windows, app); }
    HWND Window(const char* name) { return WindowOf(FindAs<TControl>(*form, name)); }
    void ShowTabOf(const char* name) {
        ::ShowTabOf(FindAs<TControl>(*form, name));
        Pump();
    }
    // A click of the mouse on a speed button, posted: the button may open a modal dialog.
    void Press(const char* button) {
        // A posted click lets this call return while a modal dialog is open; a sent one would not
        // return until the dialog closed.
        ClickSpeedButton(Window(button), Delivery::Post);
        Pump();
    }
    // Presses a button that opens a file dialog, types the profile's full name there and
    // confirms it.
    std::vector<std::string> ChooseProfileWith(const char* button) {
        FileDialogUser user(WindowOf(*form));
        // The first action works inside the dialog and the second opens it. Each caller expects an
        // empty result.
        return WorkDialog(
            user,
            [&](FileDialogUser& dialog) {
                dialog.TypeName(Profile());
                dialog.PressOk();
            },
            [&] { Press(button); });
    }
    bool BoxShowsTicked() {
        // Reads the window's own check state, not the model's.
        return SendMessageW(Window("BoxNoRun"), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    ScratchFolder folder;
    std::wstring previousFolder;
    RegistryRestorer restorer;
    Win32RegistryStore registry;
    Win32FileSystem files;
    FakePlatform fakes;
    Win32Icons icons{GetModuleHandleW(nullptr)};
    Win32WindowSystem windows{GetModuleHandleW(nullptr)};
    Win32FileDialogs dialogs{GetModuleHandleW(nullptr)};
    MessageTexts texts;
    // The registry, files, icons, windows and dialogs are real, declared above app so they exist
    // before it is built; the rest, including message boxes, stay fakes.
    TApplication app{fakes.Replace(registry)
                         .Replace(files)
                         .Replace(icons)
                         .Replace(windows)
                         .Replace(dialogs)
                         .Services()};
    TForm1* form = nullptr;
};

TEST_F(ProfilesWin32Test, ASavedProfileLoadsBackAsPendingChangesThatApplyWrites) {
    ASSERT_FALSE(BoxShowsTicked());
    // BM_CLICK toggles the box as a user's click would.
    SendMessageW(Window("BoxNoRun"), BM_CLICK, 0, 0);
    Pump();
    ASSERT_TRUE(BoxShowsTicked());

    EXPECT_EQ(ChooseProfileWith("SaveProfileButton"), std::vector<std::string>());
    // Reading in binary keeps each \r\n as written.
    std::ifstream saved(std::filesystem::path(Profile()), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(saved), std::istreambuf_iterator<char>()};
    // "[MenuStart]" is 11 characters, plus \r\n makes 13.
    EXPECT_EQ(bytes.substr(0, 13), "[MenuStart]\r\n");
    EXPECT_NE(bytes.find("\r\nBoxNoRun=1\r\n"), std::string::npos);
    // 141 line feeds means 141 lines, each ending in \r\n.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 141);
    // TRUE makes the ordinal comparison ignore case.
    EXPECT_EQ(CompareStringOrdinal(CurrentFolder().c_str(), -1, folder.Path().c_str(), -1, TRUE),
              CSTR_EQUAL)
        << "the current folder follows the chosen file";

    // Odczytaj reads the registry back, so NoRun 0 unticks the box and nothing is left to apply.
    Press("OdczytajButton");
    ASSERT_FALSE(BoxShowsTicked());
    ASSERT_FALSE(IsWindowEnabled(Window("ZastosujButton")));

    EXPECT_EQ(ChooseProfileWith("OpenProfileButton"), std::vector<std::string>());
    EXPECT_TRUE(BoxShowsTicked());
    EXPECT_TRUE(ChangeTracker::IsMarked(FindAs<TCheckBox>(*form, "BoxNoRun")));
    EXPECT_TRUE(IsWindowEnabled(Window("ZastosujButton")));
    // Opening a profile only marks changes; the registry keeps 0 until they are applied.
    EXPECT_EQ(RawGet(HKEY_CURRENT_USER, PoliciesExplorer, L"NoRun"), Dword(0));

    Press("ZastosujButton");
    // Zastosuj writes the marked value, and with nothing left pending the button disables again.
    EXPECT_EQ(RawGet(HKEY_CURRENT_USER, PoliciesExplorer, L"NoRun"), Dword(1));
    EXPECT_FALSE(IsWindowEnabled(Window("ZastosujButton")));
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());
}

TEST_F(ProfilesWin32Test, AMultiLineInfoTipIsLeftOutAndTheProfileLoadsBackMarkingNothing) {
    // The saving message names this key's setting as 'Mój Komputer'.
    const std::wstring myComputer = L"CLSID\\{20D04FE0-3AEA-1069-A2D8-08002B30309D}";
    restorer.NoteValue(HKEY_CLASSES_ROOT, myComputer, L"InfoTip");
    // The InfoTip spans two lines, and its second line has the form of a section header.
    RawSet(HKEY_CLASSES_ROOT, myComputer, L"InfoTip", Text(L"first\r\n[Ikony]"));
    Press("OdczytajButton");
    ASSERT_FALSE(IsWindowEnabled(Window("ZastosujButton")));

    EXPECT_EQ(ChooseProfileWith("SaveProfileButton"), std::vector<std::string>());
    // Saving shows exactly one message box, naming the setting that was left out.
    ASSERT_EQ(fakes.messageBoxes.shown.size(), 1u);
    EXPECT_NE(fakes.messageBoxes.shown[0].text.find("'Mój Komputer'"), std::string::npos)
        << fakes.messageBoxes.shown[0].text;

    Press("OdczytajButton");
    EXPECT_EQ(ChooseProfileWith("OpenProfileButton"), std::vector<std::string>());
    EXPECT_FALSE(IsWindowEnabled(Window("ZastosujButton")));
    // Since the InfoTip was left out of the file, loading it back matches the registry and marks
    // nothing.
    EXPECT_EQ(form->Changes().ChangeCount(), 0);
    // Opening the profile adds no second message box.
    EXPECT_EQ(fakes.messageBoxes.shown.size(), 1u);
}

} // namespace
