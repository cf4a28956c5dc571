#pragma once
// The fixed texts that tell what a setting does on the running Windows. Each may hold
// placeholders: {release} the release's name, {value} a machine policy's value, {a} to {d}
// the counts of the summary.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

struct SupportTexts {
    // "No effect on {release}."
    std::string statusNoEffect;
    // "Partly honoured on {release}."
    std::string statusPartly;
    // "Set for every user by a machine policy: {value}."
    std::string machinePolicy;
    // The {value} of machinePolicy for the on-value and the off-value.
    std::string machineOn;
    std::string machineOff;
    // "{release}: {a} settings take effect, {b} partly, {c} have no effect, {d} not known."
    std::string supportSummary;
};

// The key of each text in a language file's Texts section, in the order the file lists them.
struct SupportTextKey {
    std::string_view key;
    std::string SupportTexts::*text;
};
inline constexpr SupportTextKey SupportTextKeys[] = {
    {"StatusNoEffect", &SupportTexts::statusNoEffect},
    {"StatusPartly", &SupportTexts::statusPartly},
    {"MachinePolicy", &SupportTexts::machinePolicy},
    {"MachineOn", &SupportTexts::machineOn},
    {"MachineOff", &SupportTexts::machineOff},
    {"SupportSummary", &SupportTexts::supportSummary},
};

// The built-in texts, Polish like the program's other built-in texts.
SupportTexts BuiltInSupportTexts();

// The text with every "{name}" of the given names replaced by its value; other braces stay.
std::string FillIn(std::string_view text,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> values);
