#include "platform/command_line.h"

#include <cstddef>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Where the arguments begin: past the program's name and the blanks after it.
std::size_t ArgumentsStart(std::string_view line) {
    std::size_t at = 0;
    if (!line.empty() && line[0] == '"') {
        std::size_t closing = line.find('"', 1);
        at = closing == std::string_view::npos ? line.size() : closing + 1;
    } else {
        while (at < line.size() && !IsBlank(line[at]))
            ++at;
    }
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    return at;
}

} // namespace

std::vector<std::string> CommandLineArguments(std::string_view line) {
    std::vector<std::string> arguments;
    std::string argument;
    bool inArgument = false;
    bool quoted = false;
    std::size_t at = ArgumentsStart(line);
    while (at < line.size()) {
        char c = line[at];
        if (IsBlank(c) && !quoted) {
            if (inArgument)
                arguments.push_back(argument);
            argument.clear();
            inArgument = false;
            ++at;
            continue;
        }
        inArgument = true;
        if (c == '\\') {
            std::size_t backslashes = 0;
            while (at < line.size() && line[at] == '\\')
                ++backslashes, ++at;
            if (at == line.size() || line[at] != '"') {
                argument.append(backslashes, '\\');
                continue;
            }
            argument.append(backslashes / 2, '\\');
            if (backslashes % 2 == 1) {
                argument += '"';
                ++at;
            }
            // The quotes that follow, if any, are a run of their own.
            if (at == line.size() || line[at] != '"')
                continue;
        } else if (c != '"') {
            argument += c;
            ++at;
            continue;
        }
        // A run of quotes: counted from the quote state, every third is a literal quote, and
        // what remains of the count says whether the text after it is quoted.
        std::size_t count = quoted ? 1 : 0;
        while (at < line.size() && line[at] == '"')
            ++count, ++at;
        argument.append(count / 3, '"');
        quoted = count % 3 == 1;
    }
    if (inArgument)
        arguments.push_back(argument);
    return arguments;
}
