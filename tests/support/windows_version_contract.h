#pragma once
// What every source of the running release must do. Included by one test file per source,
// which instantiates the suite with a factory for its source.
#include "platform/services.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

struct WindowsVersionSource {
    const char* name;
    std::unique_ptr<WindowsVersion> (*make)();
};

inline void PrintTo(const WindowsVersionSource& source, std::ostream* out) {
    *out << source.name;
}

class WindowsVersionContract : public testing::TestWithParam<WindowsVersionSource> {};

TEST_P(WindowsVersionContract, ReportsOneKnownReleaseEveryTime) {
    std::unique_ptr<WindowsVersion> version = GetParam().make();
    WindowsRelease first = version->Release();
    EXPECT_GE(first, OldestRelease);
    EXPECT_LE(first, NewestRelease);
    EXPECT_FALSE(ReleaseName(first).empty());
    EXPECT_EQ(version->Release(), first);
}

// The program runs only on 64-bit Windows, which began with XP; every release it can meet
// has a name in the support data.
TEST_P(WindowsVersionContract, ReportsARelease64BitWindowsCanBe) {
    EXPECT_GE(GetParam().make()->Release(), WindowsRelease::WindowsXP);
}
