#pragma once
// The command line of the verbs: a verb first, its operands right after it, then its
// switches. Verbs and switches ignore ASCII letter case; operands are taken as written, so a
// profile's name may begin with "/" too.
#include "verbs/verbs.h"

#include <optional>
#include <string>
#include <vector>

enum class Verb { Apply, Check, ExportReg, ExportPol, Usage };

struct VerbCommand {
    Verb verb = Verb::Usage;
    // The verb as written.
    std::string name;
    std::vector<std::string> operands;
    // /password TEXT, for /apply and /check.
    std::optional<std::string> password;
    // /log FILE, after any verb.
    std::optional<std::string> log;
    // /machine, for /export-pol.
    bool machine = false;
};

struct CommandLine {
    enum class Kind { NoVerb, Command, UsageError };
    Kind kind = Kind::NoVerb;
    VerbCommand command;
    // For a usage error: the switch that is none (empty when the operands are wrong).
    std::string unknownSwitch;
};

// For the window program, a first argument that is no verb names none; for the console
// program, one that begins with "/" or "-" is a usage error.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments, VerbFront front);
