// The profiles' file dialogs: what they ask of the system, and the names they give.
#include "i18n/message_texts.h"
#include "tests/profiles/profiles_fixture.h"

namespace {

class ProfileDialogsTest : public ProfilesTest {};

TEST_F(ProfileDialogsTest, TheDialogsAreTitledAndFilteredByTheCurrentTexts) {
    texts.Set(MsgProfileFilter, "Profiles (*.svp)|*.svp");
    texts.Set(MsgOpenProfileTitle, "");
    SaveProfileAs(std::nullopt);
    OpenProfile(std::nullopt);
    const auto& requests = platform.fileDialogs.requests;
    ASSERT_EQ(requests.size(), 2u);
    const FileDialogRequest& save = requests[0];
    EXPECT_EQ(save.kind, FileDialogKind::Save);
    EXPECT_EQ(save.owner, form);
    EXPECT_EQ(save.title, "Zapisz profil");
    const char expected[] = "Profiles (*.svp)\0*.svp\0";
    EXPECT_EQ(save.filter, std::string(expected, sizeof expected));
    EXPECT_EQ(save.defaultExtension, "svp");
    EXPECT_EQ(save.initialFile, "") << "no name is suggested";
    // OFN_EXPLORER, OFN_PATHMUSTEXIST, OFN_HIDEREADONLY and OFN_OVERWRITEPROMPT: a new file
    // must be allowed.
    EXPECT_EQ(save.flags, 0x80806u);
    const FileDialogRequest& open = requests[1];
    EXPECT_EQ(open.kind, FileDialogKind::Open);
    EXPECT_EQ(open.title, "");
    EXPECT_EQ(open.filter, save.filter);
    EXPECT_EQ(open.defaultExtension, "svp");
    EXPECT_EQ(open.flags, 0x81804u);
}

TEST_F(ProfileDialogsTest, TheBuiltInFilterOffersProfilesAndAllFiles) {
    SaveProfileAs(std::nullopt);
    const char expected[] = "Profile ZORV (*.svp)\0*.svp\0Wszystkie pliki (*.*)\0*.*\0";
    EXPECT_EQ(platform.fileDialogs.requests.at(0).filter, std::string(expected, sizeof expected));
}

// A name in any script names that very file, for saving and for opening.
TEST_F(ProfileDialogsTest, ANameInAnyScriptNamesThatFile) {
    const std::string name = "C:\\Профили\\Σοφία 张.svp";
    Click("BoxNoRun");
    SaveProfileAs(name);
    ASSERT_TRUE(platform.files.Content(name).has_value());
    EXPECT_NE(platform.files.Content(name)->find("BoxNoRun=1\r\n"), std::string::npos);
    Click("BoxNoRun");
    OpenProfile(name);
    EXPECT_TRUE(Box("BoxNoRun").Checked());
    EXPECT_EQ(ErrorCount(), 0);
}

} // namespace
