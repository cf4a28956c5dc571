// How a verb runs: the window path when none is named, usage, the language, the log, and
// errors that end a verb.
#include "tests/verbs/verbs_fixture.h"

#include "platform/exceptions.h"

namespace {

class VerbRunTest : public VerbsTest {};

// With no arguments, both fronts return nullopt, so the caller goes on to the window. From the
// window an unknown switch does the same without an error, while the console reports it with usage
// and exits 2.
TEST_F(VerbRunTest, NoVerbStartsTheWindowAndAnUnknownSwitchIsAConsoleUsageError) {
    EXPECT_EQ(Run({}, VerbFront::Window), std::nullopt);
    EXPECT_EQ(Run({}, VerbFront::Console), std::nullopt);
    EXPECT_EQ(Run({"/Bogus"}, VerbFront::Window), std::nullopt);
    EXPECT_TRUE(Errors().empty());

    EXPECT_EQ(Run({"/Bogus"}, VerbFront::Console), 2);
    ASSERT_GE(Errors().size(), 2u);
    EXPECT_EQ(Errors()[0], "Unknown switch: /Bogus");
    EXPECT_EQ(Errors()[1], "Usage:");
    EXPECT_TRUE(Out().empty());

    // A known verb given wrong arguments is a usage error with exit 2, even from the window front.
    EXPECT_EQ(Run({"/check"}, VerbFront::Window), 2);
    EXPECT_EQ(Errors().at(0), "Wrong arguments for /check.");
}

TEST_F(VerbRunTest, UsageGoesToStandardOutputInTheRecordedLanguage) {
    EXPECT_EQ(Run({"/?"}), 0);
    // Usage is six lines on standard output. Once Polski.svl is shipped and srvt.ini beside the
    // program records it, the same lines come in Polish.
    ASSERT_EQ(Out().size(), 6u);
    EXPECT_EQ(Out()[0], "Usage:");
    EXPECT_TRUE(Out()[1].starts_with("sorvanto /apply <profile.svp>"));

    ShipLanguage("Polski.svl");
    platform.files.AddFile(ProgramFolder + "srvt.ini", "Language=Polski\r\n");
    EXPECT_EQ(Run({"/?"}), 0);
    EXPECT_EQ(Out().at(0), "Użycie:");
}

// A verb applies the recorded language, or English, and never records one.
TEST_F(VerbRunTest, VerbsWriteNoIndexFile) {
    WriteProfile({"BoxNoRun=1"});
    // Each verb, /? and an export among them, must leave srvt.ini absent both beside the program
    // and under application data.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"/check", ProfileName},
          {"/apply", ProfileName},
          {"/?"},
          {"/export-reg", ProfileName, "C:\\out.reg"}}) {
        SCOPED_TRACE(arguments[0]);
        Run(arguments);
        EXPECT_FALSE(platform.files.FileExists(ProgramFolder + "srvt.ini"));
        EXPECT_FALSE(
            platform.files.FileExists(platform.folders.applicationData + "Sorvanto\\srvt.ini"));
    }
    // An existing index, with a key the verbs do not use, stays byte for byte as it was after a
    // verb runs while another language is also shipped.
    const std::string recorded = "Language=English\r\nOther=1\r\n";
    platform.files.AddFile(ProgramFolder + "srvt.ini", recorded);
    ShipLanguage("Polski.svl");
    Run({"/check", ProfileName});
    EXPECT_EQ(platform.files.Content(ProgramFolder + "srvt.ini"), recorded);
}

TEST_F(VerbRunTest, LogHoldsTheSameLinesOutAndErrors) {
    WriteProfile({"NoSuchBox=1", "BoxNoRun=1"});
    // A differing setting makes /check exit 3. The log holds the standard error and standard
    // output lines in the order printed, each ended by CR LF, and /LOG and /log both work.
    EXPECT_EQ(Run({"/check", ProfileName, "/LOG", "C:\\check.log"}), 3);
    std::string expected;
    for (const std::string& line :
         {std::string("Warning: NoSuchBox names no setting; its line is skipped."),
          std::string("Start Menu / Hide the 'Run' command: 0 -> 1"),
          std::string("Settings that differ from the profile: 1.")})
        expected += line + "\r\n";
    EXPECT_EQ(platform.files.Content("C:\\check.log"), expected);

    platform.files.FailWritesTo("C:\\check.log");
    // A log that cannot be written ends the verb with exit 1.
    EXPECT_EQ(Run({"/check", ProfileName, "/log", "C:\\check.log"}), 1);
    EXPECT_EQ(Errors().back(), "Cannot create file C:\\check.log");
}

// A store that fails as a broken registry would, from inside the verb.
class ThrowingStore : public MemoryRegistryStore {
public:
    // Every key open throws, so the first registry access /check makes ends it.
    std::unique_ptr<RegistryKey> OpenKeyIn(RootKey, RegistryView, const std::string& path,
                                           bool) override {
        throw ERegistryException("Broken registry at " + path);
    }
};

TEST_F(VerbRunTest, AnExceptionInsideAVerbExitsOneWithItsText) {
    ThrowingStore store;
    platform.Replace(store);
    WriteProfile({"BoxNoRun=1"});
    EXPECT_EQ(Run({"/check", ProfileName}), 1);
    // The window reports what it catches itself; what escapes ends the verb.
    ASSERT_FALSE(Errors().empty());
    EXPECT_TRUE(Errors().back().starts_with("Broken registry at ")) << Errors().back();
    // The verb's failure reaches only standard error and raises no message box.
    EXPECT_TRUE(platform.messageBoxes.shown.empty());
}

} // namespace
