#include "i18n/index_file.h"

#include "platform/file_names.h"
#include "platform/file_text.h"
#include "platform/services.h"

namespace {

const char* const LanguageName = "Language";

} // namespace

void IndexFile::Load(FileSystem& files, Folders& folders, const std::string& exeName) {
    IniStrings.Clear();
    savedText_.clear();
    std::string folder = ExtractFilePath(exeName);
    // The user's own folder is looked up only for a program folder that cannot be written:
    // the look-up costs the start time.
    if (!files.FolderIsWritable(folder)) {
        std::string ownFolder = folders.ApplicationData();
        if (!ownFolder.empty())
            folder = ownFolder + "Sorvanto\\";
    }
    IniFileName = folder + "srvt.ini";
    if (files.FileExists(IniFileName)) {
        IniStrings.LoadFromFile(files, IniFileName, InvalidBytes::Replace);
        savedText_ = IniStrings.Text();
    }
}

void IndexFile::Release() {
    IniStrings.Clear();
}

std::string IndexFile::Language() const {
    return IniStrings.Values(LanguageName);
}

void IndexFile::RecordLanguage(const std::string& name) {
    if (IniStrings.IndexOfName(LanguageName) < 0)
        IniStrings.Add(std::string(LanguageName) + "=");
    IniStrings.SetValue(LanguageName, name);
}

void IndexFile::Save(FileSystem& files) {
    if (!saving_)
        return;
    std::string text = IniStrings.Text();
    if (text == savedText_)
        return;
    // A text that cannot be written is reported once, not again at every Read that applies
    // the same language; the next change of the text tries again.
    savedText_ = text;
    files.CreateFolder(ExtractFilePath(IniFileName));
    IniStrings.SaveToFile(files, IniFileName);
}
