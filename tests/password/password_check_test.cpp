// The password window's one attempt: however it closes, a text equal byte for byte to the
// stored password unlocks the main window, and anything else ends the program without a
// word and without writing anything.
#include "platform/button.h"
#include "tests/support/program_fixture.h"

namespace {

// One attempt: the password in the registry, the text typed, and whether that text should unlock
// the main window.
struct Attempt {
    const char* name;
    std::string stored;
    std::string typed;
    bool unlocks;
};

// Failure messages and parameter names show the case's name instead of its raw bytes.
void PrintTo(const Attempt& c, std::ostream* os) {
    *os << c.name;
}

// The cases cover letter case, a trailing space, a prefix, empty fields and non-ASCII letters.
// Only the three rows whose typed text equals the stored one unlock, so the comparison is neither
// case-insensitive nor trimmed, and an empty field matches an empty password.
const Attempt Attempts[] = {
    {"Exact", "tajne", "tajne", true},
    {"OneLetterInAnotherCase", "tajne", "tajnE", false},
    {"TrailingSpace", "tajne", "tajne ", false},
    {"Prefix", "tajne", "taj", false},
    {"NothingTyped", "tajne", "", false},
    {"EmptyPasswordEmptyField", "", "", true},
    {"TypedAgainstEmptyPassword", "", "x", false},
    {"PolishLetters", "Zażółć", "Zażółć", true},
    {"PolishLetterInAnotherCase", "zażółć", "zażóŁć", false},
};

// What the user is left with after the one attempt.
class AttemptTest : public ProgramTest {
protected:
    // Unlocked: the main window is shown, the password window is hidden, the program goes on, and
    // no quit has been requested.
    void ExpectUnlocked() {
        EXPECT_TRUE(MainWindow().Visible());
        EXPECT_FALSE(PasswordWindow().Visible());
        EXPECT_FALSE(Ended());
        EXPECT_EQ(platform.windows.quitCount, 0);
    }
    // Ended: both windows are hidden and exactly one quit has been requested.
    void ExpectEnded() {
        EXPECT_FALSE(MainWindow().Visible());
        EXPECT_FALSE(PasswordWindow().Visible());
        EXPECT_TRUE(Ended());
        EXPECT_EQ(platform.windows.quitCount, 1);
    }
    // Button1 is the password window's OK button.
    void PressOk() { FindAs<TButton>(PasswordWindow(), "Button1").UserClick(); }
};

class PasswordCheckTest : public AttemptTest, public ::testing::WithParamInterface<Attempt> {};

TEST_P(PasswordCheckTest, OnlyTheExactTextUnlocks) {
    const Attempt& attempt = GetParam();
    // The password is stored before Start, so the window has something to compare against.
    StorePassword(attempt.stored);
    RegistrySnapshot before = platform.registry.Snapshot();
    // The expectations run inside the lambda, while the program started by Start is still running.
    Start([&] {
        Edit1().UserType(attempt.typed);
        PressOk();
        if (attempt.unlocks)
            ExpectUnlocked();
        else
            ExpectEnded();
    });
    // Neither outcome shows a box, and the snapshot is unchanged even when the window unlocks.
    EXPECT_TRUE(platform.messageBoxes.shown.empty());
    EXPECT_EQ(platform.registry.Snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Attempts, PasswordCheckTest, ::testing::ValuesIn(Attempts),
                         [](const auto& info) { return std::string(info.param.name); });

// A way of closing the password window, given as a function applied to that window.
struct ClosingWay {
    const char* name;
    void (*close)(TPasswordForm&);
};

void PrintTo(const ClosingWay& c, std::ostream* os) {
    *os << c.name;
}

// Every way of closing goes through the same check: the two tests below expect the same outcome
// for each of them.
const ClosingWay ClosingWays[] = {
    {"OkButton", [](TPasswordForm& w) { FindAs<TButton>(w, "Button1").UserClick(); }},
    {"Enter", [](TPasswordForm& w) { w.UserPressEnter(); }},
    // The close box and Alt+F4 ask the window to close.
    {"CloseBox", [](TPasswordForm& w) { w.Close(); }},
};

class ClosingWayTest : public AttemptTest, public ::testing::WithParamInterface<ClosingWay> {};

TEST_P(ClosingWayTest, TheRightPasswordUnlocks) {
    StorePassword("tajne");
    Start([&] {
        Edit1().UserType("tajne");
        GetParam().close(PasswordWindow());
        ExpectUnlocked();
    });
}

TEST_P(ClosingWayTest, AWrongPasswordEndsTheProgram) {
    StorePassword("tajne");
    Start([&] {
        Edit1().UserType("falsz");
        GetParam().close(PasswordWindow());
        ExpectEnded();
    });
    EXPECT_TRUE(platform.messageBoxes.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, ClosingWayTest, ::testing::ValuesIn(ClosingWays),
                         [](const auto& info) { return std::string(info.param.name); });

using PasswordWindowTest = ProgramTest;

// The password changes from "stare" to "nowe" while the window waits. Typing the new one unlocks,
// so the stored value is read when the window closes, not when it opens.
TEST_F(PasswordWindowTest, TheCheckReadsThePasswordAgain) {
    StorePassword("stare");
    Start([&] {
        // Another program changes the password while the window waits.
        StorePassword("nowe");
        Edit1().UserType("nowe");
        PasswordWindow().Close();
        EXPECT_TRUE(MainWindow().Visible());
    });
}

// The edit's colour differs with and without the focus; both values are checked exactly.
TEST_F(PasswordWindowTest, TheEditIsLighterWhileItHasTheFocus) {
    StorePassword("tajne");
    Start([&] {
        FindAs<TButton>(PasswordWindow(), "Button1").SetFocus();
        EXPECT_EQ(Edit1().Color(), 13602864);
        Edit1().SetFocus();
        EXPECT_EQ(Edit1().Color(), 13612943);
    });
}

} // namespace
