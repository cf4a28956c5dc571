// The Windows entry point: hands over to the portable program with the Win32 services and
// the arguments of its command line.
#include "platform/win32/windows_api.h"

#include "app/program.h"
#include "platform/command_line.h"
#include "platform/win32/crash_exit.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_platform.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    ExitOneOnCrash();
    Win32Platform platform(instance);
    return RunProgram(platform.Services(), CommandLineArguments(Narrow(GetCommandLineW())));
}
