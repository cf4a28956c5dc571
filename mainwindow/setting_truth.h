#pragma once
// What the window can tell of each setting on the running Windows: whether the release
// honours it and whether a machine policy already decides it. The settings' marks, the hint
// panel and the About summary ask it; it holds what Read found under HKEY_LOCAL_MACHINE.
#include "platform/windows_release.h"
#include "settings/machine_policies.h"
#include "settings/setting_support.h"
#include "settings/support_summary.h"
#include "settings/support_texts.h"

#include <string>
#include <vector>

class SettingTruth {
public:
    SettingTruth(WindowsRelease release, const MachinePolicies& machine);

    // Every setting control with its support data: the catalogue's and the password's.
    static std::vector<ControlSupport> EveryControl();

    WindowsRelease Release() const { return release_; }
    // Not known for a control without support data.
    SupportStatus StatusOf(const std::string& control) const;
    const MachineState& MachineStateOf(const std::string& control) const;
    // The note in the built-in language; "" for a control without one.
    const std::string& BuiltInNote(const std::string& control) const;
    // The hint panel's lines over the control, with the note the window's language gives.
    std::vector<std::string> HintLines(const std::string& control, const std::string& ownHint,
                                       const std::string& note, const SupportTexts& texts) const;
    SupportCounts Counts() const;

private:
    const SettingSupport* SupportOf(const std::string& control) const;

    WindowsRelease release_;
    const MachinePolicies& machine_;
    std::vector<ControlSupport> controls_;
};
