#pragma once
// The machine's side of the user's policies. Windows' shell reads a restriction under
// HKEY_LOCAL_MACHINE first and, where the value is there, applies it to every user; so
// Read also reads, for each setting kept under a Policies key of HKEY_CURRENT_USER, the
// value at the same path under HKEY_LOCAL_MACHINE. The controls keep showing the user's
// values, which are what Apply writes; the machine's are only told.
#include "platform/step_table.h"

#include <string>
#include <vector>

struct SettingRow;

// What the machine's value says, read by the rules of the setting's row.
struct MachineState {
    enum class Kind {
        // No value: the user's setting decides.
        Absent,
        // The row's on-value.
        On,
        // The row's off-value.
        Off,
        // Another value, shown as it is (a drive mask, a text where a number belongs).
        Other,
    };
    Kind kind = Kind::Absent;
    // The value as text, for Other: a number as "0x00000004 (4)", bytes as "01 00",
    // text as it stands.
    std::string value;

    friend bool operator==(const MachineState&, const MachineState&) = default;
};

class MachinePolicies {
public:
    // The catalogue's rows that have a machine policy, grouped by key.
    MachinePolicies();
    static const StepTable<MachinePolicies>& Steps();

    // The Read step, on the accessor at HKEY_LOCAL_MACHINE with no key open, on entry and on
    // exit. Opens each key once; a missing key or value is no error, and it raises none.
    void ReadMachinePolicies(TRegistry& registry);
    // Absent for a control without a machine policy, and before the first Read.
    const MachineState& StateOf(const std::string& control) const;

private:
    struct PolicyRow {
        const SettingRow* row;
        MachineState state;
    };
    std::vector<PolicyRow> rows_;
};
