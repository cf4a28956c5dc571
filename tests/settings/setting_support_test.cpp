// The status of a setting on a release: the release's own verdict on 10 and 11, the range
// of releases before them.
#include "settings/setting_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using W = WindowsRelease;
using S = SupportStatus;

// Edge kinds used for worksFrom and worksUntil: still current, not stated, and never.
constexpr ReleaseEdge Current{ReleaseEdge::Kind::Current};
constexpr ReleaseEdge NotSaid{ReleaseEdge::Kind::Unknown};
constexpr ReleaseEdge Never{ReleaseEdge::Kind::Never};

// Wraps one named release as an edge of kind Release.
constexpr ReleaseEdge Of(WindowsRelease release) {
    return ReleaseEdge::Of(release);
}

struct StatusRow {
    const char* title;
    // In the order worksFrom, worksUntil, the verdict on 10, the verdict on 11, and the note.
    SettingSupport support;
    // On 95, 98, 2000, XP, 7, 8.1, 10 and 11.
    std::vector<SupportStatus> expected;
};

// The same eight releases as `expected`, in the same order, so expected[i] belongs to Releases[i].
const std::vector<WindowsRelease> Releases = {W::Windows95, W::Windows98, W::Windows2000,
                                              W::WindowsXP, W::Windows7,  W::Windows81,
                                              W::Windows10, W::Windows11};

TEST(SupportStatus, FollowsTheRangeBefore10AndTheReleasesOwnVerdictFrom10) {
    // Before 10 the range decides, and from 10 on the verdicts alone decide. For example, "end
    // unknown" starts at 98 with no known end: 95 lies before the start and has no effect, 98
    // through 8.1 are not known, and 10 and 11 follow their No verdicts to no effect. "until 10"
    // is the reverse case: the range ends at 10, yet 10 takes effect through its Yes verdict and
    // 11 has none through its No.
    const StatusRow rows[] = {
        {"9x only",
         {Of(W::Windows95), Of(W::WindowsMe), Verdict::No, Verdict::No, ""},
         {S::TakesEffect, S::TakesEffect, S::NoEffect, S::NoEffect, S::NoEffect, S::NoEffect,
          S::NoEffect, S::NoEffect}},
        {"98 only",
         {Of(W::Windows98), Of(W::Windows98), Verdict::No, Verdict::No, ""},
         {S::NoEffect, S::TakesEffect, S::NoEffect, S::NoEffect, S::NoEffect, S::NoEffect,
          S::NoEffect, S::NoEffect}},
        // The sources begin at 2000, so 2000 says nothing of 9x.
        {"2000 to 7",
         {Of(W::Windows2000), Of(W::Windows7), Verdict::No, Verdict::No, ""},
         {S::NotKnown, S::NotKnown, S::TakesEffect, S::TakesEffect, S::TakesEffect, S::NoEffect,
          S::NoEffect, S::NoEffect}},
        {"XP only",
         {Of(W::WindowsXP), Of(W::WindowsXP), Verdict::No, Verdict::No, ""},
         {S::NoEffect, S::NoEffect, S::NoEffect, S::TakesEffect, S::NoEffect, S::NoEffect,
          S::NoEffect, S::NoEffect}},
        {"still current",
         {Of(W::Windows2000), Current, Verdict::Yes, Verdict::Yes, ""},
         {S::NotKnown, S::NotKnown, S::TakesEffect, S::TakesEffect, S::TakesEffect, S::TakesEffect,
          S::TakesEffect, S::TakesEffect}},
        {"partly now",
         {Of(W::Windows2000), Current, Verdict::Partly, Verdict::Partly, ""},
         {S::NotKnown, S::NotKnown, S::TakesEffect, S::TakesEffect, S::TakesEffect, S::TakesEffect,
          S::Partly, S::Partly}},
        {"until 10",
         {Of(W::Windows2000), Of(W::Windows10), Verdict::Yes, Verdict::No, ""},
         {S::NotKnown, S::NotKnown, S::TakesEffect, S::TakesEffect, S::TakesEffect, S::TakesEffect,
          S::TakesEffect, S::NoEffect}},
        {"nothing known",
         {NotSaid, NotSaid, Verdict::Unknown, Verdict::Unknown, ""},
         {S::NotKnown, S::NotKnown, S::NotKnown, S::NotKnown, S::NotKnown, S::NotKnown, S::NotKnown,
          S::NotKnown}},
        {"start unknown, still current",
         {NotSaid, Current, Verdict::Yes, Verdict::Yes, ""},
         {S::NotKnown, S::NotKnown, S::NotKnown, S::NotKnown, S::NotKnown, S::NotKnown,
          S::TakesEffect, S::TakesEffect}},
        {"start unknown, ended with XP",
         {NotSaid, Of(W::WindowsXP), Verdict::No, Verdict::No, ""},
         {S::NotKnown, S::NotKnown, S::NotKnown, S::NotKnown, S::NoEffect, S::NoEffect, S::NoEffect,
          S::NoEffect}},
        {"end unknown",
         {Of(W::Windows98), NotSaid, Verdict::No, Verdict::No, ""},
         {S::NoEffect, S::NotKnown, S::NotKnown, S::NotKnown, S::NotKnown, S::NotKnown, S::NoEffect,
          S::NoEffect}},
        {"never read",
         {Never, Never, Verdict::No, Verdict::No, ""},
         {S::NoEffect, S::NoEffect, S::NoEffect, S::NoEffect, S::NoEffect, S::NoEffect, S::NoEffect,
          S::NoEffect}},
    };
    // Checks every row on every release, and names the row and the release on a mismatch.
    for (const StatusRow& row : rows)
        for (std::size_t i = 0; i < Releases.size(); ++i)
            EXPECT_EQ(StatusOn(row.support, Releases[i]), row.expected[i])
                << row.title << " on " << ReleaseName(Releases[i]);
}

TEST(SupportStatus, TellsWindows11FromWindows10ByTheBuildNumber) {
    // Both builds report version 10.0, so only the build number can tell them apart. The case
    // expects build 19045 to be treated as 10, where the Yes verdict applies, and build 22631 as
    // 11, where the No verdict applies.
    const SettingSupport until10{Of(W::Windows2000), Of(W::Windows10), Verdict::Yes, Verdict::No,
                                 ""};
    EXPECT_EQ(StatusOn(until10, ReleaseOfVersion(10, 0, 19045)), S::TakesEffect);
    EXPECT_EQ(StatusOn(until10, ReleaseOfVersion(10, 0, 22631)), S::NoEffect);
}

} // namespace
