/*
 * Checks CommandLineArguments against each shared case, comparing the split arguments with the
 * ones expected for that command line.
 */
#include "platform/command_line.h"

#include "tests/support/command_line_cases.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineArguments, SplitsAsWindowsDoes) {
    for (const CommandLineCase& c : CommandLineCases())
        EXPECT_EQ(CommandLineArguments(c.line), c.arguments) << c.line;
}

} // namespace
