/*
 * Answers questions about each setting control from the release it was built for and the machine
 * policies it refers to. The control list is gathered once at construction from the catalogue rows
 * that carry support data, followed by the password option's entries. Lookups by name scan that
 * list and take the first match, so a control without an entry reads as not known, with no note.
 */
#include "mainwindow/setting_truth.h"

#include "app/password/password_option.h"
#include "settings/catalogue.h"
#include "settings/support_hint.h"

SettingTruth::SettingTruth(WindowsRelease release, const MachinePolicies& machine)
    : release_(release), machine_(machine), controls_(EveryControl()) {}

std::vector<ControlSupport> SettingTruth::EveryControl() {
    std::vector<ControlSupport> controls;
    for (const SettingRow& row : Catalogue())
        if (row.support)
            controls.push_back({row.control, &*row.support});
    for (ControlSupport& password : PasswordOption::Support())
        controls.push_back(std::move(password));
    return controls;
}

SupportStatus SettingTruth::StatusOf(const std::string& control) const {
    const SettingSupport* support = SupportOf(control);
    return support ? StatusOn(*support, release_) : SupportStatus::NotKnown;
}

const MachineState& SettingTruth::MachineStateOf(const std::string& control) const {
    // Passed straight to the referenced policies object, so the answer reflects that object's
    // state at the time of the call, not at construction.
    return machine_.StateOf(control);
}

const std::string& SettingTruth::BuiltInNote(const std::string& control) const {
    // Static, so the returned reference outlives the call.
    static const std::string none;
    const SettingSupport* support = SupportOf(control);
    return support ? support->note : none;
}

std::vector<std::string> SettingTruth::HintLines(const std::string& control,
                                                 const std::string& ownHint,
                                                 const std::string& note,
                                                 const SupportTexts& texts) const {
    return SupportHintLines(ownHint, StatusOf(control), note, MachineStateOf(control), release_,
                            texts);
}

SupportCounts SettingTruth::Counts() const {
    return CountStatuses(controls_, release_);
}

const SettingSupport* SettingTruth::SupportOf(const std::string& control) const {
    for (const ControlSupport& entry : controls_)
        if (entry.control == control)
            return entry.support;
    return nullptr;
}
