/*
 * Registers the built-in Polish texts of the unapplied message and builds that message. Each
 * setting is named by its control's caption, or by its item text when it has no control. Its
 * reason follows in parentheses, the entries are joined with "; ", and the list fills {settings}.
 */
#include "settings/unapplied.h"

#include "i18n/message_texts.h"
#include "settings/setting_caption.h"
#include "settings/support_texts.h"

namespace {

// The keys returned here must match those added in AddUnappliedTexts; note that
// ShortcutValueNotCreatedYet maps to "UnappliedNoShortcutYet". The return after the switch is
// reached only for a value outside the enumerators.
const char* ReasonKey(Unapplied why) {
    switch (why) {
    case Unapplied::KeyUnavailable:
        return "UnappliedKeyUnavailable";
    case Unapplied::ValueNotCreatedYet:
        return "UnappliedValueNotCreatedYet";
    case Unapplied::ShortcutValueNotCreatedYet:
        return "UnappliedNoShortcutYet";
    case Unapplied::ValueOfOtherForm:
        return "UnappliedValueOfOtherForm";
    case Unapplied::NoFileClass:
        return "UnappliedNoFileClass";
    }
    return "UnappliedKeyUnavailable";
}

} // namespace

void AddUnappliedTexts(MessageTexts& texts) {
    // There are six keys: the frame, whose {settings} is filled by UnappliedMessage, and one text
    // for each of the five reasons.
    texts.AddBuiltIn("UnappliedMessage", "Nie zastosowano: {settings}.");
    texts.AddBuiltIn("UnappliedKeyUnavailable",
                     "nie udało się otworzyć ani utworzyć jego klucza w rejestrze");
    texts.AddBuiltIn("UnappliedValueNotCreatedYet",
                     "Windows nie utworzył jeszcze wartości, którą to ustawienie zmienia; "
                     "spróbuj ponownie, gdy ją utworzy");
    texts.AddBuiltIn("UnappliedValueOfOtherForm",
                     "wartość, którą to ustawienie zmienia, ma w tym Windows inną postać");
    texts.AddBuiltIn("UnappliedNoFileClass",
                     "w rejestrze nie ma typu plików, którego ikonę to ustawienie zmienia");
    texts.AddBuiltIn("UnappliedNoShortcutYet",
                     "Windows nie utworzył jeszcze wartości, którą to ustawienie zmienia; "
                     "utwórz raz dowolny skrót i spróbuj ponownie");
}

std::string UnappliedMessage(const MessageTexts& texts,
                             const std::vector<UnappliedSetting>& unapplied) {
    std::string list;
    for (const UnappliedSetting& setting : unapplied) {
        if (!list.empty())
            list += "; ";
        list += setting.control ? SettingCaption(*setting.control) : setting.item;
        list += " (" + texts.Named(ReasonKey(setting.why)) + ")";
    }
    // For two settings A and B, the result is the frame with "A (reason); B (reason)" in place of
    // {settings}; an empty vector leaves an empty list.
    return FillIn(texts.Named("UnappliedMessage"), {{"settings", list}});
}
