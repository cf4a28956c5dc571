// The settings of the real main window under Wine: the user's clicks and keys arrive as
// window messages, and Read and Apply work on the real registry of the test prefix. What a
// test writes there is put back afterwards, since the whole test run shares the prefix.
// The fakes come before <windows.h>, whose DeleteFile and ReplaceFile macros would rename
// the methods of the memory file system.
#include "tests/support/fake_platform.h"

#include "i18n/message_texts.h"
#include "mainwindow/form1.h"
#include "platform/application.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/page_control.h"
#include "platform/win32/control_window.h"
#include "platform/win32/icons.h"
#include "platform/win32/registry_roots.h"
#include "platform/win32/registry_store.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_system.h"
#include "settings/catalogue.h"
#include "settings/change_tracker.h"
#include "tests/win32/registry_keys.h"
#include "tests/win32/registry_restorer.h"
#include "tests/win32/window_driving.h"

#include "platform/win32/windows_api.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// PoliciesExplorer and CurrentVersion live under HKEY_CURRENT_USER or HKEY_LOCAL_MACHINE;
// MyComputer is a key under HKEY_CLASSES_ROOT.
const std::wstring PoliciesExplorer =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";
const std::wstring CurrentVersion = L"Software\\Microsoft\\Windows\\CurrentVersion";
const std::wstring MyComputer = L"CLSID\\{20D04FE0-3AEA-1069-A2D8-08002B30309D}";

