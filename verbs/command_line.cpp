/*
 * Parses a verb's arguments. The first argument, lowercased in ASCII, is matched against a fixed
 * table that gives each verb its number of operands. That many following arguments are taken as
 * operands whatever they look like. Each argument after them must be a switch this verb accepts,
 * and /password and /log consume the argument that follows them. The result is NoVerb, a Command,
 * or a UsageError carrying the offending switch when there is one.
 */
#include "verbs/command_line.h"

#include <algorithm>
#include <cstddef>

namespace {

struct VerbSyntax {
    const char* name;
    Verb verb;
    std::size_t operands;
};

constexpr VerbSyntax Verbs[] = {{"/apply", Verb::Apply, 1},
                                {"/check", Verb::Check, 1},
                                {"/export-reg", Verb::ExportReg, 2},
                                {"/export-pol", Verb::ExportPol, 2},
                                {"/?", Verb::Usage, 0}};

// Only A to Z change, so bytes outside ASCII pass through as they are.
std::string AsciiLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

bool LooksLikeSwitch(const std::string& argument) {
    return !argument.empty() && (argument[0] == '/' || argument[0] == '-');
}

CommandLine UsageError(VerbCommand command, std::string unknownSwitch = "") {
    return {CommandLine::Kind::UsageError, std::move(command), std::move(unknownSwitch)};
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments, VerbFront front) {
    if (arguments.empty())
        return {};
    const std::string first = AsciiLower(arguments[0]);
    const auto syntax = std::find_if(std::begin(Verbs), std::end(Verbs),
                                     [&](const VerbSyntax& v) { return first == v.name; });
    // For the window front a first argument that is no verb gives NoVerb. The console front names
    // the argument only when it starts with "/" or "-", and otherwise also gives NoVerb.
    if (syntax == std::end(Verbs)) {
        if (front == VerbFront::Console && LooksLikeSwitch(arguments[0]))
            return UsageError({}, arguments[0]);
        return {};
    }
    // name keeps the verb as typed, not its lowercased form.
    VerbCommand command{syntax->verb, arguments[0], {}, {}, {}, false};
    std::size_t i = 1;
    // Operands are taken positionally, so in "/apply /x" the operand is "/x".
    for (; i < arguments.size() && command.operands.size() < syntax->operands; ++i)
        command.operands.push_back(arguments[i]);
    if (command.operands.size() < syntax->operands)
        return UsageError(std::move(command));
    const bool takesPassword = command.verb == Verb::Apply || command.verb == Verb::Check;
    for (; i < arguments.size(); ++i) {
        const std::string option = AsciiLower(arguments[i]);
        // A switch that is not allowed for the verb falls through as unknown. For example, "/check
        // p /machine" is a usage error naming "/machine".
        const bool isPassword = option == "/password" && takesPassword;
        const bool isLog = option == "/log";
        const bool isMachine = option == "/machine" && command.verb == Verb::ExportPol;
        // A stray argument that does not look like a switch gives an empty unknownSwitch.
        if (!isPassword && !isLog && !isMachine)
            return UsageError(std::move(command),
                              LooksLikeSwitch(arguments[i]) ? arguments[i] : "");
        const bool given = isPassword ? command.password.has_value()
                           : isLog    ? command.log.has_value()
                                      : command.machine;
        // A switch given twice, or a value missing after its switch.
        if (given || (!isMachine && i + 1 == arguments.size()))
            return UsageError(std::move(command));
        // ++i consumes the value, so a value starting with "/" is taken as a value, not as a
        // switch.
        if (isPassword)
            command.password = arguments[++i];
        else if (isLog)
            command.log = arguments[++i];
        else
            command.machine = true;
    }
    return {CommandLine::Kind::Command, std::move(command), ""};
}
