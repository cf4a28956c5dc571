/*
 * Backs the two profile buttons. Saving asks for a file, writes each saved tab's section into one
 * list in SavedTabs order, saves the list, and then names any settings that were left out. Opening
 * asks for a file, reads it, and applies it through ApplyProfile. The constructor registers the
 * built-in texts both paths use, so it must run before either handler.
 */
#include "profiles/profiles.h"

#include "i18n/message_texts.h"
#include "icons/dialogs/profile_dialogs.h"
#include "platform/application.h"
#include "platform/exceptions.h"
#include "platform/file_text.h"
#include "platform/form.h"
#include "platform/page_control.h"
#include "platform/string_list.h"
#include "profiles/profile_export_texts.h"
#include "settings/support_texts.h"

namespace {

// The tabs a profile holds, in the file's order; the other two (the installed programs and
// the About tab) are never saved.
constexpr const char* SavedTabs[] = {"MenuStart",     "Pulpit",      "Eksplorator", "Ograniczenia",
                                     "Ograniczenia2", "Podpowiedzi", "System",      IconTabName};

// "'A', 'B'", as a message names settings.
std::string QuotedList(const std::vector<std::string>& captions) {
    std::string list;
    for (const std::string& caption : captions)
        list += (list.empty() ? "'" : ", '") + caption + "'";
    return list;
}

} // namespace

Profiles::Profiles(TForm& form, Settings& settings, ShellIcons& icons, ChangeTracker& changes,
                   MessageTexts& texts)
    : form_(form), settings_(settings), icons_(icons), changes_(changes), texts_(texts) {
    texts_.AddBuiltIn("ProfileLeftOut",
                      "Tych ustawień nie zapisano w profilu, bo ich tekst ma kilka wierszy, "
                      "a profil przechowuje tylko jeden: {settings}.");
    texts_.AddBuiltIn("ProfileEmpty", "Plik {file} nie zawiera ustawień profilu.");
    AddProfileExportTexts(texts_);
}

const HandlerTable<Profiles>& Profiles::Handlers() {
    static const HandlerTable<Profiles> table{
        .notify = {{"SaveProfileButtonClick", &Profiles::SaveProfileButtonClick},
                   {"OpenProfileButtonClick", &Profiles::OpenProfileButtonClick}}};
    return table;
}

void Profiles::SaveProfileButtonClick(TObject* /*sender*/) {
    std::string file = SaveProfileDialog(form_, texts_);
    if (file.empty())
        return;
    TStringList lines;
    std::vector<std::string> leftOut;
    // The file's sections follow the order of SavedTabs, with the icon tab last.
    for (const char* tab : SavedTabs)
        WriteTabProfile(FindAs<TTabSheet>(form_, tab), lines, leftOut);
    lines.SaveToFile(form_.Application().Services().files, file);
    // The warning comes after the save, so the file is written whether or not the user reads it.
    if (!leftOut.empty())
        form_.Application().MessageBox(
            FillIn(texts_.Named("ProfileLeftOut"), {{"settings", QuotedList(leftOut)}}),
            texts_[MsgWarning], mb::Ok | mb::IconExclamation);
}

void Profiles::OpenProfileButtonClick(TObject* /*sender*/) {
    std::string file = OpenProfileDialog(form_, texts_);
    // A cancelled dialog and a file deleted since it was picked both end quietly.
    if (file.empty() || !form_.Application().Services().files.FileExists(file))
        return;
    if (!LoadProfileFile(file))
        form_.Application().MessageBox(FillIn(texts_.Named("ProfileEmpty"), {{"file", file}}),
                                       texts_[MsgWarning], mb::Ok | mb::IconExclamation);
}

bool Profiles::LoadProfileFile(const std::string& file,
                               const std::function<void(TStringList&)>& prepare) {
    TStringList lines;
    // Reading stops before the first line with invalid bytes, whose number comes back in badLine;
    // the lines before it are still applied.
    std::optional<int> badLine = lines.LoadFromFile(form_.Application().Services().files, file,
                                                    InvalidBytes::EndBeforeTheirLine);
    if (prepare)
        prepare(lines);
    bool anySetting = true;
    try {
        anySetting = ApplyProfile(lines);
    } catch (const EStringListError&) {
        // An icon section cut short by the bad line stops at that line, for that reason.
        if (!badLine)
            throw;
    }
    // Raised after applying, so the settings before the bad line stay applied.
    if (badLine)
        throw EReadError("Invalid text at line " + std::to_string(*badLine) + " of file " + file);
    return anySetting;
}
