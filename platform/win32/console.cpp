#include "platform/win32/console.h"

#include "platform/win32/wide_text.h"

#include "platform/win32/windows_api.h"

namespace {

void WriteLine(DWORD which, const std::string& line) {
    HANDLE handle = GetStdHandle(which);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return;
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(handle, &mode)) {
        std::wstring text = Wide(line + "\r\n");
        WriteConsoleW(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    std::string bytes = line + "\r\n";
    WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

} // namespace

void Win32Console::Out(const std::string& line) {
    WriteLine(STD_OUTPUT_HANDLE, line);
}

void Win32Console::Error(const std::string& line) {
    WriteLine(STD_ERROR_HANDLE, line);
}
