/*
 * Supplies the built-in Polish support texts and FillIn, which replaces named placeholders in one
 * left-to-right scan.
 */
#include "settings/support_texts.h"

SupportTexts BuiltInSupportTexts() {
    return {
        .statusNoEffect = "Nie działa w systemie {release}.",
        .statusPartly = "Działa częściowo w systemie {release}.",
        .machinePolicy = "Ustawione dla wszystkich użytkowników przez zasadę komputera: {value}.",
        .machineOn = "włączone",
        .machineOff = "wyłączone",
        .supportSummary = "{release}: ustawienia działające: {a}, częściowo działające: {b}, "
                          "bez efektu: {c}, o nieznanym działaniu: {d}.",
    };
}

std::string FillIn(std::string_view text,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    std::string filled;
    std::size_t at = 0;
    // Inserted values are not scanned again, so a value that contains "{release}" stays literal.
    while (at < text.size()) {
        bool replaced = false;
        if (text[at] == '{') {
            for (const auto& [name, value] : values) {
                std::size_t end = at + 1 + name.size();
                // The end < size test requires the closing brace to exist; an unmatched "{" or an
                // unknown name is copied character by character. The first listed name that
                // matches wins.
                if (text.substr(at + 1, name.size()) == name && end < text.size() &&
                    text[end] == '}') {
                    filled += value;
                    at = end + 1;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            filled += text[at++];
    }
    return filled;
}
