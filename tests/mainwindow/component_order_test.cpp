// The order in which the window creates its components is what the language files and the
// profiles rely on: the texts are exported in component order, and a profile lists each
// tab's settings in the order of the tab's controls.
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/page_control.h"
#include "platform/panel.h"
#include "tests/support/exported_sections.h"
#include "tests/support/main_window_fixture.h"

#include <string>
#include <vector>

namespace {

// One tab's expected settings: the tab's name and its setting controls in the order a profile
// lists them.
struct TabSettings {
    std::string tab;
    std::vector<std::string> controls;
};

// Moving a control within a tab changes the order of that tab's list, and every profile relies on
// that order, so this table pins it.
const std::vector<TabSettings> ProfileOrder = {
    {"MenuStart",
     Words("EditMenuShowDelay BoxNoRun BoxNoLogOff BoxNoFavoritesMenu BoxNoRecentDocsMenu "
           "BoxNoFind BoxNoClose BoxNoSetFolders BoxNoSetTaskbar BoxClearRecentDocsOnExit "
           "BoxNoRecentDocsHistory NoStartMenuSubFoldersBox NoHelpBox NoSetActiveDesktopBox "
           "NoChangeStartMenuBox NoEditMenuBox")},
    {"Pulpit",
     Words("PaintDesktopVersionBox NoSaveSettingsBox FlexibleBinBox NoDesktopBox "
           "DragFullWindowsBox FontSmoothingBox MinAnimateBox ShellIconBPPBox ShellIconSizeBox "
           "NoInternetIconBox NoNetHoodBox NoAddingComponentsBox NoDeletingComponentsBox "
           "NoEditingComponentsBox NoClosingComponentsBox NoHTMLWallPaperBox "
           "NoChangingWallPaperBox NoActiveDesktopBox NoActiveDesktopChangesBox")},
    {"Eksplorator",
     Words("LinkBox IsShortcutBox BMPIconBox DescriptiveIconsBox NoFileMenuBox "
           "NoFolderOptionsBox NoNetConnectDisconnectBox NoDrivesBox NoEntireNetworkBox "
           "NoWorkgroupContentsBox")},
    {"Ograniczenia",
     Words("DisableRegistryToolsBox NoNetSetupBox NoNetSetupIDPageBox NoNetSetupSecurityPageBox "
           "NoFileSharingControlBox NoPrintSharingControlBox DisabledBox NoRealModeBox "
           "NoDriveTypeAutoRunBox NoTrayContextMenuBox NoViewContextMenuBox NoStartBannerBox "
           "EnforceShellExtensionSecurityBox NoCloseDragDropBandsBox NoMovingBandsBox "
           "NoDevMgrUpdateBox NoWindowsUpdateBox RegDoneBox")},
    {"Ograniczenia2",
     Words("NoDevMgrPageBox NoConfigPageBox NoFileSysPageBox NoVirtMemPageBox NoDispCPLBox "
           "NoDispBackgroundPageBox NoDispScrSavPageBox NoDispAppearancePageBox "
           "NoDispSettingsPageBox NoSecCPLBox NoPwdPageBox NoAdminPageBox NoProfilePageBox "
           "NoPrinterTabsBox NoAddPrinterBox NoDeletePrinterBox")},
    {"Podpowiedzi",
     Words("MyComputerEdit MyDocumentsEdit NetworkEdit RecycleEdit InternetExplorerEdit "
           "InternetEdit PrintersEdit ControlPanelEdit DialUpNetworkingEdit BriefcaseEdit "
           "TasksEdit")},
    {"System", Words("RegisteredOwnerEdit RegisteredOrganizationEdit InstallPathEdit IETitleEdit")},
};

// Components that belong to the exported texts are labels, speed buttons, check boxes, group
// boxes, tab sheets and panels, except SupportSummaryLabel, plus the single list box IconsListBox.
// Edits and every other list box are left out.
bool IsExported(const TComponent& c) {
    if (c.Name() == "SupportSummaryLabel")
        return false;
    for (const char* cls :
         {"TLabel", "TSpeedButton", "TCheckBox", "TGroupBox", "TTabSheet", "TPanel"})
        if (c.ClassNameIs(cls))
            return true;
    // Among list boxes, only the one named IconsListBox counts.
    return c.ClassNameIs("TListBox") && c.Name() == "IconsListBox";
}

// The settings of a tab as a profile walks them: check boxes, the edits of panels, the check
// boxes of group boxes.
std::vector<std::string> SettingsOf(const TTabSheet& tab) {
    std::vector<std::string> names;
    // Only the tab's direct controls are walked, in their order, and one level inside panels and
    // group boxes. A control nested any deeper is not listed.
    for (TControl* c : tab.Controls()) {
        if (c->ClassNameIs("TCheckBox"))
            names.push_back(c->Name());
        else if (c->ClassNameIs("TPanel") || c->ClassNameIs("TGroupBox"))
            for (TControl* inside : static_cast<TWinControl*>(c)->Controls())
                if (inside->ClassNameIs(c->ClassNameIs("TPanel") ? "TEdit" : "TCheckBox"))
                    names.push_back(inside->Name());
    }
    return names;
}

class ComponentOrderTest : public MainWindowTest {
protected:
    void SetUp() override { OpenWindow(); }
};

TEST_F(ComponentOrderTest, ExportedComponentsComeInTheirFileOrder) {
    std::vector<std::string> exported;
    // Components() gives the creation order, and the exported sections must follow that order one
    // for one.
    for (TComponent* c : form->Components())
        if (IsExported(*c))
            exported.push_back(c->Name());
    // The whole vectors are compared, so a missing, extra or moved component fails the test.
    EXPECT_EQ(exported, ExportedSections());
}

TEST_F(ComponentOrderTest, EachTabListsItsSettingsInProfileOrder) {
    // Streaming the tab's name into the failure message shows which tab's list differs.
    for (const auto& [tab, controls] : ProfileOrder)
        EXPECT_EQ(SettingsOf(Get<TTabSheet>(tab)), controls) << tab;
}

TEST_F(ComponentOrderTest, TheTabsComeInOrderAndTheWindowOpensOnTheAboutTab) {
    auto& pages = Get<TPageControl>("PageControl1");
    std::vector<std::string> captions;
    for (int i = 0; i < pages.PageCount(); ++i)
        captions.push_back(pages.Page(i)->Caption());
    // These are captions, not names: the tab named Ograniczenia2 shows "Ograniczenia 2".
    EXPECT_EQ(captions, (std::vector<std::string>{
                            "Menu Start", "Pulpit", "Eksplorator", "Ograniczenia", "Ograniczenia 2",
                            "Podpowiedzi", "System", "Ikony", "Dodaj / Usuń", "O programie"}));
    // Asserted first so that the name check never dereferences a null active page.
    ASSERT_NE(pages.ActivePage(), nullptr);
    // The about tab is the last of the ten, yet it is the one in front when the window opens.
    EXPECT_EQ(pages.ActivePage()->Name(), "OProgramie");
}

} // namespace
