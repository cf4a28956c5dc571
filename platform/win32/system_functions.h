#pragma once
// Functions of the system libraries that a start does not need: the shell's, the common
// dialogs' and COM's. Imported, each library and those it imports would load before the
// program's first line runs, at every start; found by name, a library loads when first used.
#include "platform/win32/windows_api.h"

// The address of a function of a system library, loading the library when it is not yet;
// raises when either is missing.
FARPROC SystemFunctionAddress(const wchar_t* library, const char* name);

// The same as a pointer of the function's own type:
//   static auto* open = SystemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
template <class Function> Function* SystemFunction(const wchar_t* library, const char* name) {
    // Through void*, as for every function found by name.
    return reinterpret_cast<Function*>(
        reinterpret_cast<void*>(SystemFunctionAddress(library, name)));
}
