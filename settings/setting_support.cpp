/*
 * Turns what is known of a setting into its status on one release. Windows 10 and 11 go by their
 * own verdict. Earlier releases are placed by the worksFrom/worksUntil range, and BeforeStart
 * decides the lower end.
 */
#include "settings/setting_support.h"

namespace {

using Kind = ReleaseEdge::Kind;

SupportStatus StatusOfVerdict(Verdict verdict) {
    switch (verdict) {
    case Verdict::Yes:
        return SupportStatus::TakesEffect;
    case Verdict::Partly:
        return SupportStatus::Partly;
    case Verdict::No:
        return SupportStatus::NoEffect;
    case Verdict::Unknown:
        break;
    }
    return SupportStatus::NotKnown;
}

// Relies on WindowsRelease ordering releases by age, so that every release up to Me counts.
bool Is9x(WindowsRelease release) {
    return release <= WindowsRelease::WindowsMe;
}

// Whether the release comes before the range starts: yes, no, or not known.
SupportStatus BeforeStart(const ReleaseEdge& from, WindowsRelease release) {
    // A start of Current or Unknown gives not known; StatusOn has already returned for Never.
    if (from.kind != Kind::Release)
        return SupportStatus::NotKnown;
    if (release >= from.release)
        return SupportStatus::TakesEffect;
    // For example, a range from 2000 asked about 98 answers not known rather than no effect.
    if (from.release == WindowsRelease::Windows2000 && Is9x(release))
        return SupportStatus::NotKnown;
    return SupportStatus::NoEffect;
}

} // namespace

SupportStatus StatusOn(const SettingSupport& support, WindowsRelease release) {
    if (release == WindowsRelease::Windows10)
        return StatusOfVerdict(support.windows10);
    if (release == WindowsRelease::Windows11)
        return StatusOfVerdict(support.windows11);
    const ReleaseEdge& from = support.worksFrom;
    const ReleaseEdge& until = support.worksUntil;
    if (from.kind == Kind::Never || until.kind == Kind::Never)
        return SupportStatus::NoEffect;
    // A Current end skips this test, so the range reaches the newest release.
    if (until.kind == Kind::Release && release > until.release)
        return SupportStatus::NoEffect;
    SupportStatus start = BeforeStart(from, release);
    if (start != SupportStatus::TakesEffect)
        return start;
    // An unknown end leaves even a release past the start not known.
    return until.kind == Kind::Unknown ? SupportStatus::NotKnown : SupportStatus::TakesEffect;
}
