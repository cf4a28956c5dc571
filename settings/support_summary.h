#pragma once
// The About tab's summary: how many of the settings' controls the running release honours.
#include "platform/windows_release.h"
#include "settings/setting_support.h"
#include "settings/support_texts.h"

#include <string>
#include <vector>

struct SupportCounts {
    int takesEffect = 0;
    int partly = 0;
    int noEffect = 0;
    int notKnown = 0;
    friend bool operator==(const SupportCounts&, const SupportCounts&) = default;
};

SupportCounts CountStatuses(const std::vector<ControlSupport>& controls, WindowsRelease release);
// The summary text with the release and the counts filled in.
std::string SupportSummary(const SupportCounts& counts, WindowsRelease release,
                           const SupportTexts& texts);
