// The hint panel's lines and the About summary, composed from the texts a language gives.
#include "settings/support_hint.h"
#include "settings/support_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Language texts with named placeholders, {release}, {value} and {a} to {d}, which the code under
// test fills in.
const SupportTexts English{
    .statusNoEffect = "No effect on {release}.",
    .statusPartly = "Partly honoured on {release}.",
    .machinePolicy = "Set for every user by a machine policy: {value}.",
    .machineOn = "on",
    .machineOff = "off",
    .supportSummary =
        "{release}: {a} settings take effect, {b} partly, {c} have no effect, {d} not known.",
};

const std::string Hint = "Hides the Favorites menu of Start.";
const std::string Note = "Start has had no Favorites menu since Windows 8, so there is nothing "
                         "to remove.";
// A default MachineState: no machine value, so no policy line is added.
const MachineState NoMachineValue{};

// The status sentence and the note share one line, joined by a single space; with an empty note
// the status sentence stands alone.
TEST(SupportHint, PutsTheStatusAndTheNoteOnOneLineAfterTheHint) {
    EXPECT_EQ(SupportHintLines(Hint, SupportStatus::NoEffect, Note, NoMachineValue,
                               WindowsRelease::Windows10, English),
              (Lines{Hint, "No effect on Windows 10. " + Note}));
    EXPECT_EQ(SupportHintLines(Hint, SupportStatus::Partly, "Only on Ctrl+Alt+Del.", NoMachineValue,
                               WindowsRelease::Windows11, English),
              (Lines{Hint, "Partly honoured on Windows 11. Only on Ctrl+Alt+Del."}));
    EXPECT_EQ(SupportHintLines(Hint, SupportStatus::NoEffect, "", NoMachineValue,
                               WindowsRelease::Windows81, English),
              (Lines{Hint, "No effect on Windows 8.1."}));
}

// For TakesEffect and NotKnown the note is dropped as well, leaving the hint as the only line.
TEST(SupportHint, AddsNothingForASettingThatTakesEffectOrIsNotKnown) {
    for (SupportStatus status : {SupportStatus::TakesEffect, SupportStatus::NotKnown})
        EXPECT_EQ(SupportHintLines(Hint, status, Note, NoMachineValue, WindowsRelease::Windows10,
                                   English),
                  Lines{Hint});
}

// The machine line always comes last. On and Off use the fixed words, and Other prints the text it
// carries as it is.
TEST(SupportHint, EndsWithTheMachinePolicysValue) {
    const struct {
        MachineState machine;
        std::string line;
    } cases[] = {
        {{MachineState::Kind::On, ""}, "Set for every user by a machine policy: on."},
        {{MachineState::Kind::Off, ""}, "Set for every user by a machine policy: off."},
        {{MachineState::Kind::Other, "0x00000004 (4)"},
         "Set for every user by a machine policy: 0x00000004 (4)."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SupportHintLines(Hint, SupportStatus::Partly, "Note.", c.machine,
                                   WindowsRelease::Windows10, English),
                  (Lines{Hint, "Partly honoured on Windows 10. Note.", c.line}));
}

// An empty hint is left out and TakesEffect adds no status line, so only the machine line remains.
TEST(SupportHint, LeavesOutAnEmptyOwnHint) {
    EXPECT_EQ(SupportHintLines("", SupportStatus::TakesEffect, "", {MachineState::Kind::On, ""},
                               WindowsRelease::Windows10, English),
              Lines{"Set for every user by a machine policy: on."});
}

// The counts go to {a} through {d} in the order takes effect, partly, no effect, not known.
TEST(SupportSummary, FillsInTheReleaseAndTheCounts) {
    EXPECT_EQ(SupportSummary({28, 10, 47, 11}, WindowsRelease::Windows10, English),
              "Windows 10: 28 settings take effect, 10 partly, 47 have no effect, 11 not known.");
}

// Replacement text is not scanned again, so {b} becomes a literal "{a}". Unknown names and an
// unclosed brace stay as written, and an empty value removes its placeholder entirely.
TEST(FillIn, ReplacesOnlyTheNamedPlaceholders) {
    EXPECT_EQ(FillIn("{a}{b} {a} {c} {", {{"a", "1"}, {"b", "{a}"}}), "1{a} 1 {c} {");
    EXPECT_EQ(FillIn("{release}.", {{"release", ""}}), ".");
}

} // namespace
