// /export-reg and /export-pol as commands: the profile read as the other verbs read it, the
// file written where the command says, the settings left out listed.
#include "tests/support/registry_pol_reader.h"
#include "tests/support/utf16le_bytes.h"
#include "tests/verbs/verbs_fixture.h"

#include <algorithm>

namespace {

// The profile mixes a setting the export writes, PasswordBox, a name that matches no setting, and
// a [System] owner line. The tests below expect the ignore and skip messages these produce.
class ExportVerbsTest : public VerbsTest {
protected:
    ExportVerbsTest() {
        WriteProfile({"[MenuStart]", "BoxNoRun=1", "PasswordBox=1", "NoSuchBox=1", "[System]",
                      "RegisteredOwnerEdit=Ola"});
    }
    // Matches the text anywhere in any line of standard output, not only at a line's start.
    bool OutHas(const std::string& text) const {
        return std::any_of(Out().begin(), Out().end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
};

TEST_F(ExportVerbsTest, ExportRegWritesTheFileAndListsWhatItSkipped) {
    // Taken before the export so that the last check shows the verb wrote only a file and left the
    // registry as it was.
    RegistrySnapshot before = platform.registry.Snapshot();
    EXPECT_EQ(Run({"/Export-Reg", ProfileName, "C:\\out\\biuro.reg"}), 0);
    std::optional<std::string> written = platform.files.Content("C:\\out\\biuro.reg");
    ASSERT_TRUE(written);
    // The .reg file is UTF-16 LE with its FF FE mark. The search drops the first two bytes of the
    // encoded line, so that line is matched inside the file.
    EXPECT_TRUE(written->starts_with("\xFF\xFE"));
    EXPECT_NE(written->find(Utf16LeFileBytes(u"\"NoRun\"=dword:00000001").substr(2)),
              std::string::npos);
    EXPECT_EQ(Out().back(), "Written: C:\\out\\biuro.reg");
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Ignored: PasswordBox (a profile never sets the password).",
                            "Warning: NoSuchBox names no setting; its line is skipped."}));
    EXPECT_EQ(platform.registry.Snapshot(), before);
}

TEST_F(ExportVerbsTest, ExportPolWritesUnderUserOrMachine) {
    // Without /machine the file goes to the User subfolder of the target, and with it to Machine.
    for (bool machine : {false, true}) {
        std::vector<std::string> arguments{"/export-pol", ProfileName, "D:\\GPO"};
        if (machine)
            arguments.push_back("/machine");
        EXPECT_EQ(Run(arguments), 0);
        const std::string file =
            std::string("D:\\GPO\\") + (machine ? "Machine" : "User") + "\\Registry.pol";
        std::optional<std::string> written = platform.files.Content(file);
        ASSERT_TRUE(written) << file;
        std::vector<PolFileRecord> records = ReadRegistryPol(*written);
        EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const PolFileRecord& r) {
            return r.name == "NoRun" && r.key == paths::PoliciesExplorer;
        }));
        // The owner setting has no Policies key, so it cannot go into a .pol file and is listed on
        // standard output as left out.
        EXPECT_TRUE(OutHas("Registered owner")) << "not under a Policies key, so listed";
        EXPECT_EQ(Out().back(), "Written: " + file);
    }
}

TEST_F(ExportVerbsTest, FailuresExitOneWithTheirText) {
    // Creating the User subfolder is refused, so /export-pol fails before it writes anything.
    platform.files.RefuseCreatingUnder("D:\\GPO");
    EXPECT_EQ(Run({"/export-pol", ProfileName, "D:\\GPO"}), 1);
    EXPECT_EQ(Errors().back(), "Cannot create folder D:\\GPO\\User");

    platform.files.FailWritesTo("C:\\out.reg");
    EXPECT_EQ(Run({"/export-reg", ProfileName, "C:\\out.reg"}), 1);
    EXPECT_EQ(Errors().back(), "Cannot create file C:\\out.reg");

    // A profile that cannot be opened ends the verb before any output file is created.
    EXPECT_EQ(Run({"/export-reg", "C:\\none.svp", "C:\\x.reg"}), 1);
    EXPECT_EQ(Errors().back(), "Cannot open file C:\\none.svp");
    EXPECT_FALSE(platform.files.FileExists("C:\\x.reg"));
}

} // namespace
