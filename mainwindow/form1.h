#pragma once
// TForm1: the program's main window. It is built from its layout description, creates one
// object per part of the window, hands each what it needs, and joins the handler tables
// and the Read and Apply step tables the parts declare.
#include "platform/form.h"

#include <memory>

class ChangeTracker;
class InstalledPrograms;
class JoinedHandlers;
class Languages;
class MachinePolicies;
class MainWindowLayout;
class MessageTexts;
class PasswordOption;
class Profiles;
class ReadApplySteps;
class Settings;
class SettingTruth;
class ShellIcons;
class TruthView;

// Who the window is made for: the user, or a verb from the command line, which reads and
// applies settings on it without ever showing it and leaves the recorded language unrecorded.
enum class Form1Use { Window, Verb };

class TForm1 : public TForm {
public:
    TForm1(TApplication& application, MessageTexts& texts, Form1Use use = Form1Use::Window);
    ~TForm1() override;
    std::string_view ClassName() const override { return "TForm1"; }

    MessageTexts& Texts() const { return texts_; }
    ChangeTracker& Changes() const { return *changes_; }
    Settings& SettingsPart() const { return *settings_; }
    PasswordOption& PasswordPart() const { return *password_; }
    ShellIcons& IconsPart() const { return *icons_; }
    InstalledPrograms& ProgramsPart() const { return *programs_; }
    Profiles& ProfilesPart() const { return *profiles_; }
    Languages& LanguagesPart() const { return *languages_; }
    // What each setting does on the running Windows, with what the last Read found of the
    // machine's policies.
    const SettingTruth& Truth() const { return *truth_; }

    // The window's own handlers.
    void FormCreate(TObject* sender);
    void FormDestroy(TObject* sender);
    void FormResize(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void CloseButtonClick(TObject* sender);
    void WebPageLabelClick(TObject* sender);
    void DisplayHint(TObject* sender);

private:
    // Every handler the layout may name: the window's own and those of its parts.
    JoinedHandlers Form1Handlers();
    // The steps the parts add to Read and Apply, in the order they run.
    ReadApplySteps Form1Steps();

    MessageTexts& texts_;
    std::unique_ptr<ChangeTracker> changes_;
    std::unique_ptr<MachinePolicies> machinePolicies_;
    std::unique_ptr<SettingTruth> truth_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<PasswordOption> password_;
    std::unique_ptr<ShellIcons> icons_;
    std::unique_ptr<InstalledPrograms> programs_;
    std::unique_ptr<Profiles> profiles_;
    std::unique_ptr<Languages> languages_;
    std::unique_ptr<TruthView> truthView_;
    std::unique_ptr<MainWindowLayout> layout_;
};
