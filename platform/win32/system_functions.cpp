/*
 * Finds a system library's function by name, loading the library on first use, and raises an
 * Exception that names the function when the library or the function is missing.
 */
#include "platform/win32/system_functions.h"

#include "platform/exceptions.h"

#include <string>

FARPROC SystemFunctionAddress(const wchar_t* library, const char* name) {
    // Only the system directory is searched, and the module is never freed, so the returned
    // address stays valid.
    HMODULE module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    FARPROC address = module ? GetProcAddress(module, name) : nullptr;
    if (!address)
        throw Exception(std::string("Cannot find the system function ") + name);
    return address;
}
