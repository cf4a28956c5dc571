// "O&dinstaluj": the selected entry's command line, started exactly as the registry holds
// it, and the boxes when there is none or the system cannot start it.
#include "tests/programs/programs_fixture.h"

namespace {

const std::string Warning = "Uwaga!";
const std::string NoUninstallPath = "W rejestrze nie istnieje ścieżka deinstalacyjna!";

using UninstallTest = ProgramsTest;

// Parameterised over raw command lines. Each is stored as a plain string and must reach the
// process starter exactly as given.
class CommandLineTest : public ProgramsTest, public testing::WithParamInterface<std::string> {};

TEST_P(CommandLineTest, TheCommandLineIsStartedAsStored) {
    PutProgram(Machine64, "entry", "Program", GetParam());
    OpenWindow();
    Select(0);
    Uninstall();
    // Started() records the text handed to the starter, so quotes, doubled and trailing spaces,
    // and unexpanded %variables% must all come through.
    EXPECT_EQ(Started(), std::vector<std::string>{GetParam()});
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Items(), std::vector<std::string>{"Program"});
}

// The lines cover quoting, environment references left unexpanded, a trailing space, and letters a
// single-byte code page lacks.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    testing::Values("\"C:\\Program Files\\Some Tool\\unins000.exe\" /SILENT",
                    "%SystemRoot%\\system32\\msiexec.exe  /x {12345678-ABCD}",
                    "C:\\Programs\\remove.exe \"%ProgramFiles%\" ",
                    // Letters outside Windows-1250 reach the program unchanged.
                    "C:\\Программы\\удалить.exe «ω»"));

// Four rows, none runnable: no UninstallString, an empty one, an expand string and a DWORD. Each
// press must show the same warning box and start nothing.
TEST_F(UninstallTest, WithoutANonEmptyPlainStringCommandTheMissingPathIsReported) {
    PutEntry(Machine64, "missing", Sz("Missing"));
    PutEntry(Machine64, "empty", Sz("Empty"), Sz(""));
    PutEntry(Machine64, "expand", Sz("Expand"),
             ExactValue::Text(RegistryTypeCode::ExpandString, "%TEMP%\\u.exe"));
    PutEntry(Machine64, "dword", Sz("Number"),
             Typed(RegistryTypeCode::DWord, std::string("\1\0\0\0", 4)));
    OpenWindow();
    // The rows are sorted by display name, but the order does not matter here because all four
    // expect the same box.
    for (int i = 0; i < 4; ++i) {
        Select(i);
        Uninstall();
    }
    EXPECT_TRUE(Started().empty());
    EXPECT_EQ(Boxes(), std::vector<std::string>(4, BoxLine(Warning, NoUninstallPath, 0x30)));
}

TEST_F(UninstallTest, ACommandTheSystemCannotStartShowsTheSystemsText) {
    PutProgram(Machine64, "entry", "Program", "C:\\gone\\unins000.exe");
    // With failure set, the fake starter still records the attempt but reports this text, which
    // the box shows with its own flags.
    platform.processes.failure = "The system cannot find the file specified.";
    OpenWindow();
    Select(0);

    Uninstall();

    EXPECT_EQ(Started(), std::vector<std::string>{"C:\\gone\\unins000.exe"});
    EXPECT_EQ(Boxes(), std::vector<std::string>{
                           BoxLine(Warning, "The system cannot find the file specified.", 0x10)});
}

TEST_F(UninstallTest, AnEntryDeletedSinceTheListWasBuiltIsReportedAndStaysListed) {
    PutProgram(Machine32, "entry", "Program", "u.exe");
    OpenWindow();
    Select(0);
    // The key is gone after the list was built, so no command can be read. Unlike Remove,
    // Uninstall does not rebuild, so the row and its selection stay.
    DeleteEntry(Machine32, "entry");

    Uninstall();

    EXPECT_EQ(Boxes(), std::vector<std::string>{BoxLine(Warning, NoUninstallPath, 0x30)});
    EXPECT_TRUE(Started().empty());
    // Uninstalling never rebuilds the list.
    EXPECT_EQ(Items(), std::vector<std::string>{"Program"});
    EXPECT_EQ(List().ItemIndex(), 0);
}

TEST_F(UninstallTest, TheBoxTakesItsTextsWhenItIsShown) {
    PutProgram(Machine64, "entry", "Program", "u.exe");
    OpenWindow();
    Select(0);
    DeleteEntry(Machine64, "entry");
    // The texts are changed after the window opened, so the box must read them at the moment it is
    // shown.
    texts.Set(MsgNoUninstallPath, "No path");
    texts.Set(MsgWarning, "Warning");

    Uninstall();

    EXPECT_EQ(Boxes(), std::vector<std::string>{BoxLine("Warning", "No path", 0x30)});
}

// No Select: both buttons must return without a box, a started process or any registry change.
TEST_F(UninstallTest, WithNothingSelectedNeitherButtonDoesAnything) {
    PutProgram(Machine64, "entry", "Program", "u.exe");
    OpenWindow();
    RegistrySnapshot before = platform.registry.Snapshot();

    Uninstall();
    Remove({mb::IdYes});

    EXPECT_TRUE(Started().empty());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(platform.registry.Snapshot(), before);
}

} // namespace
