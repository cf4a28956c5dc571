#pragma once
// A command line split into its arguments by Windows' own rules, as CommandLineToArgvW splits
// it: the shell's function is not linked at start (see platform/win32/system_functions.h), and
// a portable splitter is tested natively.
#include <string>
#include <string_view>
#include <vector>

// The arguments after the program's name. The name ends at the closing quote when it begins
// with one, else at the first space or tab; it knows no escapes. After it, spaces and tabs
// outside quotes separate arguments; quotes group and are dropped; backslashes are kept
// except before a quote, where each pair gives one backslash and an odd one makes the quote
// literal; in a run of quotes every third gives a literal quote.
std::vector<std::string> CommandLineArguments(std::string_view commandLine);
