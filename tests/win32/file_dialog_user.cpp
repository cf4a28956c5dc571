/*
 * Works a real common file dialog from a second thread while the main thread runs the dialog's
 * modal loop. WorkDialog starts the driver thread before calling `open`, so the driver is already
 * polling when `open` blocks in that loop. Every step finds windows by class name or control id
 * and waits with WaitFor. Failures are recorded in `problems` instead of stopping the run. A
 * dialog left open is cancelled, so `open` returns and the join completes.
 */
#include "tests/win32/file_dialog_user.h"

#include "platform/win32/wide_text.h"

#include <thread>

bool WaitFor(const std::function<bool()>& condition) {
    // 500 tries with 20 ms between them is about 10 s. The last check, after the final sleep, lets
    // a condition that turns true at the deadline still count.
    for (int i = 0; i < 500; ++i) {
        if (condition())
            return true;
        Sleep(20);
    }
    return condition();
}

HWND FindChild(HWND parent, const std::function<bool(HWND)>& wanted) {
    // The search state travels through the LPARAM, because a captureless lambda is needed as the
    // enumeration callback. Returning FALSE stops at the first match; if nothing matches, the
    // result is null.
    struct Search {
        const std::function<bool(HWND)>& wanted;
        HWND found = nullptr;
    } search{wanted};
    EnumChildWindows(
        parent,
        [](HWND window, LPARAM l) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(l);
            if (!s.wanted(window))
                return TRUE;
            s.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring ClassName(HWND window) {
    wchar_t name[64] = {};
    // Class names longer than 63 characters are cut.
    GetClassNameW(window, name, 64);
    return name;
}

bool FileDialogUser::Opened() {
    bool found = WaitFor([this] {
        dialog_ = FindDialog();
        return dialog_ != nullptr;
    });
    if (!found)
        problems.push_back("the dialog did not open");
    return found;
}

void FileDialogUser::Select(const std::wstring& name) {
    HWND view = FindChild(dialog_, [](HWND w) { return ClassName(w) == L"SysListView32"; });
    LVFINDINFOW find{};
    find.flags = LVFI_STRING;
    find.psz = name.c_str();
    int index = -1;
    // Keeps searching from the start of the list (index -1) until the item appears or WaitFor
    // gives up. A missing list view fails at once.
    if (!view || !WaitFor([&] {
            index = static_cast<int>(SendMessageW(view, LVM_FINDITEMW, static_cast<WPARAM>(-1),
                                                  reinterpret_cast<LPARAM>(&find)));
            return index >= 0;
        })) {
        problems.push_back("no item " + Narrow(name) + " in the dialog's list");
        return;
    }
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // With index -1 and a zero state, the first message clears selected and focused from every
    // item. The second sets both on the found item, so it ends up the only selected one.
    SendMessageW(view, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(view, LVM_SETITEMSTATE, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
}

void FileDialogUser::TypeName(const std::wstring& name) {
    HWND edit = FindChild(dialog_, [](HWND w) {
        int id = GetDlgCtrlID(w), parent = GetDlgCtrlID(GetParent(w));
        // Matches the file name box by the ids the header gives: the edit's own id, or that of the
        // combo box holding it.
        return ClassName(w) == L"Edit" && (id == 0x480 || parent == 0x47c);
    });
    if (!edit) {
        problems.push_back("no file name box");
        return;
    }
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
}

bool FileDialogUser::StillOpen() {
    // Gives the dialog 300 ms to react before checking that it is still shown.
    Sleep(300);
    return IsWindow(dialog_) && IsWindowVisible(dialog_);
}

bool FileDialogUser::Closed() {
    // A dialog that is hidden counts as closed, just as one that is destroyed.
    return WaitFor([this] { return !IsWindow(dialog_) || !IsWindowVisible(dialog_); });
}

HWND FileDialogUser::FindDialog() const {
    struct Search {
        HWND owner;
        HWND found = nullptr;
    } search{owner_};
    EnumWindows(
        [](HWND window, LPARAM l) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(l);
            // Only a visible window of the standard dialog class, owned by owner_, is taken.
            if (ClassName(window) != L"#32770" || !IsWindowVisible(window) ||
                GetWindow(window, GW_OWNER) != s.owner)
                return TRUE;
            s.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<std::string> WorkDialog(FileDialogUser& user,
                                    const std::function<void(FileDialogUser&)>& steps,
                                    const std::function<void()>& open) {
    // The thread captures by reference, so the join before returning keeps user, steps and
    // problems alive while it runs.
    std::thread driver([&] {
        if (user.Opened())
            steps(user);
        if (!user.Closed()) {
            user.problems.push_back("the dialog stayed open");
            user.Cancel();
            // Cancel only posts, so this waits for the modal loop to handle it. The result is
            // ignored, since the problem is already recorded.
            user.Closed();
        }
    });
    open();
    driver.join();
    return user.problems;
}
