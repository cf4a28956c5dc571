/*
 * Entry point for the command-line verbs. It parses the arguments, runs the chosen verb in its own
 * session inside a catch-all, then writes the kept output to the /log file when one is named.
 * Apply and Check read the user's registry. Exports, usage and usage errors use an empty one,
 * since they need only the window's texts. All output in a run goes through one KeptConsole, so
 * the log holds the same lines in the same order.
 */
#include "verbs/verbs.h"

#include "mainwindow/verb_texts.h"
#include "platform/services.h"
#include "settings/support_texts.h"
#include "verbs/apply_and_check.h"
#include "verbs/command_line.h"
#include "verbs/exit_codes.h"
#include "verbs/export_verbs.h"
#include "verbs/verb_console.h"
#include "verbs/verb_session.h"

namespace {

// Usage is printed in this order.
constexpr const char* UsageLines[] = {verb_text::Usage,          verb_text::UsageApply,
                                      verb_text::UsageCheck,     verb_text::UsageExportReg,
                                      verb_text::UsageExportPol, verb_text::UsageExitCodes};

// The member pointer sends the same lines to Out for /? or to Error after a usage error.
void PrintUsage(const VerbSession& session, void (Console::*print)(const std::string&)) {
    for (const char* key : UsageLines)
        (session.Services().console.*print)(session.Text(key));
}

int RunUsageError(const Platform& platform, const CommandLine& line) {
    VerbSession session(platform, SessionRegistry::None);
    Console& console = platform.console;
    // An unknown switch is reported rather than wrong arguments when both could apply.
    if (!line.unknownSwitch.empty())
        console.Error(
            FillIn(session.Text(verb_text::UnknownSwitch), {{"switch", line.unknownSwitch}}));
    else
        console.Error(
            FillIn(session.Text(verb_text::WrongArguments), {{"verb", line.command.name}}));
    PrintUsage(session, &Console::Error);
    return exit_code::Usage;
}

int RunCommand(const Platform& platform, const VerbCommand& command) {
    switch (command.verb) {
    case Verb::Apply: {
        VerbSession session(platform, SessionRegistry::User);
        return RunApply(session, command);
    }
    case Verb::Check: {
        VerbSession session(platform, SessionRegistry::User);
        return RunCheck(session, command);
    }
    case Verb::ExportReg: {
        VerbSession session(platform, SessionRegistry::None);
        return RunExportReg(session, command);
    }
    case Verb::ExportPol: {
        VerbSession session(platform, SessionRegistry::None);
        return RunExportPol(session, command);
    }
    case Verb::Usage:
        break;
    }
    // The Usage verb falls out of the switch and prints to standard output with a success code.
    VerbSession session(platform, SessionRegistry::None);
    PrintUsage(session, &Console::Out);
    return exit_code::Done;
}

// Every error a verb lets out ends it with its text and exit code 1, never with a box.
int RunGuarded(const Platform& platform, const CommandLine& line) {
    // Errors raised while a session is being built are caught too, so no box is ever shown.
    try {
        if (line.kind == CommandLine::Kind::UsageError)
            return RunUsageError(platform, line);
        return RunCommand(platform, line.command);
    } catch (const std::exception& error) {
        platform.console.Error(error.what());
        return exit_code::Error;
    }
}

} // namespace

std::optional<int> RunVerb(const Platform& platform, const std::vector<std::string>& arguments,
                           VerbFront front) {
    CommandLine line = ParseCommandLine(arguments, front);
    // No log is written when no verb is named; the window starts instead.
    if (line.kind == CommandLine::Kind::NoVerb)
        return std::nullopt;
    KeptConsole kept(platform.console);
    int exitCode =
        RunGuarded(VerbServices(platform, platform.registry, platform.messageBoxes, kept), line);
    const std::optional<std::string>& log = line.command.log;
    // The log is written even when the verb failed; failing to write it turns any exit code into
    // the error code. That message goes straight to the console, not into the log.
    if (log && !platform.files.ReplaceContent(*log, LogFileContent(kept.Lines()))) {
        platform.console.Error("Cannot create file " + *log);
        exitCode = exit_code::Error;
    }
    return exitCode;
}
