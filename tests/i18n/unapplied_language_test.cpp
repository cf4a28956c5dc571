// The box after Apply that names what it could not write speaks the chosen language: the
// settings by their captions, the icon slots by their list texts, each with its reason.
#include "icons/shell_icons.h"
#include "tests/i18n/languages_fixture.h"

namespace {

const std::string ShellIconsTable =
    "Software\\Microsoft\\Windows\\CurrentVersion\\explorer\\Shell Icons";

class UnappliedLanguageTest : public LanguagesTest {
protected:
    void SetUp() override {
        platform.files.AddFile(ProgramFolder + "English.svl", ShippedFile("English.svl"));
        // No "link" value exists, and the Shell Icons table cannot be created.
        platform.registry.RefuseWritesUnder(RootKey::LocalMachine, ShellIconsTable);
        OpenWindow();
    }
};

TEST_F(UnappliedLanguageTest, NamesTheShortcutSettingAndTheIconSlotInEnglish) {
    Click("LinkBox");
    form->IconsPart().ChangeSlot(0, "C:\\Windows\\my.ico,0", std::nullopt);
    Click("ZastosujButton");

    ASSERT_EQ(platform.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(platform.messageBoxes.shown[0].text,
              "Not applied: Create shortcuts without 'Shortcut to' (Windows has not created the "
              "value it changes yet; create a shortcut once and try again); My Computer (its "
              "registry key could be neither opened nor created).");
}

} // namespace
