#pragma once
// The hint panel's lines for a setting: what the control is for, and then the truth about
// it on the running Windows.
#include "platform/windows_release.h"
#include "settings/machine_policies.h"
#include "settings/setting_support.h"
#include "settings/support_texts.h"

#include <string>
#include <vector>

// The control's own hint (when it has one); for no effect or partly, the status with the
// note after it on one line; where a machine policy holds the value, its line. Takes effect
// and not known add no status line.
std::vector<std::string> SupportHintLines(const std::string& ownHint, SupportStatus status,
                                          const std::string& note, const MachineState& machine,
                                          WindowsRelease release, const SupportTexts& texts);