// Members are built in declaration order, so the real registry store, icons and window system
// exist before app takes them in place of the fakes. They are destroyed in reverse order, so the
// restorer, declared first, puts the registry back only after the form and application are gone.
class SettingsWin32Test : public testing::Test {
protected:
    void OpenMainWindow() {
        form = app.CreateForm<TForm1>(texts);
        form->Show();
        // Brings the form to the foreground and pumps, so its pending messages have run before the
        // test drives it.
        SetForegroundWindow(WindowOf(*form));
        Pump();
    }
    void Pump() { PumpMessages(windows, app); }
    template <class T> T& Get(const char* name) { return FindAs<T>(*form, name); }
    HWND Window(const char* name) { return WindowOf(Get<TControl>(name)); }
    // Every helper below first brings the control's tab forward, so the control is on the page
    // being shown when it gets its messages.
    void ShowTabOf(const char* name) {
        ::ShowTabOf(Get<TControl>(name));
        Pump();
    }
    void ClickBox(const char* name) {
        ShowTabOf(name);
        // BM_CLICK produces the same notifications as a mouse click on the box.
        SendMessageW(Window(name), BM_CLICK, 0, 0);
        Pump();
    }
    // A click of the mouse on a speed button's window.
    void Press(const char* button) {
        ClickSpeedButton(Window(button), Delivery::Send);
        Pump();
    }
    void TypeInto(const char* edit, const std::wstring& keys) {
        ShowTabOf(edit);
        HWND window = Window(edit);
        SetFocus(window);
        // A start of -1 removes any selection, so the typed characters go in at the caret instead
        // of replacing selected text.
        SendMessageW(window, EM_SETSEL, static_cast<WPARAM>(-1), -1);
        for (wchar_t key : keys)
            SendMessageW(window, WM_CHAR, key, 0);
        Pump();
    }
    std::wstring WindowText(const char* name) {
        ShowTabOf(name);
        wchar_t text[512] = {};
        // Text longer than 511 characters would be cut off by the 512-character buffer.
        SendMessageW(Window(name), WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
        return text;
    }
    bool Checked(const char* box) {
        ShowTabOf(box);
        // The window's check state is compared with the control's own Checked, so a mismatch fails
        // the test with the box's name.
        bool shown = SendMessageW(Window(box), BM_GETCHECK, 0, 0) == BST_CHECKED;
        EXPECT_EQ(shown, Get<TCheckBox>(box).Checked()) << box;
        return shown;
    }

    RegistryRestorer restorer;
    Win32RegistryStore registry;
    FakePlatform fakes;
    Win32Icons icons{GetModuleHandleW(nullptr)};
    Win32WindowSystem windows{GetModuleHandleW(nullptr)};
    MessageTexts texts;
    TApplication app{fakes.Replace(registry).Replace(icons).Replace(windows).Services()};
    TForm1* form = nullptr;
};

// Returns the value names in enumeration order, or nothing when the key cannot be opened.
// Enumeration stops at the first call that does not succeed.
std::vector<std::wstring> ValueNames(HKEY root, const std::wstring& path) {
    std::vector<std::wstring> names;
    HKEY key;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return names;
    wchar_t name[256];
    for (DWORD i = 0;; ++i) {
        // Reset on every pass, because RegEnumValueW overwrites it with the length of the name it
        // returned.
        DWORD length = 256;
        if (RegEnumValueW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        names.emplace_back(name, length);
    }
    RegCloseKey(key);
    return names;
}

TEST_F(SettingsWin32Test, ApplyWritesExactlyWhatTheUserChanged) {
    // Both values are noted before they are deleted, so the restorer brings back whatever they
    // held before.
    restorer.NoteValue(HKEY_CURRENT_USER, PoliciesExplorer, L"NoRun");
    restorer.NoteValue(HKEY_CLASSES_ROOT, MyComputer, L"InfoTip");
    RawDelete(HKEY_CURRENT_USER, PoliciesExplorer, L"NoRun");
    // An empty edit, so that where the caret starts does not matter.
    RawDelete(HKEY_CLASSES_ROOT, MyComputer, L"InfoTip");
    // Taken before the window opens. The exact comparison after Apply then shows NoRun was the
    // only value added to this key.
    std::vector<std::wstring> policiesBefore = ValueNames(HKEY_CURRENT_USER, PoliciesExplorer);
    OpenMainWindow();

    ClickBox("BoxNoRun");
    // 'a' followed by 'ż'. Both must arrive in the registry as a REG_SZ with its NUL.
    TypeInto("MyComputerEdit", L"a\u017C");
    ASSERT_TRUE(Get<TControl>("ZastosujButton").Enabled());
    // Before Apply, the changed box is shown in blue.
    EXPECT_EQ(Get<TControl>("BoxNoRun").Font().Color(), clBlue);
    Press("ZastosujButton");

    EXPECT_EQ(RawGet(HKEY_CURRENT_USER, PoliciesExplorer, L"NoRun"), Dword(1));
    EXPECT_EQ(RawGet(HKEY_CLASSES_ROOT, MyComputer, L"InfoTip"), Text(L"a\u017C"));
    std::vector<std::wstring> policies = policiesBefore;
    policies.push_back(L"NoRun");
    EXPECT_EQ(ValueNames(HKEY_CURRENT_USER, PoliciesExplorer), policies);
    // The final Read has cleared the marks.
    EXPECT_TRUE(Checked("BoxNoRun"));
    // After Apply, Tag 0 and a disabled Zastosuj button show that the change marks are gone.
    EXPECT_EQ(Get<TControl>("BoxNoRun").Tag(), 0);
    EXPECT_FALSE(Get<TControl>("ZastosujButton").Enabled());
    // The fake shell records notifications, and exactly two are expected here.
    EXPECT_EQ(fakes.shell.notifications.size(), 2u);
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());
}

// With "link" absent, Apply must not create it. The box ends up unchecked, and a single message
// box names the setting.
TEST_F(SettingsWin32Test, ApplyNamesAShortcutSettingWhoseValueWindowsHasNotCreated) {
    const std::wstring explorer = CurrentVersion + L"\\Explorer";
    restorer.NoteValue(HKEY_CURRENT_USER, explorer, L"link");
    RawDelete(HKEY_CURRENT_USER, explorer, L"link");
    OpenMainWindow();

    ClickBox("LinkBox");
    Press("ZastosujButton");

    EXPECT_EQ(RawGet(HKEY_CURRENT_USER, explorer, L"link"), std::nullopt);
    EXPECT_FALSE(Checked("LinkBox"));
    ASSERT_EQ(fakes.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(fakes.messageBoxes.shown[0].text,
              "Nie zastosowano: Twórz skróty bez wyrażenia 'Skrót do' (Windows nie utworzył "
              "jeszcze wartości, którą to ustawienie zmienia; utwórz raz dowolny skrót i spróbuj "
              "ponownie).");
}

TEST_F(SettingsWin32Test, ReadShowsBinaryStringAndDwordVariants) {
    const std::wstring desktop = L"Control Panel\\Desktop";
    const std::wstring metrics = desktop + L"\\WindowMetrics";
    const std::wstring explorer = CurrentVersion + L"\\Explorer";
    const std::wstring regWiz = CurrentVersion + L"\\Welcome\\RegWiz";
    restorer.NoteValue(HKEY_CURRENT_USER, PoliciesExplorer, L"NoDrives");
    restorer.NoteValue(HKEY_CURRENT_USER, PoliciesExplorer, L"NoRun");
    restorer.NoteValue(HKEY_CURRENT_USER, metrics, L"Shell Icon Size");
    restorer.NoteValue(HKEY_CURRENT_USER, desktop, L"MenuShowDelay");
    restorer.NoteValue(HKEY_CURRENT_USER, explorer, L"link");
    restorer.NoteValue(HKEY_LOCAL_MACHINE, CurrentVersion, L"RegDone");
    restorer.NoteValue(HKEY_LOCAL_MACHINE, regWiz, L"@");
    restorer.NoteValue(HKEY_LOCAL_MACHINE, CurrentVersion, L"RegisteredOwner");
    // Each value is stored with a type or content that differs from the usual one, to test how
    // Read interprets it.
    RawSet(HKEY_CURRENT_USER, PoliciesExplorer, L"NoDrives", Binary({1, 0, 0, 0}));
    RawSet(HKEY_CURRENT_USER, PoliciesExplorer, L"NoRun", Text(L"1"));
    RawSet(HKEY_CURRENT_USER, metrics, L"Shell Icon Size", Text(L"48"));
    RawSet(HKEY_CURRENT_USER, desktop, L"MenuShowDelay", Dword(400));
    RawSet(HKEY_CURRENT_USER, explorer, L"link", Binary({0, 0, 0, 0, 0}));
    RawSet(HKEY_LOCAL_MACHINE, CurrentVersion, L"RegDone", Text(L""));
    RawSet(HKEY_LOCAL_MACHINE, regWiz, L"@", Text(L"1"));
    RawSet(HKEY_LOCAL_MACHINE, CurrentVersion, L"RegisteredOwner", Text(L"\u0141ucja"));
    OpenMainWindow();
    // Two changes made before Read. Read must discard them, which the ChangeCount of 0 below
    // confirms.
    ClickBox("BoxNoRun");
    TypeInto("EditMenuShowDelay", L"7");

    Press("OdczytajButton");

    // A 4-byte binary NoDrives, a text "48" icon size and an empty RegDone all read as checked. A
    // text "1" under NoRun and five zero bytes under link read as unchecked.
    EXPECT_TRUE(Checked("NoDrivesBox"));
    EXPECT_FALSE(Checked("BoxNoRun"));
    EXPECT_TRUE(Checked("ShellIconSizeBox"));
    EXPECT_FALSE(Checked("LinkBox"));
    EXPECT_TRUE(Checked("RegDoneBox"));
    // A REG_DWORD of 400 under MenuShowDelay leaves the edit empty.
    EXPECT_EQ(WindowText("EditMenuShowDelay"), L"");
    EXPECT_EQ(WindowText("RegisteredOwnerEdit"), L"\u0141ucja");
    // The window holds UTF-16 text and the control holds UTF-8, and both must give the same name.
    EXPECT_EQ(Get<TEdit>("RegisteredOwnerEdit").Text(), "Łucja");
    EXPECT_EQ(form->Changes().ChangeCount(), 0);
    EXPECT_TRUE(fakes.messageBoxes.shown.empty());
}

} // namespace
