// The console program's entry point: the same services and the same split of the command
// line as the window program's.
#include "platform/win32/windows_api.h"

#include "app/console_program.h"
#include "platform/command_line.h"
#include "platform/win32/crash_exit.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_platform.h"

// The arguments come from GetCommandLineW, split as the window program splits them.
int wmain(int, wchar_t**) {
    ExitOneOnCrash();
    Win32Platform platform(GetModuleHandleW(nullptr));
    return RunConsoleProgram(platform.Services(), CommandLineArguments(Narrow(GetCommandLineW())));
}
