/*
 * Runs the verb the arguments name and returns its exit code. Without arguments, or when RunVerb
 * takes none of them, it starts sorvanto.exe from this program's own folder instead.
 */
#include "app/console_program.h"

#include "platform/file_names.h"
#include "platform/services.h"
#include "verbs/exit_codes.h"
#include "verbs/verbs.h"

#include <optional>

int RunConsoleProgram(const Platform& platform, const std::vector<std::string>& arguments) {
    if (!arguments.empty())
        if (std::optional<int> exitCode = RunVerb(platform, arguments, VerbFront::Console))
            return *exitCode;
    std::string windowProgram = ExtractFilePath(platform.exeName) + "sorvanto.exe";
    // The path is quoted so that a folder name with spaces stays one program name.
    if (std::optional<std::string> failure =
            platform.processes.Start("\"" + windowProgram + "\"")) {
        platform.console.Error(windowProgram + ": " + *failure);
        return exit_code::Error;
    }
    return exit_code::Done;
}
