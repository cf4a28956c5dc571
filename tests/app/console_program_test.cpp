// The console program: with no arguments it starts the window program from its own folder
// and ends at once; a switch that is no verb is a usage error and starts nothing.
#include "app/console_program.h"

#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

namespace {

class ConsoleProgram : public testing::Test {
protected:
    ConsoleProgram() { fake.exeName = "C:\\Program Files\\Sorvanto\\sorvanto.com"; }

    FakePlatform fake;
};

TEST_F(ConsoleProgram, WithoutArgumentsStartsTheWindowProgramBesideIt) {
    EXPECT_EQ(RunConsoleProgram(fake.Services(), {}), 0);
    EXPECT_EQ(fake.processes.started,
              std::vector<std::string>{"\"C:\\Program Files\\Sorvanto\\sorvanto.exe\""});
    EXPECT_TRUE(fake.console.errors.empty());
}

TEST_F(ConsoleProgram, AWindowProgramThatCannotStartIsAnError) {
    fake.processes.failure = "The system cannot find the file specified.";
    EXPECT_EQ(RunConsoleProgram(fake.Services(), {}), 1);
    EXPECT_EQ(fake.console.errors,
              std::vector<std::string>{"C:\\Program Files\\Sorvanto\\sorvanto.exe: The system "
                                       "cannot find the file specified."});
}

TEST_F(ConsoleProgram, AnUnknownSwitchIsAUsageErrorAndStartsNothing) {
    for (const char* unknown : {"/bogus", "-x"}) {
        EXPECT_EQ(RunConsoleProgram(fake.Services(), {unknown, "x.svp"}), 2) << unknown;
        EXPECT_FALSE(fake.console.errors.empty()) << unknown;
    }
    EXPECT_TRUE(fake.processes.started.empty());
}

} // namespace
