// The texts that tell what a setting does on the running Windows follow the chosen language:
// the fixed texts and each control's note, back to the built-in ones with Polski.svl.
#include "mainwindow/language_support_texts.h"
#include "mainwindow/setting_truth.h"
#include "settings/support_texts.h"
#include "tests/i18n/languages_fixture.h"

namespace {

class SupportTextsLanguageTest : public LanguagesTest {
protected:
    void SetUp() override {
        for (const char* language : {"English", "Polski", "Русский"})
            platform.files.AddFile(ProgramFolder + language + ".svl",
                                   ShippedFile(std::string(language) + ".svl"));
        OpenWindow();
    }
    std::vector<std::string> Shown() const {
        SupportTexts shown = LanguageSupportTexts(texts);
        std::vector<std::string> lines;
        for (const SupportTextKey& entry : SupportTextKeys)
            lines.push_back(shown.*entry.text);
        lines.push_back(texts.Note("BoxNoFavoritesMenu"));
        lines.push_back(texts.Note("MyComputerEdit"));
        return lines;
    }
};

TEST_F(SupportTextsLanguageTest, FollowTheChosenLanguageAndComeBackWithPolish) {
    // English is the language of a first start.
    EXPECT_EQ(LanguageSupportTexts(texts).statusNoEffect, "No effect on {release}.");
    EXPECT_EQ(texts.Note("BoxNoFavoritesMenu"),
              "Start has had no Favorites menu since Windows 8, so there is nothing to remove.");
    std::vector<std::string> english = Shown();

    Choose("Русский");
    EXPECT_EQ(LanguageSupportTexts(texts).machineOn, "включено");
    std::vector<std::string> russian = Shown();
    for (std::size_t i = 0; i < russian.size(); ++i)
        EXPECT_NE(russian[i], english[i]) << i;

    Choose("Polski");
    SupportTexts builtIn = BuiltInSupportTexts();
    std::vector<std::string> polish;
    for (const SupportTextKey& entry : SupportTextKeys)
        polish.push_back(builtIn.*entry.text);
    polish.push_back(form->Truth().BuiltInNote("BoxNoFavoritesMenu"));
    polish.push_back(form->Truth().BuiltInNote("MyComputerEdit"));
    EXPECT_EQ(Shown(), polish);
}

} // namespace
