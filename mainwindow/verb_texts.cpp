/*
 * Registers the built-in texts of the command-line verbs under their keys in verb_text: a usage
 * line for each verb, the exit codes, and the messages a run reports. Placeholders in braces, such
 * as {count} or {file}, are left in the text for the caller to fill in.
 */
#include "mainwindow/verb_texts.h"

#include "i18n/message_texts.h"

void AddVerbTexts(MessageTexts& texts) {
    using namespace verb_text;
    texts.AddBuiltIn(Usage, "Użycie:");
    texts.AddBuiltIn(UsageApply, "sorvanto /apply <profil.svp> [/password <tekst>] [/log <plik>]: "
                                 "stosuje profil w rejestrze bieżącego użytkownika.");
    texts.AddBuiltIn(UsageCheck, "sorvanto /check <profil.svp> [/password <tekst>] [/log <plik>]: "
                                 "porównuje rejestr z profilem, niczego nie zapisując.");
    texts.AddBuiltIn(UsageExportReg, "sorvanto /export-reg <profil.svp> <plik.reg> [/log <plik>]: "
                                     "zapisuje profil jako plik .reg.");
    // This usage line says the profile's policies are written to User\Registry.pol under the given
    // folder, or with /machine to Machine\Registry.pol.
    texts.AddBuiltIn(UsageExportPol,
                     "sorvanto /export-pol <profil.svp> <folder> [/machine] [/log <plik>]: "
                     "zapisuje zasady profilu jako <folder>\\User\\Registry.pol, a z /machine "
                     "jako <folder>\\Machine\\Registry.pol.");
    // The line lists 0 for done or matching, 1 for an error, 2 for a wrong call, 3 when the
    // registry differs from the profile, and 4 for a missing or wrong password; this text alone
    // does not set those codes.
    texts.AddBuiltIn(UsageExitCodes, "Kody wyjścia: 0 gotowe lub zgodne, 1 błąd, 2 błędne "
                                     "wywołanie, 3 rejestr różni się od profilu, 4 brak hasła lub "
                                     "złe hasło.");
    texts.AddBuiltIn(UnknownSwitch, "Nieznany przełącznik: {switch}");
    texts.AddBuiltIn(WrongArguments, "Błędne argumenty dla {verb}.");
    texts.AddBuiltIn(NothingToChange, "Nie ma nic do zmiany.");
    texts.AddBuiltIn(Matches, "Komputer jest zgodny z profilem.");
    texts.AddBuiltIn(ChangedCount, "Zmienione ustawienia: {count}.");
    texts.AddBuiltIn(DifferCount, "Ustawienia różne od profilu: {count}.");
    texts.AddBuiltIn(AppliedBeforeError, "Zastosowane przed błędem (dziennik cofania je odwraca):");
    texts.AddBuiltIn(PasswordMissing, "Ustawienia chroni hasło: podaj je w /password <tekst>.");
    texts.AddBuiltIn(PasswordWrong, "Hasło jest błędne.");
    texts.AddBuiltIn(PasswordLineIgnored, "Pominięto: {name} (profil nigdy nie ustawia hasła).");
    texts.AddBuiltIn(UnknownName,
                     "Ostrzeżenie: {name} nie jest ustawieniem; pominięto jego wiersz.");
    texts.AddBuiltIn(FileWritten, "Zapisano: {file}");
    texts.AddBuiltIn(CannotCreateFolder, "Nie można utworzyć folderu {folder}");
}
