/*
 * Checks ReleaseOfVersion, which maps the major, minor and build numbers the system reports to a
 * WindowsRelease, and ReleaseName, which gives the name shown for a release.
 */
#include "platform/windows_release.h"

#include <gtest/gtest.h>

namespace {

// One reported version and the release it should map to.
struct VersionCase {
    unsigned major, minor, build;
    WindowsRelease release;
};

TEST(WindowsRelease, ComesFromTheReportedVersion) {
    // Version 10.0 splits on the build: 21999 and below give Windows10, and 22000 and above give
    // Windows11. Major 11 also gives Windows11. A version below 4.0, here 3.51, falls back to
    // Windows95, and 5.2 counts as WindowsXP.
    const VersionCase cases[] = {
        {4, 0, 950, WindowsRelease::Windows95},
        {4, 10, 1998, WindowsRelease::Windows98},
        {4, 90, 3000, WindowsRelease::WindowsMe},
        {5, 0, 2195, WindowsRelease::Windows2000},
        {5, 1, 2600, WindowsRelease::WindowsXP},
        // XP x64 and Server 2003.
        {5, 2, 3790, WindowsRelease::WindowsXP},
        {6, 0, 6002, WindowsRelease::WindowsVista},
        {6, 1, 7601, WindowsRelease::Windows7},
        {6, 2, 9200, WindowsRelease::Windows8},
        {6, 3, 9600, WindowsRelease::Windows81},
        {10, 0, 19045, WindowsRelease::Windows10},
        // Server 2022 is built on Windows 10.
        {10, 0, 20348, WindowsRelease::Windows10},
        {10, 0, 21999, WindowsRelease::Windows10},
        {10, 0, 22000, WindowsRelease::Windows11},
        {10, 0, 26100, WindowsRelease::Windows11},
        {11, 0, 0, WindowsRelease::Windows11},
        {3, 51, 1057, WindowsRelease::Windows95},
    };
    for (const VersionCase& c : cases)
        EXPECT_EQ(ReleaseOfVersion(c.major, c.minor, c.build), c.release)
            << c.major << "." << c.minor << "." << c.build;
}

TEST(WindowsRelease, NamesEachReleaseAsPeopleSayIt) {
    EXPECT_EQ(ReleaseName(WindowsRelease::WindowsMe), "Windows Me");
    EXPECT_EQ(ReleaseName(WindowsRelease::Windows81), "Windows 8.1");
    EXPECT_EQ(ReleaseName(WindowsRelease::Windows10), "Windows 10");
    EXPECT_EQ(ReleaseName(WindowsRelease::Windows11), "Windows 11");
}

} // namespace
