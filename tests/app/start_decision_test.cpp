// At start the stored password decides what the user sees first: the main window, or the
// password window with the main window built, filled and hidden behind it.
#include "platform/check_box.h"
#include "platform/exceptions.h"
#include "tests/support/program_fixture.h"

#include <optional>

namespace {

// The parameterised test creates this key under the local machine root, so the KeyWithoutValue
// case has a key with nothing stored in it.
const char* const ProgramKey = "Software\\SRVT\\SRVT";

// One stored case: whether the key is made, the value stored in it if any, and whether the start
// is expected to show the password window.
struct StoredForm {
    const char* name;
    bool keyExists;
    std::optional<RegistryValue> value;
    bool locked;
};

// Lets googletest name a failing case by its name instead of printing its raw bytes.
void PrintTo(const StoredForm& c, std::ostream* os) {
    *os << c.name;
}

// Only the two String rows expect a lock. The Binary and ExpandString rows hold the same text as
// the Text row, so the value's type decides, not its content.
const StoredForm StoredForms[] = {
    {"NoKey", false, std::nullopt, false},
    {"KeyWithoutValue", true, std::nullopt, false},
    {"EmptyString", true, RegistryValue::String(""), true},
    {"Text", true, RegistryValue::String("tajne"), true},
    {"Dword", true, RegistryValue::DWord(1), false},
    {"Binary", true, RegistryValue::Binary("tajne"), false},
    {"ExpandString", true, RegistryValue::ExpandString("tajne"), false},
};

class StartDecisionTest : public ProgramTest, public ::testing::WithParamInterface<StoredForm> {};

// Each case sets up the registry, starts the program and checks inside Start which window is shown
// and what the main window read.
TEST_P(StartDecisionTest, OnlyAStoredStringLocksTheProgram) {
    const StoredForm& stored = GetParam();
    if (stored.keyExists)
        platform.registry.OpenKey(RootKey::LocalMachine, ProgramKey, true);
    if (stored.value)
        StorePassword(*stored.value);
    bool checked = false;
    int exitCode = Start([&] {
        EXPECT_EQ(MainWindow().Visible(), !stored.locked);
        // An ASSERT inside the lambda returns from the lambda only, so when it fails, checked
        // stays false and the check at the end compares that false.
        ASSERT_EQ(program->PasswordForm() != nullptr, stored.locked);
        if (stored.locked) {
            EXPECT_TRUE(PasswordWindow().Visible());
        }
        // The check box is read in every case, so in a locked start the hidden main window must
        // already be filled.
        checked = FindAs<TCheckBox>(MainWindow(), "PasswordBox").Checked();
    });
    EXPECT_TRUE(loopRan);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(program->Application().Title(), "Sorvanto");
    // The application's main form is Form1 even when the password window opens first.
    EXPECT_EQ(program->Application().MainForm(), program->Form1());
    // The main window's Read agrees with the start about whether a password is set.
    EXPECT_EQ(checked, stored.locked);
}

INSTANTIATE_TEST_SUITE_P(Stored, StartDecisionTest, ::testing::ValuesIn(StoredForms),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, ThePasswordWindowOpensOnTopCentredWithTheFocusInItsEdit) {
    StorePassword("tajne");
    Start([&] {
        TPasswordForm& window = PasswordWindow();
        EXPECT_EQ(window.Caption(), "Password");
        EXPECT_EQ(window.FormStyle(), TFormStyle::fsStayOnTop);
        EXPECT_EQ(window.Position(), TPosition::poScreenCenter);
        EXPECT_EQ(window.ActiveControl(), &Edit1());
        // The edit has entered its focus colour.
        EXPECT_EQ(Edit1().Color(), 13612943);
        EXPECT_EQ(Edit1().Text(), "");
    });
    // The main window and the password window each got their windows.
    EXPECT_EQ(platform.windows.viewsCreated, 2);
}

// Notes what the main window shows at the moment the password window gets its windows.
class WatchingWindows : public HeadlessWindows {
public:
    // Lets the base make the views first, then reads BoxNoRun from the application's main form at
    // the moment the password window gets its views.
    void CreateViews(TForm& form) override {
        HeadlessWindows::CreateViews(form);
        if (form.ClassNameIs("TPasswordForm"))
            noRunShown = FindAs<TCheckBox>(*form.Application().MainForm(), "BoxNoRun").Checked();
    }
    // Stays empty when no TPasswordForm ever got views; the ASSERT in the test catches that case.
    std::optional<bool> noRunShown;
};

// The NoRun policy is stored as DWORD 1, so a main window already read shows BoxNoRun checked.
TEST_F(ProgramTest, TheMainWindowIsReadBeforeThePasswordWindowAppears) {
    StorePassword("tajne");
    platform.registry.Put(RootKey::CurrentUser,
                          "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer",
                          "NoRun", RegistryValue::DWord(1));
    WatchingWindows windows;
    Program watched(platform.Replace(windows).Services());
    watched.Run();
    ASSERT_TRUE(windows.noRunShown.has_value());
    EXPECT_TRUE(*windows.noRunShown);
}

// A registry that fails at the first question.
class BrokenStore : public RegistryStore {
public:
    // Throws on every call. The other two overrides only return null or false.
    bool KeyExistsIn(RootKey, RegistryView, const std::string&) override {
        throw ERegistryException("Registry unavailable");
    }
    std::unique_ptr<RegistryKey> OpenKeyIn(RootKey, RegistryView, const std::string&,
                                           bool) override {
        return nullptr;
    }
    bool DeleteKeyIn(RootKey, RegistryView, const std::string&) override { return false; }
};

// The exception's text "Registry unavailable" must reach the user as "Registry unavailable." in
// one OK box with the error icon, with no main window made and an exit code of 0.
TEST_F(ProgramTest, AnErrorThatEndsTheStartIsShownAndTheProgramReturnsZero) {
    BrokenStore broken;
    Program failing(platform.Replace(broken).Services());
    bool ran = false;
    // ran stays false as long as whileRunning is never called.
    platform.windows.whileRunning = [&](TApplication&) { ran = true; };
    EXPECT_EQ(failing.Run(), 0);
    ASSERT_EQ(platform.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(platform.messageBoxes.shown[0].text, "Registry unavailable.");
    EXPECT_EQ(platform.messageBoxes.shown[0].flags, mb::Ok | mb::IconError);
    EXPECT_EQ(failing.Form1(), nullptr);
    EXPECT_FALSE(ran);
}

} // namespace
