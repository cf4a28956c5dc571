// /apply and /check over the memory registry: what they print, change and return.
#include "tests/verbs/verbs_fixture.h"

#include "app/password/stored_password.h"
#include "tests/support/utf16le_bytes.h"

#include <functional>

namespace {

// Expected output lines take the form "section / label: old -> new".
const std::string NoRunLine = "Start Menu / Hide the 'Run' command: 0 -> 1";
const std::string OwnerLine = "System / Registered owner: Jan -> Ola";

// The registry starts with the owner and NoDesktop=1, and the profile sets NoRun, NoDesktop and
// the owner. Only two of these differ: NoDesktop already matches.
class ApplyCheckTest : public VerbsTest {
protected:
    ApplyCheckTest() {
        Put(HKLM, paths::CurrentVersion, "RegisteredOwner", Sz("Jan"));
        Put(HKCU, paths::PoliciesExplorer, "NoDesktop", Dword(1));
        // The desktop stays as the registry has it; Run and the owner differ.
        WriteProfile({"[MenuStart]", "BoxNoRun=1", "[Pulpit]", "NoDesktopBox=1", "[System]",
                      "RegisteredOwnerEdit=Ola"});
    }
    void Put(RootKey root, const std::string& path, const std::string& name,
             const RegistryValue& value) {
        platform.registry.Put(root, path, name, value);
    }
};

// The printed lines list the changes and then their count.
TEST_F(ApplyCheckTest, ApplyChangesExactlyWhatDiffersUnderAJournal) {
    RegistrySnapshot before = platform.registry.Snapshot();
    EXPECT_EQ(Run({"/apply", ProfileName}), 0);
    EXPECT_EQ(Out(), (std::vector<std::string>{NoRunLine, OwnerLine, "Settings changed: 2."}));
    EXPECT_TRUE(Errors().empty());
    std::vector<std::string> changes = Changes(before, platform.registry.Snapshot());
    // Change lines starting with "+" are dropped, so what remains must be exactly the two values
    // Apply wrote.
    std::erase_if(changes, [](const std::string& line) { return line.starts_with("+"); });
    EXPECT_EQ(changes, (std::vector<std::string>{
                           ValueLine(HKCU, paths::PoliciesExplorer, "NoRun", Dword(1)),
                           ValueLine(HKLM, paths::CurrentVersion, "RegisteredOwner", Sz("Ola"))}));
    ASSERT_EQ(Journals().size(), 1u);
    // The line is encoded as the journal file encodes it. Its first two bytes, the file's leading
    // mark, are cut so that it can be found inside the journal.
    const std::string ownerAsItWas = Utf16LeFileBytes(u"\"RegisteredOwner\"=\"Jan\"").substr(2);
    EXPECT_NE(platform.files.Content(Journals()[0])->find(ownerAsItWas), std::string::npos)
        << "the journal holds the owner as it was";
}

// /check returns 3 when something differs and 0 when nothing does, and it writes neither registry
// values nor a journal.
TEST_F(ApplyCheckTest, CheckDiffersBeforeApplyAndMatchesAfterItWritingNothing) {
    RegistrySnapshot before = platform.registry.Snapshot();
    EXPECT_EQ(Run({"/check", ProfileName}), 3);
    EXPECT_EQ(Out(), (std::vector<std::string>{NoRunLine, OwnerLine,
                                               "Settings that differ from the profile: 2."}));
    EXPECT_EQ(platform.registry.Snapshot(), before);
    EXPECT_TRUE(Journals().empty());

    ASSERT_EQ(Run({"/apply", ProfileName}), 0);
    EXPECT_EQ(Run({"/check", ProfileName}), 0);
    EXPECT_EQ(Out(), (std::vector<std::string>{"The machine matches the profile."}));
    // A second /apply finds nothing to change, so the journal count stays at the one written by
    // the first.
    EXPECT_EQ(Run({"/apply", ProfileName}), 0);
    EXPECT_EQ(Out(), (std::vector<std::string>{"Nothing to change."}));
    EXPECT_EQ(Journals().size(), 1u) << "nothing to change writes no journal";

    // Changed behind the program's back.
    Put(HKLM, paths::CurrentVersion, "RegisteredOwner", Sz("Jan"));
    EXPECT_EQ(Run({"/check", ProfileName}), 3);
    EXPECT_EQ(Out().at(0), OwnerLine);
}

// Later lines override earlier ones for the same name. The final values, BoxNoRun=0 and the
// owner's old value, match the registry, so nothing differs.
TEST_F(ApplyCheckTest, AnEditSetAndSetBackIsNoDifference) {
    WriteProfile(
        {"RegisteredOwnerEdit=Ola", "BoxNoRun=1", "BoxNoRun=0", "RegisteredOwnerEdit=Jan"});
    EXPECT_EQ(Run({"/check", ProfileName}), 0);
    EXPECT_EQ(Out(), (std::vector<std::string>{"The machine matches the profile."}));
}

// Password lines are ignored in any letter case and unknown names only warn. Only BoxNoRun is
// applied, and the stored password stays unset.
TEST_F(ApplyCheckTest, PasswordAndUnknownLinesAreListedAndSkipped) {
    WriteProfile(
        {"PasswordBox=1", "passwordedit=secret", "NoSuchBox=1", "OdczytajButton=1", "BoxNoRun=1"});
    EXPECT_EQ(Run({"/apply", ProfileName}), 0);
    EXPECT_EQ(Out(), (std::vector<std::string>{NoRunLine, "Settings changed: 1."}));
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Ignored: PasswordBox (a profile never sets the password).",
                            "Ignored: passwordedit (a profile never sets the password).",
                            "Warning: NoSuchBox names no setting; its line is skipped.",
                            "Warning: OdczytajButton names no setting; its line is skipped."}));
    EXPECT_FALSE(ReadStoredPassword(platform.registry));
}

