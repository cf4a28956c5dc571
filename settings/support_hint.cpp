/*
 * Builds the hint panel's lines in a fixed order: the control's own hint, then the status line,
 * then the machine-policy line. A line is skipped when it has nothing to say.
 */
#include "settings/support_hint.h"

namespace {

// Only no effect and partly get a text; a null return for takes effect or not known means no
// status line.
const std::string* StatusText(SupportStatus status, const SupportTexts& texts) {
    switch (status) {
    case SupportStatus::NoEffect:
        return &texts.statusNoEffect;
    case SupportStatus::Partly:
        return &texts.statusPartly;
    case SupportStatus::TakesEffect:
    case SupportStatus::NotKnown:
        break;
    }
    return nullptr;
}

std::string MachineValue(const MachineState& machine, const SupportTexts& texts) {
    switch (machine.kind) {
    case MachineState::Kind::On:
        return texts.machineOn;
    case MachineState::Kind::Off:
        return texts.machineOff;
    case MachineState::Kind::Other:
    case MachineState::Kind::Absent:
        break;
    }
    // Other shows the policy's raw value; Absent also reaches this return, though SupportHintLines
    // never asks for it.
    return machine.value;
}

} // namespace

std::vector<std::string> SupportHintLines(const std::string& ownHint, SupportStatus status,
                                          const std::string& note, const MachineState& machine,
                                          WindowsRelease release, const SupportTexts& texts) {
    std::vector<std::string> lines;
    if (!ownHint.empty())
        lines.push_back(ownHint);
    if (const std::string* statusText = StatusText(status, texts)) {
        // The release's name fills {release}, and a non-empty note is appended after a single
        // space on the same line.
        std::string line = FillIn(*statusText, {{"release", ReleaseName(release)}});
        if (!note.empty())
            line += " " + note;
        lines.push_back(line);
    }
    if (machine.kind != MachineState::Kind::Absent)
        lines.push_back(FillIn(texts.machinePolicy, {{"value", MachineValue(machine, texts)}}));
    return lines;
}
