/*
 * Ends the process with CrashExitCode from three paths: an unhandled structured exception, the C++
 * terminate handler and SIGABRT.
 */
#include "platform/win32/crash_exit.h"

#include "platform/win32/windows_api.h"

#include <csignal>
#include <exception>

namespace {

constexpr UINT CrashExitCode = 1;

[[noreturn]] void EndProcess() {
    TerminateProcess(GetCurrentProcess(), CrashExitCode);
    // TerminateProcess does not return for the calling process.
    ExitProcess(CrashExitCode);
}

LONG WINAPI EndOnUnhandledException(EXCEPTION_POINTERS*) {
    EndProcess();
}

void EndOnAbort(int) {
    EndProcess();
}

} // namespace

void ExitOneOnCrash() {
    SetUnhandledExceptionFilter(EndOnUnhandledException);
    std::set_terminate(EndProcess);
    std::signal(SIGABRT, EndOnAbort);
}
