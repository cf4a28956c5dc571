/*
 * Fills the language list from the .svl files in the program's folder, applies the chosen file to
 * the window and the message texts, records the choice in the index file, and exports the current
 * texts. LanguageStep runs after the registry step of Read and hands its choice to
 * LanguageComboBoxChange, which the list's change event also calls.
 */
#include "i18n/languages.h"

#include "i18n/language_file.h"
#include "platform/application.h"
#include "platform/code_points.h"
#include "platform/combo_box.h"
#include "platform/file_names.h"
#include "platform/file_text.h"
#include "platform/form.h"

namespace {

const char* const Extension = ".svl";
// This is the length of Extension in code points, cut from each found name, so "Polski.svl" is
// listed as "Polski".
const std::size_t ExtensionLength = 4;
const char* const DefaultLanguage = "English";
// The export bears the name of the built-in language.
const char* const ExportName = "Polski.svl";

} // namespace

Languages::Languages(TForm& form, TApplication& application, MessageTexts& texts)
    : form_(form), application_(application), texts_(texts),
      list_(FindAs<TComboBox>(form, "LanguageComboBox")) {}

const HandlerTable<Languages>& Languages::Handlers() {
    static const HandlerTable<Languages> table{
        .notify = {{"LanguageComboBoxChange", &Languages::LanguageComboBoxChange},
                   {"SaveStringsClick", &Languages::SaveStringsClick}}};
    return table;
}

const StepTable<Languages>& Languages::Steps() {
    static const StepTable<Languages> table{.readAfterRegistry = &Languages::LanguageStep};
    return table;
}

std::string Languages::ProgramFolder() const {
    return ExtractFilePath(application_.ExeName());
}

void Languages::LanguageStep(TObject* sender) {
    std::string recorded = index_.Language();
    list_.Clear();
    for (const std::string& file :
         application_.Services().files.FindFiles(ProgramFolder() + "*" + Extension))
        list_.Add(WithoutLastCodePoints(file, ExtensionLength));
    // A recorded name that is not in the list falls back to English, as no record does. With
    // neither, no item is selected and nothing is applied.
    int chosen = recorded.empty() ? -1 : list_.IndexOf(recorded);
    if (chosen < 0)
        chosen = list_.IndexOf(DefaultLanguage);
    if (chosen < 0)
        return;
    list_.SetItemIndex(chosen);
    LanguageComboBoxChange(sender);
}

void Languages::LanguageComboBoxChange(TObject* /*sender*/) {
    FileSystem& files = application_.Services().files;
    std::string language = list_.Text();
    std::string fileName = ProgramFolder() + language + Extension;
    TStringList lines;
    // A missing file leaves the lines empty, so the language is still recorded but
    // ApplyLanguageFile changes nothing.
    if (files.FileExists(fileName))
        lines.LoadFromFile(files, fileName, InvalidBytes::Replace);
    index_.RecordLanguage(language);
    // The choice is the user's whether or not it can be remembered.
    try {
        index_.Save(files);
    } catch (const std::exception& e) {
        application_.HandleException(e);
    }
    ApplyLanguageFile(form_, texts_, lines.Lines());
}

void Languages::SaveStringsClick(TObject* /*sender*/) {
    TStringList lines;
    for (const std::string& line : ExportLanguageFile(form_, texts_))
        lines.Add(line);
    // ExportName carries no folder, so the file lands in the current folder rather than the
    // program's folder.
    lines.SaveToFile(application_.Services().files, ExportName);
}
