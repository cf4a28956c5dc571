/*
 * Reads the screen's DPI, and reruns the current gtest test alone in a child process of this same
 * exe with HKEY_CURRENT_USER's Control Panel\Desktop LogPixels set to a chosen DPI. An environment
 * variable, set only around CreateProcessW, is inherited by the child and lets it know it is the
 * second run. A RegistryRestorer noted before the write puts LogPixels back when the run returns.
 */
#include "tests/win32/screen_dpi_process.h"

#include "tests/win32/registry_restorer.h"

#include "platform/win32/windows_api.h"
#include <gtest/gtest.h>

#include <string>

namespace {

const wchar_t* const DesktopKey = L"Control Panel\\Desktop";
const wchar_t* const SecondRunVariable = L"SORVANTO_TEST_SCREEN_DPI";

std::wstring CurrentTestFilter() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Gives "Suite.Name" as the gtest filter, so the child runs only this one test.
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Test names are ASCII.
    return std::wstring(name.begin(), name.end());
}

} // namespace

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

bool StartedForScreenDpi() {
    // A size query without a buffer returns nonzero whenever the variable is set, whatever its
    // value.
    return GetEnvironmentVariableW(SecondRunVariable, nullptr, 0) != 0;
}

std::optional<unsigned long> RunCurrentTestAtScreenDpi(int dpi) {
    // The value is noted before RawSet, so the destructor restores the earlier DPI, or deletes
    // LogPixels if there was none.
    RegistryRestorer restorer;
    restorer.NoteValue(HKEY_CURRENT_USER, DesktopKey, L"LogPixels");
    RawSet(HKEY_CURRENT_USER, DesktopKey, L"LogPixels", Dword(static_cast<DWORD>(dpi)));

    wchar_t exe[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring commandLine =
        L"\"" + std::wstring(exe) + L"\" --gtest_filter=" + CurrentTestFilter();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // Together with inheritance turned on in CreateProcessW, the child writes to this process's
    // own standard handles.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    // The new process inherits the variable that marks it; this one drops it again.
    SetEnvironmentVariableW(SecondRunVariable, std::to_wstring(dpi).c_str());
    BOOL started = CreateProcessW(exe, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                  nullptr, &startup, &process);
    SetEnvironmentVariableW(SecondRunVariable, nullptr);
    if (!started)
        return std::nullopt;
    std::optional<unsigned long> exitCode;
    // Waits up to five minutes. On timeout the child is killed and given five seconds to end, and
    // exitCode stays empty.
    if (WaitForSingleObject(process.hProcess, 5 * 60 * 1000) == WAIT_OBJECT_0) {
        // If GetExitCodeProcess fails, the code stays 1, which reads as a failure.
        DWORD code = 1;
        GetExitCodeProcess(process.hProcess, &code);
        exitCode = code;
    } else {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, 5000);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}
