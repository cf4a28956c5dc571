#include "profiles/profiles.h"

#include "icons/dialogs/profile_dialogs.h"
#include "platform/application.h"
#include "platform/exceptions.h"
#include "platform/file_text.h"
#include "platform/form.h"
#include "platform/page_control.h"
#include "platform/string_list.h"

namespace {

// The tabs a profile holds, in the file's order; the other two (the installed programs and
// the About tab) are never saved.
constexpr const char* SavedTabs[] = {"MenuStart",     "Pulpit",      "Eksplorator", "Ograniczenia",
                                     "Ograniczenia2", "Podpowiedzi", "System",      IconTabName};

} // namespace

Profiles::Profiles(TForm& form, Settings& settings, ShellIcons& icons, ChangeTracker& changes,
                   const MessageTexts& texts)
    : form_(form), settings_(settings), icons_(icons), changes_(changes), texts_(texts) {}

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
    for (const char* tab : SavedTabs)
        WriteTabProfile(FindAs<TTabSheet>(form_, tab), lines);
    lines.SaveToFile(form_.Application().Services().files, file);
}

void Profiles::OpenProfileButtonClick(TObject* /*sender*/) {
    std::string file = OpenProfileDialog(form_, texts_);
    FileSystem& files = form_.Application().Services().files;
    if (file.empty() || !files.FileExists(file))
        return;
    TStringList lines;
    std::optional<int> badLine = lines.LoadFromFile(files, file, InvalidBytes::EndBeforeTheirLine);
    try {
        ApplyProfile(lines);
    } catch (const EStringListError&) {
        // An icon section cut short by the bad line stops at that line, for that reason.
        if (!badLine)
            throw;
    }
    if (badLine)
        throw EReadError("Invalid text at line " + std::to_string(*badLine) + " of file " + file);
}