// A setting whose value Windows has not created yet cannot be written: Apply would pass it
// over, so it is no difference, and the reason is told on standard error.
TEST_F(ApplyCheckTest, ASettingApplyWouldPassOverIsNoDifference) {
    // The error line appears on both /check and /apply, yet neither counts a difference nor
    // changes the registry.
    WriteProfile({"LinkBox=1"});
    RegistrySnapshot before = platform.registry.Snapshot();
    EXPECT_EQ(Run({"/check", ProfileName}), 0);
    EXPECT_EQ(Out(), (std::vector<std::string>{"The machine matches the profile."}));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Errors()[0].starts_with("Not applied: ")) << Errors()[0];
    EXPECT_EQ(Run({"/apply", ProfileName}), 0);
    EXPECT_EQ(Out(), (std::vector<std::string>{"Nothing to change."}));
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(platform.registry.Snapshot(), before);
}

// A profile that stops at a bad line, and files that cannot be read: nothing is written.
TEST_F(ApplyCheckTest, AProfileThatCannotBeLoadedWholeChangesNothing) {
    // Each case spoils a valid profile in its own way and expects /apply to fail with exit code 1
    // and the given last error line.
    struct Case {
        std::string name;
        std::function<void()> prepare;
        std::string error;
    };
    const std::string invalidText = "Invalid text at line 2 of file " + ProfileName;
    std::vector<Case> cases{
        {"icon section cut short",
         [&] {
             WriteProfile({"BoxNoRun=1", "[Ikony]", "C:\\a.ico,0"});
         },
         "List index out of bounds (3)"},
        {"invalid bytes",
         [&] {
             platform.files.AddFile(ProfileName, "\xEF\xBB\xBF"
                                                 "BoxNoRun=1\r\n\xFF\r\n");
         },
         invalidText},
        {"missing", [&] { platform.files.RemoveFile(ProfileName); },
         "Cannot open file " + ProfileName},
        {"unreadable", [&] { platform.files.MakeUnreadable(ProfileName); },
         "Cannot open file " + ProfileName},
    };
    // Each case starts from a fresh one-line profile, which prepare then spoils. The snapshot is
    // taken after prepare, so only what /apply does is compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteProfile({"BoxNoRun=1"});
        c.prepare();
        RegistrySnapshot before = platform.registry.Snapshot();
        EXPECT_EQ(Run({"/apply", ProfileName}), 1);
        EXPECT_EQ(platform.registry.Snapshot(), before);
        EXPECT_TRUE(Journals().empty());
        EXPECT_TRUE(Out().empty());
        ASSERT_FALSE(Errors().empty());
        // Only the last error line is compared; earlier lines are not checked.
        EXPECT_EQ(Errors().back(), c.error);
    }
}

