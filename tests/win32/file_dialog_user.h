#pragma once
// The user of a real file dialog, in a thread of its own while the main thread runs the
// dialog's modal loop. Each step waits until the dialog is ready for it; what went wrong is
// kept for the test to report.
#include "platform/win32/windows_api.h"

#include <functional>
#include <string>
#include <vector>

// Checks a condition every 20 ms for up to 10 s.
bool WaitFor(const std::function<bool()>& condition);
HWND FindChild(HWND parent, const std::function<bool(HWND)>& wanted);
std::wstring ClassName(HWND window);

class FileDialogUser {
public:
    explicit FileDialogUser(HWND owner) : owner_(owner) {}
    virtual ~FileDialogUser() = default;

    // Waits for the dialog that `owner` opens.
    virtual bool Opened();
    // Selects a file in the dialog's list of the current folder.
    void Select(const std::wstring& name);
    // Types a name into the dialog's file name box: the edit edt1 (0x480) of this dialog,
    // or the edit inside the combo box cmb13 (0x47c) of the resizable one.
    void TypeName(const std::wstring& name);
    void PressOk() { PostMessageW(GetDlgItem(dialog_, IDOK), BM_CLICK, 0, 0); }
    void Cancel() { PostMessageW(dialog_, WM_COMMAND, IDCANCEL, 0); }
    bool StillOpen();
    bool Closed();

    std::vector<std::string> problems;

protected:
    HWND dialog_ = nullptr;

private:
    HWND FindDialog() const;

    HWND owner_;
};

// Runs `open` (which posts the click that opens a dialog and runs the loop until it is
// closed) while `user` works the dialog in a thread of its own with `steps`; a dialog the
// user leaves open is cancelled. Returns what went wrong.
std::vector<std::string> WorkDialog(FileDialogUser& user,
                                    const std::function<void(FileDialogUser&)>& steps,
                                    const std::function<void()>& open);
