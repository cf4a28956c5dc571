#pragma once
// The releases of Windows that the settings' support data names, oldest first, so that
// releases compare by age.
#include <string>

enum class WindowsRelease {
    Windows95,
    Windows98,
    WindowsMe,
    Windows2000,
    WindowsXP,
    WindowsVista,
    Windows7,
    Windows8,
    Windows81,
    Windows10,
    Windows11,
};

inline constexpr WindowsRelease OldestRelease = WindowsRelease::Windows95;
inline constexpr WindowsRelease NewestRelease = WindowsRelease::Windows11;

// The release of a version number as Windows reports it. A server build has the version of
// the client release it was built with, so it counts as that release; 10.0 from build 22000
// on is Windows 11. 4.0, 4.10 and 4.90 are the 9x releases; a version older than 2000
// otherwise counts as 95, and one newer than any known as the newest known.
WindowsRelease ReleaseOfVersion(unsigned major, unsigned minor, unsigned build);

// The release's name as people say it: "Windows 98", "Windows 8.1", "Windows 11".
std::string ReleaseName(WindowsRelease release);
