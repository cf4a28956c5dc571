/*
 * Runs /apply and /check. Each first refuses a missing or wrong password with exit_code::Password,
 * takes the window's values, loads the profile over them, and finds where the result differs from
 * the registry. /check only prints those differences and returns Differs when any exist. /apply
 * runs the window's Apply handler and then prints each changed setting and a count. If that
 * handler throws, it lists only the settings that no longer differ and the error, and returns
 * Error.
 */
#include "verbs/apply_and_check.h"

#include "mainwindow/form1.h"
#include "mainwindow/verb_texts.h"
#include "settings/settings.h"
#include "settings/support_texts.h"
#include "verbs/command_line.h"
#include "verbs/exit_codes.h"
#include "verbs/setting_differences.h"
#include "verbs/verb_profile.h"
#include "verbs/verb_session.h"

#include <optional>

namespace {

// The differences the profile makes, or the exit code of a verb that may not go on.
std::optional<Differences> ProfileDifferences(VerbSession& session, const VerbCommand& command,
                                              int& refusedCode) {
    // A refusal message means stop. refusedCode is written only on this path, and the empty
    // optional tells the caller to return it.
    if (std::optional<std::string> refusal = session.PasswordRefusal(command.password)) {
        session.Services().console.Error(*refusal);
        refusedCode = exit_code::Password;
        return std::nullopt;
    }
    // Taken before the profile loads, so FindDifferences can tell which settings the profile
    // moved.
    ProfileValues before = TakeProfileValues(session.Form());
    LoadVerbProfile(session, command.operands.at(0));
    return FindDifferences(session.Form(), before, session.Services().registry);
}

void PrintUnapplied(VerbSession& session, const Differences& differences) {
    if (!differences.unapplied.empty())
        session.Services().console.Error(UnappliedMessage(session.Texts(), differences.unapplied));
}

// Fills the "count" placeholder of the named text, e.g. 3 settings gives that text with "3".
std::string Counted(VerbSession& session, const char* key, std::size_t count) {
    return FillIn(session.Text(key), {{"count", std::to_string(count)}});
}

} // namespace

int RunApply(VerbSession& session, const VerbCommand& command) {
    int refusedCode = exit_code::Done;
    std::optional<Differences> differences = ProfileDifferences(session, command, refusedCode);
    if (!differences)
        return refusedCode;
    Console& console = session.Services().console;
    // Nothing to write, so Apply never runs, and only the settings the profile could not apply are
    // reported.
    if (differences->settings.empty()) {
        PrintUnapplied(session, *differences);
        console.Out(session.Text(verb_text::NothingToChange));
        return exit_code::Done;
    }
    try {
        // Apply names the settings it could not write in its box, which prints.
        session.Form().SettingsPart().ZastosujButtonClick(nullptr);
    } catch (const std::exception& error) {
        // A refused write leaves the window as the profile made it, so what still differs
        // was not written.
        std::vector<std::string> applied;
        // Example: of three differences, if only the first was written before the refusal, only
        // its line no longer differs, so only it is listed as applied.
        for (const SettingDifference& difference : differences->settings)
            if (!StillDiffers(session.Form(), difference, session.Services().registry))
                applied.push_back(difference.line);
        if (!applied.empty()) {
            console.Out(session.Text(verb_text::AppliedBeforeError));
            for (const std::string& line : applied)
                console.Out(line);
        }
        console.Error(error.what());
        return exit_code::Error;
    }
    for (const SettingDifference& difference : differences->settings)
        console.Out(difference.line);
    console.Out(Counted(session, verb_text::ChangedCount, differences->settings.size()));
    return exit_code::Done;
}

int RunCheck(VerbSession& session, const VerbCommand& command) {
    int refusedCode = exit_code::Done;
    std::optional<Differences> differences = ProfileDifferences(session, command, refusedCode);
    if (!differences)
        return refusedCode;
    Console& console = session.Services().console;
    // Printed whether or not anything differs, since /check never reaches the Apply box that would
    // report them.
    PrintUnapplied(session, *differences);
    if (differences->settings.empty()) {
        console.Out(session.Text(verb_text::Matches));
        return exit_code::Done;
    }
    for (const SettingDifference& difference : differences->settings)
        console.Out(difference.line);
    console.Out(Counted(session, verb_text::DifferCount, differences->settings.size()));
    return exit_code::Differs;
}
