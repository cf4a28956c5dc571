/*
 * Maps the version numbers that Windows reports to the release enum and gives each release its
 * display name.
 */
#include "platform/windows_release.h"

namespace {

constexpr unsigned FirstWindows11Build = 22000;

WindowsRelease Release9x(unsigned minor) {
    // Thresholds rather than exact values: 4.0 gives 95, 4.10 gives 98 and 4.90 gives Me, while
    // 4.50 would count as 98.
    if (minor >= 90)
        return WindowsRelease::WindowsMe;
    if (minor >= 10)
        return WindowsRelease::Windows98;
    return WindowsRelease::Windows95;
}

WindowsRelease Release6x(unsigned minor) {
    switch (minor) {
    case 0:
        return WindowsRelease::WindowsVista;
    case 1:
        return WindowsRelease::Windows7;
    case 2:
        return WindowsRelease::Windows8;
    // Minor 3, and any minor above it, counts as 8.1.
    default:
        return WindowsRelease::Windows81;
    }
}

} // namespace

WindowsRelease ReleaseOfVersion(unsigned major, unsigned minor, unsigned build) {
    // Majors 0 to 3 count as 95.
    if (major < 5)
        return major == 4 ? Release9x(minor) : WindowsRelease::Windows95;
    if (major == 5)
        return minor == 0 ? WindowsRelease::Windows2000 : WindowsRelease::WindowsXP;
    if (major == 6)
        return Release6x(minor);
    // For example, 10.0 build 19045 is Windows 10, and 10.0 build 22000 or later is Windows 11.
    if (major == 10 && build < FirstWindows11Build)
        return WindowsRelease::Windows10;
    // 7 to 9 were never released; past 10 lies only what came after 10.
    return major < 10 ? WindowsRelease::Windows81 : WindowsRelease::Windows11;
}

std::string ReleaseName(WindowsRelease release) {
    switch (release) {
    case WindowsRelease::Windows95:
        return "Windows 95";
    case WindowsRelease::Windows98:
        return "Windows 98";
    case WindowsRelease::WindowsMe:
        return "Windows Me";
    case WindowsRelease::Windows2000:
        return "Windows 2000";
    case WindowsRelease::WindowsXP:
        return "Windows XP";
    case WindowsRelease::WindowsVista:
        return "Windows Vista";
    case WindowsRelease::Windows7:
        return "Windows 7";
    case WindowsRelease::Windows8:
        return "Windows 8";
    case WindowsRelease::Windows81:
        return "Windows 8.1";
    case WindowsRelease::Windows10:
        return "Windows 10";
    case WindowsRelease::Windows11:
        return "Windows 11";
    }
    // Reached only for a value outside the enumerators, which gets the empty name.
    return "";
}
