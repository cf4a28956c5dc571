/*
 * Builds the support texts and notes in the window's language, falling back text by text to the
 * built-in one wherever the message texts give an empty string.
 */
#include "mainwindow/truth_texts.h"

#include "i18n/message_texts.h"
#include "mainwindow/setting_truth.h"

namespace {

void TakeNamed(const MessageTexts& texts, std::string_view key, std::string& text) {
    const std::string& named = texts.Named(key);
    // An empty named text counts as missing, so the message texts cannot blank out a built-in
    // value.
    if (!named.empty())
        text = named;
}

} // namespace

SupportTexts CurrentSupportTexts(const MessageTexts& texts) {
    SupportTexts current = BuiltInSupportTexts();
    TakeNamed(texts, "StatusNoEffect", current.statusNoEffect);
    TakeNamed(texts, "StatusPartly", current.statusPartly);
    TakeNamed(texts, "MachinePolicy", current.machinePolicy);
    TakeNamed(texts, "MachineOn", current.machineOn);
    TakeNamed(texts, "MachineOff", current.machineOff);
    TakeNamed(texts, "SupportSummary", current.supportSummary);
    return current;
}

std::string CurrentNote(const MessageTexts& texts, const SettingTruth& truth,
                        const std::string& control) {
    const std::string& note = texts.Note(control);
    return note.empty() ? truth.BuiltInNote(control) : note;
}
