/*
 * Runs the WindowsVersionContract test suite once, with a source labelled "fixed" whose factory
 * makes a FixedWindowsVersion.
 */
#include "tests/support/fake_platform.h"
#include "tests/support/windows_version_contract.h"

namespace {

std::unique_ptr<WindowsVersion> MakeFixed() {
    return std::make_unique<FixedWindowsVersion>();
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Fixed, WindowsVersionContract,
                         testing::Values(WindowsVersionSource{"fixed", &MakeFixed}),
                         [](const auto&) { return std::string("fixed"); });
