#pragma once
// The administrators' verbs (/apply, /check, /export-reg, /export-pol, /?): the window's
// Read, profile loader and Apply on the component model, with no window made.
#include <optional>
#include <string>
#include <vector>

struct Platform;

// Who runs the verbs: the window program, which starts its window when the command line
// names no verb, or the console program, for which an unknown switch is a usage error.
enum class VerbFront { Window, Console };

// Runs the verb the arguments (without the program's name) name and returns its exit code;
// nothing when they name none and the window is to start.
std::optional<int> RunVerb(const Platform& platform, const std::vector<std::string>& arguments,
                           VerbFront front);
