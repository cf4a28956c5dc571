// The system's own CommandLineToArgvW splits the command lines of the native tests' table
// into the same arguments, so the table, and the splitter held to it, follow Windows' rules.
#include "tests/support/command_line_cases.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineToArgvW, SplitsAsTheTableSays) {
    for (const CommandLineCase& c : CommandLineCases()) {
        int count = 0;
        wchar_t** argv = CommandLineToArgvW(Wide(c.line).c_str(), &count);
        ASSERT_NE(argv, nullptr) << c.line;
        std::vector<std::string> arguments;
        for (int i = 1; i < count; ++i)
            arguments.push_back(Narrow(argv[i]));
        LocalFree(argv);
        EXPECT_EQ(arguments, c.arguments) << c.line;
    }
}

} // namespace
