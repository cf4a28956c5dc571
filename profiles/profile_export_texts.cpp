/*
 * Registers the built-in texts of the three left-out reasons under the keys that the header
 * declares.
 */
#include "profiles/profile_export_texts.h"

#include "i18n/message_texts.h"

void AddProfileExportTexts(MessageTexts& texts) {
    texts.AddBuiltIn(ExportLeftOutOneByte,
                     "pominięto: zmienia jeden bajt wartości, którą przechowuje komputer");
    texts.AddBuiltIn(ExportLeftOutFileClass,
                     "pominięto: jego klucz zależy od typu, który komputer nadaje tym plikom");
    texts.AddBuiltIn(ExportLeftOutNoPolicy,
                     "pominięto: nie jest przechowywane pod kluczem Policies");
}
