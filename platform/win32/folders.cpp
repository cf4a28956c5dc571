/*
 * Finds the user's roaming and local application-data folders through shell32 functions called by
 * pointer, narrowing the wide path the shell gives back. Either method returns an empty string
 * when the shell call fails.
 */
#include "platform/win32/folders.h"

#include "platform/win32/system_functions.h"
#include "platform/win32/wide_text.h"

#include "platform/win32/windows_api.h"

std::string Win32Folders::ApplicationData() {
    wchar_t path[MAX_PATH];
    // The pointer is obtained on the first call only; the static keeps it for every later call.
    static auto* folderPath =
        SystemFunction<decltype(SHGetFolderPathW)>(L"shell32.dll", "SHGetFolderPathW");
    // Any result other than S_OK counts as failure, so the caller gets an empty string.
    if (folderPath(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK)
        return {};
    std::string folder = Narrow(path);
    if (folder.empty())
        return {};
    // The name always ends in one backslash, so a file name can be appended as it is:
    // "C:\x\Roaming" becomes "C:\x\Roaming\".
    return folder.back() == '\\' ? folder : folder + "\\";
}

std::string Win32Folders::LocalApplicationData() {
    PWSTR path = nullptr;
    std::string folder;
    static auto* knownFolderPath =
        SystemFunction<decltype(SHGetKnownFolderPath)>(L"shell32.dll", "SHGetKnownFolderPath");
    static auto* freeMemory =
        SystemFunction<decltype(CoTaskMemFree)>(L"ole32.dll", "CoTaskMemFree");
    if (knownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &path) == S_OK)
        folder = Narrow(path);
    // The shell hands out memory from the COM allocator, and the caller frees it whether or not
    // the call succeeded; CoTaskMemFree accepts a null pointer.
    freeMemory(path);
    return folder;
}
