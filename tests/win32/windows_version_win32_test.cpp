// The running release as ntdll reports it, under the test prefix.
#include "platform/win32/windows_version.h"
#include "tests/support/windows_version_contract.h"

namespace {

std::unique_ptr<WindowsVersion> MakeWin32() {
    return std::make_unique<Win32WindowsVersion>();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Win32, WindowsVersionContract,
                         testing::Values(WindowsVersionSource{"win32", &MakeWin32}),
                         [](const auto&) { return std::string("win32"); });

// The test prefix keeps Wine's default version, Windows 10. The test exe has no manifest,
// for which GetVersionEx on Windows 10 would answer 8.
TEST(Win32WindowsVersion, ReportsTheTestPrefixAsWindows10) {
    EXPECT_EQ(Win32WindowsVersion().Release(), WindowsRelease::Windows10);
}
