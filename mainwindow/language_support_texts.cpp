/*
 * Moves the support texts in and out of the message texts: each SupportTextKeys entry pairs a key
 * with a SupportTexts member, so built-ins are stored under those keys and read back in the
 * current language.
 */
#include "mainwindow/language_support_texts.h"

#include "i18n/message_texts.h"
#include "mainwindow/setting_truth.h"
#include "settings/support_texts.h"

void AddBuiltInSupportTexts(MessageTexts& texts) {
    const SupportTexts builtIn = BuiltInSupportTexts();
    for (const SupportTextKey& entry : SupportTextKeys)
        texts.AddBuiltIn(entry.key, builtIn.*entry.text);
    for (const ControlSupport& control : SettingTruth::EveryControl())
        if (!control.support->note.empty())
            texts.AddBuiltInNote(control.control, control.support->note);
}

SupportTexts LanguageSupportTexts(const MessageTexts& texts) {
    SupportTexts shown;
    for (const SupportTextKey& entry : SupportTextKeys)
        shown.*entry.text = texts.Named(entry.key);
    return shown;
}
