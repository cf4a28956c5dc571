#pragma once
// Standard output and error: WriteConsoleW where the handle is a console, else UTF-8 bytes
// (a pipe or a file). A window program has no standard handles when started from a console;
// it then writes to the console of the process that started it, if that has one, and
// attaches to it only when it first writes, so the window never takes a console.
#include "platform/services.h"

#include "platform/win32/windows_api.h"

class Win32Console final : public Console {
public:
    Win32Console() = default;
    ~Win32Console() override;
    Win32Console(const Win32Console&) = delete;
    Win32Console& operator=(const Win32Console&) = delete;

    void Out(const std::string& line) override;
    void Error(const std::string& line) override;

private:
    // The standard handle, else the parent's console, else null.
    HANDLE Target(DWORD standardHandle);

    bool parentConsoleTried_ = false;
    HANDLE parentConsole_ = INVALID_HANDLE_VALUE;
};
