/*
 * Tests how a speed button's caption yields its keyboard accelerator and how Alt with a letter
 * presses a button on a form. The first test checks AcceleratorOf against captions with single,
 * doubled and trailing ampersands in Latin, Polish and Cyrillic. The second builds a shown form of
 * four speed buttons, hides one of them, and checks which OnClick handlers
 * PressSpeedButtonAccelerator fires and what it returns.
 */
#include "platform/speed_button.h"

#include "platform/application.h"
#include "platform/form.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A doubled ampersand is a literal one and is skipped, so in "&&&Dalej" the third ampersand marks
// D. A trailing ampersand, no ampersand or an empty caption gives 0, and only the first marker
// counts: "P&omoc &Inne" gives O.
TEST(AcceleratorTest, LetterAfterTheFirstSingleAmpersandUpperCased) {
    struct Case {
        std::string caption;
        char32_t letter;
    } cases[] = {
        {"Z&amknij", U'A'},     {"&Zastosuj", U'Z'},
        {"&&Zapisz", 0}, // a plain ampersand
        {"A&&B &Czytaj", U'C'}, {"&&&Dalej", U'D'},
        {"Koniec&", 0}, // nothing follows
        {"Bez litery", 0},      {"", 0},
        {"&łącza", U'Ł'},       {"&Применить", U'П'},
        {"За&крыть", U'К'},     {"P&omoc &Inne", U'O'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AcceleratorOf(c.caption), c.letter) << c.caption;
}

// Alt and a letter typed in either case press the button whose caption underlines it, in
// any script; a button the user cannot reach is passed over.
TEST(AcceleratorTest, AltAndTheLetterPressTheReachableButton) {
    FakePlatform platform;
    TApplication app{platform.Services()};
    TForm& form = *app.CreateForm<TForm>();
    form.Show();
    auto addButton = [&](const std::string& caption) {
        auto* button = new TSpeedButton(&form);
        button->SetParent(&form);
        button->SetCaption(caption);
        return button;
    };
    TSpeedButton* apply = addButton("&Применить");
    TSpeedButton* hidden = addButton("&Закрыть");
    TSpeedButton* close = addButton("За&крыть");
    TSpeedButton* latin = addButton("&Zapisz");
    hidden->SetVisible(false);
    std::vector<std::string> clicks;
    for (TSpeedButton* button : {apply, hidden, close, latin})
        button->OnClick = [&clicks, button](TObject*) { clicks.push_back(button->Caption()); };

    EXPECT_TRUE(PressSpeedButtonAccelerator(form, U'п'));
    // The underlined letter need not start the caption: 'К' matches the lower-case 'к' in
    // "За&крыть".
    EXPECT_TRUE(PressSpeedButtonAccelerator(form, U'К'));
    EXPECT_TRUE(PressSpeedButtonAccelerator(form, U'z'));
    // 'з' matches only the hidden "&Закрыть", so nothing is pressed and false comes back; 'n'
    // underlines no caption at all.
    EXPECT_FALSE(PressSpeedButtonAccelerator(form, U'з'));
    EXPECT_FALSE(PressSpeedButtonAccelerator(form, U'n'));
    EXPECT_EQ(clicks, (std::vector<std::string>{"&Применить", "За&крыть", "&Zapisz"}));
}