// Writes under CurrentVersion fail. NoRun, which comes earlier in Apply's order, is already
// written and stays written, the owner fails, and a journal has been saved.
TEST_F(ApplyCheckTest, ARefusedWriteEndsApplyWithWhatWasAppliedBeforeIt) {
    platform.registry.RefuseWritesUnder(HKLM, paths::CurrentVersion);
    EXPECT_EQ(Run({"/apply", ProfileName}), 1);
    EXPECT_EQ(Out(),
              (std::vector<std::string>{
                  "Applied before the error (the undo journal takes them back):", NoRunLine}));
    ASSERT_FALSE(Errors().empty());
    EXPECT_NE(Errors().back().find("RegisteredOwner"), std::string::npos) << Errors().back();
    EXPECT_EQ(platform.registry.Get(HKCU, paths::PoliciesExplorer, "NoRun"), Dword(1));
    EXPECT_EQ(Journals().size(), 1u);
}

// The stored password is compared exactly. "tajne" differs only in letter case and "Taj" is a
// prefix, yet both fail with exit code 4. The right password lets /check report differences (3)
// and /apply succeed (0).
TEST_F(ApplyCheckTest, AStoredPasswordMustBeGivenExactly) {
    Put(HKLM, PasswordKey, PasswordValue, Sz("Tajne"));
    struct Case {
        std::string verb;
        std::vector<std::string> password;
        int exitCode;
        std::string error;
    };
    const std::string missing = "A password protects the settings: give it with /password <text>.";
    const std::string wrong = "The password is wrong.";
    for (const Case& c : std::vector<Case>{{"/check", {}, 4, missing},
                                           {"/check", {"/password", "tajne"}, 4, wrong},
                                           {"/check", {"/password", "Tajne"}, 3, ""},
                                           {"/apply", {}, 4, missing},
                                           {"/apply", {"/password", "Taj"}, 4, wrong},
                                           {"/apply", {"/password", "Tajne"}, 0, ""}}) {
        // For a case with a password, password[1] is the text after the switch, so each trace
        // names the verb and the password tried.
        SCOPED_TRACE(c.verb + " " + (c.password.empty() ? "" : c.password[1]));
        std::vector<std::string> arguments{c.verb, ProfileName};
        // The password switch and its text go after the profile operand.
        arguments.insert(arguments.end(), c.password.begin(), c.password.end());
        RegistrySnapshot before = platform.registry.Snapshot();
        EXPECT_EQ(Run(arguments), c.exitCode);
        // A refusal prints exactly one error line and leaves the registry as it was.
        if (c.exitCode == 4) {
            EXPECT_EQ(Errors(), std::vector<std::string>{c.error});
            EXPECT_EQ(platform.registry.Snapshot(), before);
        }
    }
    // Only the last case applies, so NoRun being 1 shows that it ran.
    EXPECT_EQ(platform.registry.Get(HKCU, paths::PoliciesExplorer, "NoRun"), Dword(1));
}

// An edit is named by its label, whose closing colon gives way to the line's own.
TEST_F(ApplyCheckTest, AnEditIsNamedByItsLabelWithoutItsColon) {
    // The start of the line is checked, but not the registry's current delay, which the test never
    // sets.
    WriteProfile({"[MenuStart]", "EditMenuShowDelay=123"});
    EXPECT_EQ(Run({"/check", ProfileName}), 3);
    ASSERT_FALSE(Out().empty());
    EXPECT_TRUE(Out()[0].starts_with("Start Menu / Submenu display delay: ")) << Out()[0];
    EXPECT_TRUE(Out()[0].ends_with(" -> 123")) << Out()[0];
}

} // namespace
