/*
 * Sorts the policy-flag rows by key once, reads each key's values under the registry's current
 * root into Absent, On, Off or Other, and lets StateOf look the result up by control name. A value
 * that fits no rule becomes display text.
 */
#include "settings/machine_policies.h"

#include "platform/registry.h"
#include "settings/catalogue.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace {

std::string NumberText(std::uint32_t number) {
    char text[32];
    std::snprintf(text, sizeof(text), "0x%08X (%u)", number, number);
    return text;
}

std::string BytesText(const std::vector<unsigned char>& bytes) {
    std::string text;
    for (unsigned char byte : bytes) {
        char hex[4];
        // Every byte but the first gets a leading space, so {1, 0} gives "01 00".
        std::snprintf(hex, sizeof(hex), text.empty() ? "%02X" : " %02X", byte);
        text += hex;
    }
    return text;
}

MachineState Other(std::string text) {
    return {MachineState::Kind::Other, std::move(text)};
}

std::vector<unsigned char> Bytes(TRegistry& registry, const std::string& name) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(registry.GetDataSize(name)));
    registry.ReadBinaryData(name, bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

// A policy flag's value: the on-value as a REG_DWORD, or a REG_BINARY whose first byte is 1,
// as Read takes it for the user; the off-value likewise.
MachineState StateOfFlag(TRegistry& registry, const SettingRow& row) {
    const std::string& name = row.value;
    if (!registry.ValueExists(name))
        return {};
    switch (registry.GetDataType(name)) {
    case TRegDataType::rdInteger: {
        auto number = static_cast<std::uint32_t>(registry.ReadInteger(name));
        if (number == row.onValue)
            return {MachineState::Kind::On, ""};
        if (number == row.offValue)
            return {MachineState::Kind::Off, ""};
        return Other(NumberText(number));
    }
    case TRegDataType::rdBinary: {
        std::vector<unsigned char> bytes = Bytes(registry, name);
        // On compares the first byte with 1, not with the row's on-value, while Off compares it
        // with the off-value; an empty binary value falls through to Other with empty text.
        if (!bytes.empty() && bytes[0] == 1)
            return {MachineState::Kind::On, ""};
        if (!bytes.empty() && bytes[0] == row.offValue)
            return {MachineState::Kind::Off, ""};
        return Other(BytesText(bytes));
    }
    case TRegDataType::rdString:
    case TRegDataType::rdExpandString:
        return Other(registry.ReadString(name));
    case TRegDataType::rdUnknown:
        break;
    }
    // An unknown type is shown as its raw bytes.
    return Other(BytesText(Bytes(registry, name)));
}

} // namespace

MachinePolicies::MachinePolicies() {
    for (const SettingRow& row : Catalogue())
        if (HasMachinePolicy(row))
            rows_.push_back({&row, {}});
    // The stable sort keeps catalogue order among rows of one key, and it lets the read open each
    // key only once.
    std::stable_sort(rows_.begin(), rows_.end(), [](const PolicyRow& a, const PolicyRow& b) {
        return a.row->key < b.row->key;
    });
}

const StepTable<MachinePolicies>& MachinePolicies::Steps() {
    static const StepTable<MachinePolicies> table{.readWithRegistry =
                                                      &MachinePolicies::ReadMachinePolicies};
    return table;
}

void MachinePolicies::ReadMachinePolicies(TRegistry& registry) {
    const std::string* visiting = nullptr;
    bool opened = false;
    for (PolicyRow& policy : rows_) {
        if (!visiting || *visiting != policy.row->key) {
            // Closing first drops the previous key; a key that fails to open leaves every row
            // under it Absent.
            registry.CloseKey();
            visiting = &policy.row->key;
            opened = registry.OpenKey(*visiting, false);
        }
        policy.state = opened ? StateOfFlag(registry, *policy.row) : MachineState{};
    }
    registry.CloseKey();
}

const MachineState& MachinePolicies::StateOf(const std::string& control) const {
    // A static default lets a control with no row still get a reference back.
    static const MachineState absent;
    for (const PolicyRow& policy : rows_)
        if (policy.row->control == control)
            return policy.state;
    return absent;
}
