/*
 * Tests TComboBox lookup, sorted insertion, the selected text and OnChange. IndexOf compares whole
 * items while ignoring letter case in any script. Add returns the index where the item landed,
 * Text follows ItemIndex, and only a user pick on an enabled box raises OnChange.
 */
#include "platform/combo_box.h"
#include "platform/panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ComboBoxTest, IndexOfIgnoresLetterCaseOfEveryScript) {
    TComboBox combo(nullptr);
    combo.Add("Komputer");
    combo.Add("ŁÓDŹ");
    combo.Add("Kosz");
    combo.Add("Русский");
    EXPECT_EQ(combo.IndexOf("kosz"), 2);
    EXPECT_EQ(combo.IndexOf("łódź"), 1);
    EXPECT_EQ(combo.IndexOf("РУССКИЙ"), 3);
    EXPECT_EQ(combo.IndexOf("Kosz "), -1);
    EXPECT_EQ(combo.IndexOf(""), -1);
}

TEST(ComboBoxTest, SortedAddAndTheSelectedText) {
    TComboBox combo(nullptr);
    // Sorted is turned on through SetProperty with an identifier value, the same path a layout
    // file takes.
    ASSERT_TRUE(combo.SetProperty("Sorted", {LayoutValue::Kind::Identifier, 0, "True", {}}));
    EXPECT_EQ(combo.Add("Pulpit"), 0);
    EXPECT_EQ(combo.Add("dokumenty"), 0);
    // Texts equal but for letter case sort capitals first.
    EXPECT_EQ(combo.Add("PULPIT"), 1);
    EXPECT_EQ(combo.Text(), "");

    // Index 2 is "Pulpit", after "dokumenty" and "PULPIT". Adding "Autostart" at the front does
    // not change Text, so the selection follows its item.
    combo.SetItemIndex(2);
    EXPECT_EQ(combo.Text(), "Pulpit");
    combo.Add("Autostart");
    EXPECT_EQ(combo.Text(), "Pulpit");
    // An index out of range leaves no selection: ItemIndex becomes -1 and Text becomes empty.
    combo.SetItemIndex(9);
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
}

TEST(ComboBoxTest, UserPickRaisesOnChange) {
    TPanel panel(nullptr);
    TComboBox combo(nullptr);
    combo.SetParent(&panel);
    combo.Add("a");
    combo.Add("b");
    std::vector<std::string> picked;
    combo.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &combo);
        picked.push_back(combo.Text());
    };
    combo.UserSelect(1);
    combo.SetItemIndex(0); // code: no event
    combo.SetEnabled(false);
    // The disabled box ignores the user's pick, so ItemIndex stays at the 0 that code set.
    combo.UserSelect(1);
    EXPECT_EQ(picked, (std::vector<std::string>{"b"}));
    EXPECT_EQ(combo.ItemIndex(), 0);
}
