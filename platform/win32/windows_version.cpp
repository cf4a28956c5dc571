#include "platform/win32/windows_version.h"

#include "platform/win32/windows_api.h"

namespace {

using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);

// ntdll is in every process, so the function is found without loading anything. Should it
// be missing, GetVersionExW's answer is the best there is.
OSVERSIONINFOW ReportedVersion() {
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof(info);
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    auto rtlGetVersion = ntdll ? reinterpret_cast<RtlGetVersionFunction>(reinterpret_cast<void*>(
                                     GetProcAddress(ntdll, "RtlGetVersion")))
                               : nullptr;
    if (rtlGetVersion && rtlGetVersion(&info) == 0)
        return info;
    info = {};
    info.dwOSVersionInfoSize = sizeof(info);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    GetVersionExW(&info);
#pragma GCC diagnostic pop
    return info;
}

} // namespace

WindowsRelease Win32WindowsVersion::Release() {
    OSVERSIONINFOW info = ReportedVersion();
    return ReleaseOfVersion(info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber);
}
