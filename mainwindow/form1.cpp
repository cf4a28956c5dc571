/*
 * Builds the main window. It loads the layout first, then creates the window's parts in an order
 * where each part finds the objects it takes by reference already made: the change tracker, the
 * texts, the settings and the icons. The built-in texts are registered first and the verb texts
 * last. The views are created before DoCreate.
 */
#include "mainwindow/form1.h"

#include "app/password/password_option.h"
#include "i18n/languages.h"
#include "icons/shell_icons.h"
#include "mainwindow/language_support_texts.h"
#include "mainwindow/main_window_layout.h"
#include "mainwindow/setting_truth.h"
#include "mainwindow/truth_view.h"
#include "mainwindow/verb_texts.h"
#include "platform/application.h"
#include "platform/handler_table.h"
#include "platform/layout_reader.h"
#include "platform/speed_button.h"
#include "profiles/profiles.h"
#include "programs/installed_programs.h"
#include "resources/layouts.h"
#include "settings/change_tracker.h"
#include "settings/machine_policies.h"
#include "settings/settings.h"

TForm1::TForm1(TApplication& application, MessageTexts& texts, Form1Use use)
    : TForm(application), texts_(texts) {
    // Before the first Read, whose language step may replace them.
    AddBuiltInSupportTexts(texts_);
    LoadLayout(*this, "form1.layout", EmbeddedLayout, Form1Handlers());
    // Made after the layout, because it finds the apply button by name within it.
    changes_ = std::make_unique<ChangeTracker>(FindAs<TSpeedButton>(*this, "ZastosujButton"));
    machinePolicies_ = std::make_unique<MachinePolicies>();
    truth_ = std::make_unique<SettingTruth>(application.Services().windowsVersion.Release(),
                                            *machinePolicies_);
    settings_ = std::make_unique<Settings>(*this, application, *changes_, texts_, Form1Steps());
    password_ = std::make_unique<PasswordOption>(*this, *changes_);
    icons_ = std::make_unique<ShellIcons>(*this, *changes_, texts_);
    programs_ = std::make_unique<InstalledPrograms>(*this, application, texts_);
    // Needs the settings and the icons made first, since it holds references to both.
    profiles_ = std::make_unique<Profiles>(*this, *settings_, *icons_, *changes_, texts_);
    languages_ = std::make_unique<Languages>(*this, application, texts_);
    if (use == Form1Use::Verb)
        languages_->Index().TurnSavingOff();
    truthView_ = std::make_unique<TruthView>(*this, *truth_, texts_, *languages_);
    layout_ = std::make_unique<MainWindowLayout>(*this);
    // Last, so that a language file carries them after every text of the window's parts.
    AddVerbTexts(texts_);
    application.Services().windows.CreateViews(*this);
    DoCreate();
}

TForm1::~TForm1() = default;
