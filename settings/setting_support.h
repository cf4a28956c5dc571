#pragma once
// What is known of a setting on each release of Windows: the releases whose shell honours
// the value where the program writes it, and the verdicts for today's releases.
#include "platform/windows_release.h"

#include <string>

// One end of the range of releases a value takes effect on.
struct ReleaseEdge {
    enum class Kind {
        // The release below.
        Release,
        // Still takes effect on the newest release (works_until only).
        Current,
        // No release is known ever to have read the value.
        Never,
        // The evidence does not say.
        Unknown,
    };
    Kind kind = Kind::Unknown;
    WindowsRelease release = OldestRelease;

    static constexpr ReleaseEdge Of(WindowsRelease release) { return {Kind::Release, release}; }
    bool operator==(const ReleaseEdge&) const = default;
};

// How a current release treats the value, as the sources found it.
enum class Verdict { Yes, Partly, No, Unknown };

struct SettingSupport {
    ReleaseEdge worksFrom;
    ReleaseEdge worksUntil;
    Verdict windows10 = Verdict::Unknown;
    Verdict windows11 = Verdict::Unknown;
    // One sentence for a user of Windows 10 or 11, in the program's built-in language; for
    // "no" it says why, for "partly" what still happens. Often empty.
    std::string note;
};

// A control and what is known of the setting it holds.
struct ControlSupport {
    std::string control;
    const SettingSupport* support = nullptr;
};

// What the setting does on one release.
enum class SupportStatus { TakesEffect, Partly, NoEffect, NotKnown };

// On Windows 10 and 11 the release's own verdict decides. An earlier release is placed by
// the range: outside it, no effect; inside it, takes effect; where an unknown end leaves
// the place open, not known. A range that starts at 2000 says nothing of 95, 98 and Me,
// since the sources it comes from begin at 2000.
SupportStatus StatusOn(const SettingSupport& support, WindowsRelease release);
