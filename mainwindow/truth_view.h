#pragma once
// What the window shows of the truth about the settings, kept up to date after every Read
// and every change of language: the marks on the settings' captions, the About tab's
// summary, and a hint panel tall enough for the longest hint the window can show.
#include "platform/handler_table.h"
#include "platform/step_table.h"

#include <string>
#include <vector>

class Languages;
class MessageTexts;
class SettingTruth;
class TForm;
class TLabel;
class TObject;
class TPanel;

class TruthView {
public:
    // Binds to the window's summary label and hint panel, raising when the window lacks one;
    // gives the texts their built-in support texts.
    TruthView(TForm& form, const SettingTruth& truth, MessageTexts& texts, Languages& languages);
    static const HandlerTable<TruthView>& Handlers();
    static const StepTable<TruthView>& Steps();

    // The Read step, after the language step.
    void Show(TObject* sender);
    // The language list's change: the language, then what is composed from its texts.
    void LanguageChosen(TObject* sender);

private:
    void MakeRoomForHints();
    // The label's height for the tallest of the hints at this width.
    int NeededHintHeight(const std::vector<std::string>& hints, int width);

    TForm& form_;
    const SettingTruth& truth_;
    const MessageTexts& texts_;
    Languages& languages_;
    TLabel& summary_;
    TPanel& hintPanel_;
    TLabel& hintLabel_;
    int restingPanelHeight_;
    int restingLabelHeight_;
    // The hints last measured, the width they were measured at and the height they need.
    std::vector<std::string> measuredHints_;
    int measuredWidth_ = -1;
    int measuredNeeded_ = 0;
};
