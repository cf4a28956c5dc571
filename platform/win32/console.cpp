/*
 * Writes lines to standard output or error. Target finds a handle, trying the parent's console at
 * most once and keeping it for later calls. WriteLine then chooses UTF-16 console output or raw
 * bytes, depending on whether the handle is a console.
 */
#include "platform/win32/console.h"

#include "platform/win32/wide_text.h"

namespace {

bool IsHandle(HANDLE handle) {
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

void WriteLine(HANDLE handle, const std::string& line) {
    if (!IsHandle(handle))
        return;
    DWORD mode = 0;
    DWORD written = 0;
    // GetConsoleMode succeeds only on a console handle: there the line goes as UTF-16, otherwise
    // as the string's own bytes.
    if (GetConsoleMode(handle, &mode)) {
        std::wstring text = Wide(line + "\r\n");
        WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    std::string bytes = line + "\r\n";
    WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

} // namespace

Win32Console::~Win32Console() {
    if (IsHandle(parentConsole_))
        CloseHandle(parentConsole_);
}

HANDLE Win32Console::Target(DWORD standardHandle) {
    HANDLE handle = GetStdHandle(standardHandle);
    if (IsHandle(handle))
        return handle;
    // The attach is tried only once per object. When it fails, or CONOUT$ cannot be opened,
    // parentConsole_ stays invalid, and WriteLine then writes nothing.
    if (!parentConsoleTried_) {
        parentConsoleTried_ = true;
        if (AttachConsole(ATTACH_PARENT_PROCESS))
            parentConsole_ =
                CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    }
    return parentConsole_;
}

void Win32Console::Out(const std::string& line) {
    WriteLine(Target(STD_OUTPUT_HANDLE), line);
}

void Win32Console::Error(const std::string& line) {
    WriteLine(Target(STD_ERROR_HANDLE), line);
}
