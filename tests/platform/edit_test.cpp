/*
 * Tests TEdit's typing and change reporting. UserType feeds keys as a user would, through
 * OnKeyPress, ReadOnly, MaxLength and Backspace, while SetText assigns text from code. OnChange
 * fires whenever the text actually changes either way. Modified is set by typing and cleared by
 * any assignment.
 */
#include "platform/edit.h"
#include "platform/panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class EditTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The panel lets a test hide the edit by hiding its parent. The fixture logs the text each
        // OnChange sees.
        edit.SetParent(&panel);
        edit.OnChange = [this](TObject* sender) {
            EXPECT_EQ(sender, &edit);
            changes.push_back(edit.Text());
        };
    }

    TPanel panel{nullptr};
    TEdit edit{nullptr};
    std::vector<std::string> changes; // Text as each OnChange found it
};

// Typing "ab" raises one change per key. Assigning the same text again raises none, and Backspace
// raises one.
TEST_F(EditTest, EveryChangeTypedOrAssignedRaisesOnChange) {
    edit.UserType("ab");
    edit.SetText("xyz");
    edit.SetText("xyz");
    edit.UserType("\b");
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "xyz", "xy"}));
}

TEST_F(EditTest, ModifiedTellsTheUsersEditingFromCodes) {
    EXPECT_FALSE(edit.Modified());
    edit.UserType("a");
    EXPECT_TRUE(edit.Modified());
    edit.SetText("b");
    EXPECT_FALSE(edit.Modified());
    edit.UserType("\b");
    EXPECT_TRUE(edit.Modified());
    edit.SetText("");
    EXPECT_FALSE(edit.Modified());
}

// Assigning identical text still clears Modified, but the text does not change, so no OnChange
// fires.
TEST_F(EditTest, AssigningTheTypedTextClearsModifiedWithoutAChange) {
    edit.UserType("abc");
    changes.clear();
    edit.SetText("abc");
    EXPECT_FALSE(edit.Modified());
    EXPECT_TRUE(changes.empty());
}

// A MaxLength of 0 means no limit. Otherwise the length is counted in UTF-16 units, so a two-unit
// character is refused whole when only one unit is free.
TEST_F(EditTest, TypingEditsLikeTheEditWindow) {
    struct Case {
        std::string before;
        std::string keys;
        int maxLength;
        std::string after;
    } cases[] = {
        {"", "abc", 0, "abc"},         {"abc", "\b\bx", 0, "ax"},
        {"a", "\b\b\b", 0, ""},        // Backspace in an empty edit does nothing
        {"", "a\tb\rc\x1b", 0, "abc"}, // other control keys insert nothing
        {"", "ęł", 0, "ęł"},           // letters of any script
        {"żółw", "\b", 0, "żół"},      // Backspace takes a whole character
        {"ab", "жя", 3, "abж"},        // MaxLength counts UTF-16 units
        {"ab", "😀", 3, "ab"},          // a character of two units does not fit
        {"a", "😀", 3, "a😀"},           // ... but does here
        {"a😀", "\b", 0, "a"},          // and Backspace takes both units

        {"", "abcd", 3, "abc"},        // MaxLength refuses the rest
        {"abc", "\bxy", 3, "abx"},     // Backspace makes room again
        {"abcdef", "x\b", 3, "abcde"}, // longer than MaxLength already: no more
    };
    for (const auto& c : cases) {
        // SetText resets the text between cases, so each case starts from its own before value.
        edit.SetText(c.before);
        edit.SetMaxLength(c.maxLength);
        edit.UserType(c.keys);
        EXPECT_EQ(edit.Text(), c.after) << '"' << c.before << "\" + \"" << c.keys << '"';
    }
}

TEST_F(EditTest, OnKeyPressSeesEveryKeyAndMaySwallowOrChangeIt) {
    std::u16string seen;
    // The key is passed by reference: setting it to 0 swallows it, and changing it substitutes
    // another. Backspace and Enter reach the handler too, and the emoji arrives as two calls, one
    // for each UTF-16 unit.
    edit.OnKeyPress = [&](TObject* sender, char16_t& key) {
        EXPECT_EQ(sender, &edit);
        seen.push_back(key);
        if (key == u'x')
            key = 0;
        else if (key == u'q')
            key = u'Q';
        else if (key == u'п')
            key = u'П';
    };
    edit.UserType("axq\b\r");
    EXPECT_EQ(seen, u"axq\b\r");
    EXPECT_EQ(edit.Text(), "a");
    edit.UserType("qxbп😀");
    EXPECT_EQ(seen, u"axq\b\rqxbп😀");
    EXPECT_EQ(edit.Text(), "aQbП😀");
}

// The handler runs before each key is applied, so even the first key is dropped once it sets
// ReadOnly. The handler is still called for all four keys.
TEST_F(EditTest, KeyPressThatMakesTheEditReadOnlyStopsTyping) {
    int keys = 0;
    edit.OnKeyPress = [&](TObject*, char16_t&) {
        ++keys;
        edit.SetReadOnly(true);
    };
    edit.UserType("abc\b");
    EXPECT_EQ(keys, 4);
    EXPECT_EQ(edit.Text(), "");
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(edit.Modified());

    // Code still writes a read-only edit.
    edit.SetText("set");
    EXPECT_EQ(changes, (std::vector<std::string>{"set"}));
}

// While the edit is disabled or its parent is hidden, OnKeyPress is not called at all.
TEST_F(EditTest, DisabledOrHiddenEditTakesNoKeys) {
    int keys = 0;
    edit.OnKeyPress = [&](TObject*, char16_t&) { ++keys; };
    edit.SetEnabled(false);
    edit.UserType("a");
    edit.SetEnabled(true);
    panel.Hide();
    edit.UserType("b");
    EXPECT_EQ(keys, 0);
    EXPECT_EQ(edit.Text(), "");
}
