/*
 * Counts the controls by their status on one release and fills those counts into the summary text.
 */
#include "settings/support_summary.h"

SupportCounts CountStatuses(const std::vector<ControlSupport>& controls, WindowsRelease release) {
    SupportCounts counts;
    for (const ControlSupport& control : controls) {
        // Expects every control's support to point at a SettingSupport, since it is dereferenced
        // without a check.
        switch (StatusOn(*control.support, release)) {
        case SupportStatus::TakesEffect:
            counts.takesEffect++;
            break;
        case SupportStatus::Partly:
            counts.partly++;
            break;
        case SupportStatus::NoEffect:
            counts.noEffect++;
            break;
        case SupportStatus::NotKnown:
            counts.notKnown++;
            break;
        }
    }
    return counts;
}

std::string SupportSummary(const SupportCounts& counts, WindowsRelease release,
                           const SupportTexts& texts) {
    // The counts fill {a} to {d} in the order takes effect, partly, no effect, not known; counts
    // of 3, 1, 2 and 0 give {a}=3, {b}=1, {c}=2, {d}=0.
    return FillIn(texts.supportSummary, {{"release", ReleaseName(release)},
                                         {"a", std::to_string(counts.takesEffect)},
                                         {"b", std::to_string(counts.partly)},
                                         {"c", std::to_string(counts.noEffect)},
                                         {"d", std::to_string(counts.notKnown)}});
}
