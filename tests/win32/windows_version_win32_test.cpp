// The running release as ntdll reports it, under the test prefix.
#include "platform/win32/windows_version.h"
#include "tests/support/windows_version_contract.h"

#include "platform/win32/windows_api.h"

#include <string>

namespace {

std::unique_ptr<WindowsVersion> MakeWin32() {
    return std::make_unique<Win32WindowsVersion>();
}

const wchar_t* const VersionKey = L"Software\\Microsoft\\Windows NT\\CurrentVersion";

std::wstring VersionText(const wchar_t* name) {
    wchar_t text[64] = {};
    DWORD size = sizeof(text);
    if (RegGetValueW(HKEY_LOCAL_MACHINE, VersionKey, name, RRF_RT_REG_SZ, nullptr, text, &size) !=
        ERROR_SUCCESS)
        return L"";
    return text;
}

bool VersionNumber(const wchar_t* name, DWORD& number) {
    DWORD size = sizeof(number);
    return RegGetValueW(HKEY_LOCAL_MACHINE, VersionKey, name, RRF_RT_REG_DWORD, nullptr, &number,
                        &size) == ERROR_SUCCESS;
}

// The release the system's own record names: Windows 10 and later keep the major and minor
// numbers apart, older releases only "6.1" and the like.
WindowsRelease RecordedRelease() {
    DWORD major = 0, minor = 0;
    if (!VersionNumber(L"CurrentMajorVersionNumber", major) ||
        !VersionNumber(L"CurrentMinorVersionNumber", minor)) {
        std::wstring version = VersionText(L"CurrentVersion");
        std::size_t dot = version.find(L'.');
        major = std::stoul(version.substr(0, dot));
        minor = dot == std::wstring::npos ? 0 : std::stoul(version.substr(dot + 1));
    }
    return ReleaseOfVersion(major, minor, std::stoul(VersionText(L"CurrentBuildNumber")));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Win32, WindowsVersionContract,
                         testing::Values(WindowsVersionSource{"win32", &MakeWin32}),
                         [](const auto&) { return std::string("win32"); });

// The test exe has no manifest, for which GetVersionEx on Windows 10 would answer 8; the
// answer is the release the system records (the test prefix keeps its made version).
TEST(Win32WindowsVersion, ReportsTheReleaseTheSystemRecords) {
    EXPECT_EQ(Win32WindowsVersion().Release(), RecordedRelease());
}
