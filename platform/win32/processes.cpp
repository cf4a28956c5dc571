#include "platform/win32/processes.h"

#include "platform/win32/wide_text.h"

#include "platform/win32/windows_api.h"

#include <string>

namespace {

// The system's own words for an error, without the line break it ends them with.
std::string SystemText(DWORD error) {
    wchar_t* buffer = nullptr;
    DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer, buffer + length);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
        text.pop_back();
    if (text.empty())
        return "Error " + std::to_string(error);
    return Narrow(text);
}

} // namespace

std::optional<std::string> Win32Processes::Start(const std::string& commandLine) {
    // CreateProcessW may write into the line it is given, so it gets a copy of its own.
    std::wstring line = Wide(commandLine);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // Our handles stay ours: an uninstaller has no business with the registry keys and
    // files this program holds open.
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS,
                        nullptr, nullptr, &startup, &process))
        return SystemText(GetLastError());
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return std::nullopt;
}
