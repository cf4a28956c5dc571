/*
 * Holds the 14 built-in message texts in a fixed order, plus named texts and per-control notes
 * kept by key. Built-in entries are added once only. SetNamed and SetNote replace texts for keys
 * already added and ignore any other key, so a language file can change these texts but never add
 * one.
 */
#include "i18n/message_texts.h"

MessageTexts::MessageTexts() {
    // The Polish texts appear in the order of a language file's Strings section. The filter
    // entries are file dialog filters, made of "description|pattern|" pairs.
    static const char* const builtIn[Count] = {
        "Uwaga!",
        "Czy chcesz zapisać zmiany przed zamknięciem ?",
        "Nie udało się usunąć klucza z rejestru.",
        "Klucz został poprawnie usunięty z rejestru.",
        "Czy na pewno chcesz usunąć ten wpis z rejestru ?",
        "W rejestrze nie istnieje ścieżka deinstalacyjna!",
        "Nie znaleziono klucza. Jeśli błąd będzie się powtarzał, proszę skontaktować się z "
        "autorem.",
        "Błąd programu!",
        "Nie zapisano zmian",
        "Zmień ikonę",
        "Pliki ikon|*.ico;*.exe;*.dll;*.cpl;*.drv;*.ocx;*.vbx;*.icl;*.il;*.nil|Ikony "
        "(*.ico)|*.ico|Programy (*.exe;*.dll;*.cpl;*.drv;*.ocx;*.vbx)|*.exe;*.dll;*.cpl;*.drv;*."
        "ocx;*.vbx|Biblioteki ikon (*.icl;*.il;*.nil)|*.icl;*.il;*.nil|Wszystkie pliki (*.*)|*.*|",
        "Otwórz profil",
        "Zapisz profil",
        "Profile ZORV (*.svp)|*.svp|Wszystkie pliki (*.*)|*.*|",
    };
    for (int i = 0; i < Count; ++i)
        texts_[i] = builtIn[i];
}

void MessageTexts::AddBuiltIn(std::string_view key, std::string_view text) {
    // A key added twice keeps its first text and its single place in namedOrder_, so NamedInOrder
    // lists each key once.
    if (named_.contains(key))
        return;
    namedOrder_.emplace_back(key);
    named_.emplace(key, text);
}

const std::string& MessageTexts::Named(std::string_view key) const {
    // An unknown key gets an empty text. The static outlives every caller, so the returned
    // reference stays valid.
    static const std::string none;
    auto found = named_.find(key);
    return found == named_.end() ? none : found->second;
}

void MessageTexts::SetNamed(std::string_view key, std::string_view text) {
    auto found = named_.find(key);
    if (found != named_.end())
        found->second = text;
}

std::vector<std::pair<std::string, std::string>> MessageTexts::NamedInOrder() const {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const std::string& key : namedOrder_)
        texts.emplace_back(key, named_.find(key)->second);
    return texts;
}

const std::string& MessageTexts::Note(std::string_view control) const {
    static const std::string none;
    auto found = notes_.find(control);
    return found == notes_.end() ? none : found->second;
}

void MessageTexts::AddBuiltInNote(std::string_view control, std::string_view text) {
    // As with AddBuiltIn, a control's first note stays.
    if (!notes_.contains(control))
        notes_.emplace(control, text);
}

void MessageTexts::SetNote(std::string_view control, std::string_view text) {
    auto found = notes_.find(control);
    if (found != notes_.end())
        found->second = text;
}

std::vector<std::string> MessageTexts::ControlsWithNotes() const {
    std::vector<std::string> controls;
    for (const auto& [control, note] : notes_)
        controls.push_back(control);
    return controls;
}
