// The verbs' command line: which arguments name a verb, and what a usage error is.
#include "verbs/command_line.h"

#include <gtest/gtest.h>

namespace {

using Kind = CommandLine::Kind;

// unknownSwitch defaults to empty. It stays empty for usage errors with no unrecognised switch,
// such as a missing or extra operand, /log without a value, or /log given twice.
struct LineCase {
    std::vector<std::string> arguments;
    VerbFront front;
    Kind kind;
    std::string unknownSwitch = "";
};

class CommandLineKindTest : public ::testing::TestWithParam<LineCase> {};

// Parses with the case's front and compares both the kind and which switch, if any, was
// unrecognised.
TEST_P(CommandLineKindTest, Kind) {
    const LineCase& c = GetParam();
    CommandLine line = ParseCommandLine(c.arguments, c.front);
    EXPECT_EQ(line.kind, c.kind);
    EXPECT_EQ(line.unknownSwitch, c.unknownSwitch);
}

// The console rejects a non-verb that starts with "/" or "-", yet takes a plain word as no verb.
// The window ignores non-verbs, but a verb with a bad switch is still a usage error there.
// /export-reg needs two operands and does not accept /password.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineKindTest,
    ::testing::Values(
        LineCase{{}, VerbFront::Window, Kind::NoVerb},
        LineCase{{}, VerbFront::Console, Kind::NoVerb},
        // The window ignores arguments that name no verb, as it always has.
        LineCase{{"/bogus"}, VerbFront::Window, Kind::NoVerb},
        LineCase{{"-apply", "p.svp"}, VerbFront::Window, Kind::NoVerb},
        LineCase{{"/bogus"}, VerbFront::Console, Kind::UsageError, "/bogus"},
        LineCase{{"-x"}, VerbFront::Console, Kind::UsageError, "-x"},
        LineCase{{"notes.txt"}, VerbFront::Console, Kind::NoVerb},
        LineCase{{"/CHECK", "p.svp"}, VerbFront::Window, Kind::Command},
        LineCase{{"/?"}, VerbFront::Console, Kind::Command},
        // Operands come first and are taken as written, a Unix path too.
        LineCase{{"/apply", "/home/ola/p.svp"}, VerbFront::Console, Kind::Command},
        LineCase{{"/apply"}, VerbFront::Console, Kind::UsageError},
        LineCase{{"/check", "p.svp", "q.svp"}, VerbFront::Console, Kind::UsageError},
        LineCase{{"/export-reg", "p.svp"}, VerbFront::Console, Kind::UsageError},
        LineCase{{"/apply", "p.svp", "/machine"}, VerbFront::Console, Kind::UsageError, "/machine"},
        LineCase{{"/export-reg", "p.svp", "f.reg", "/password", "x"},
                 VerbFront::Console,
                 Kind::UsageError,
                 "/password"},
        LineCase{{"/apply", "p.svp", "/log"}, VerbFront::Console, Kind::UsageError},
        LineCase{
            {"/apply", "p.svp", "/log", "a", "/LOG", "b"}, VerbFront::Console, Kind::UsageError},
        LineCase{
            {"/apply", "p.svp", "/verbose"}, VerbFront::Window, Kind::UsageError, "/verbose"}));

// Verbs and switches match in any letter case, while operands, the log path and the password keep
// theirs, spaces and non-ASCII letters included. With no /log, log stays empty.
TEST(CommandLineTest, VerbsAndSwitchesIgnoreLetterCaseAndOperandsKeepIt) {
    CommandLine line =
        ParseCommandLine({"/Export-POL", "C:\\P.svp", "D:\\Gpo", "/MACHINE", "/Log", "C:\\Out.LOG"},
                         VerbFront::Console);
    ASSERT_EQ(line.kind, Kind::Command);
    EXPECT_EQ(line.command.verb, Verb::ExportPol);
    EXPECT_EQ(line.command.operands, (std::vector<std::string>{"C:\\P.svp", "D:\\Gpo"}));
    EXPECT_TRUE(line.command.machine);
    EXPECT_EQ(line.command.log, "C:\\Out.LOG");

    line = ParseCommandLine({"/apply", "p.svp", "/PassWord", "Tajne Hasło"}, VerbFront::Console);
    ASSERT_EQ(line.kind, Kind::Command);
    EXPECT_EQ(line.command.verb, Verb::Apply);
    EXPECT_EQ(line.command.password, "Tajne Hasło");
    EXPECT_FALSE(line.command.log);
}

} // namespace
