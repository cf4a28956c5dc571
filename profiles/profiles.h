#pragma once
// Profile files: the state of the setting controls and icon slots, applied or not, saved to
// a file, and loaded back as pending changes that mark what differs as the same changes by
// hand would.
#include "platform/handler_table.h"

#include <functional>
#include <string>
#include <vector>

class ChangeTracker;
class MessageTexts;
class Settings;
class ShellIcons;
class TForm;
class TStringList;
class TTabSheet;

// The tab of the icon slots, whose name also opens their section of a profile.
inline constexpr const char* IconTabName = "Ikony";
// Any line of one character, the name of the icons' tab and one more character opens the
// icon section: "[Ikony]" as the writer puts it, but also "(Ikony)".
bool OpensIconSection(const std::string& line);

class Profiles {
public:
    Profiles(TForm& form, Settings& settings, ShellIcons& icons, ChangeTracker& changes,
             MessageTexts& texts);
    static const HandlerTable<Profiles>& Handlers();

    // Writes the sections of the seven settings tabs and the icon slots to the file the user
    // chooses, replacing it whole; the marks and the registry are not touched. Edits and icon
    // slots whose text the file cannot hold are left out and named in a box after the save.
    void SaveProfileButtonClick(TObject* sender);
    // Applies the file the user chooses; a file gone since the dialog is passed over, and a
    // file with nothing a profile holds is named in a box.
    void OpenProfileButtonClick(TObject* sender);

    // Appends "[" + the tab's name + "]" and a line for each check box, each edit of a panel,
    // each check box of a group box and each icon slot on the tab, in the tab's order. An
    // edit whose text holds a line break would come back as other lines, so its caption goes
    // to `leftOut` instead; an icon slot's location likewise, its list text named and its
    // line left empty.
    void WriteTabProfile(const TTabSheet& tab, TStringList& lines,
                         std::vector<std::string>& leftOut) const;
    // Applies the lines one by one in their order; an empty icon line leaves its slot as it
    // is. An icon section that ends early, or an icon line that names an existing file with a
    // bad number or no icon there, raises and stops the load at that line, keeping what came
    // before. Returns whether any line named a setting control or opened the icon section.
    bool ApplyProfile(const TStringList& lines);
    // Reads a profile file and applies it as "Open profile" does: the lines are read up to a
    // line whose bytes are no valid text, `prepare` may change them, and they are applied;
    // such a line then raises "Invalid text at line %d of file %s", the lines before it
    // applied. A file that cannot be read raises "Cannot open file %s". Returns whether any
    // line named a setting control or opened the icon section.
    bool LoadProfileFile(const std::string& file,
                         const std::function<void(TStringList&)>& prepare = {});
    // Whether a "name=value" line with this name sets a control: a check box or an edit.
    bool IsSettingControl(const std::string& name) const;

private:
    // Whether `name` is a setting control.
    bool ApplyValue(const std::string& name, const std::string& value);
    // Applies the icon lines after line `opener`; returns the last line it took.
    int ApplyIconSection(const TStringList& lines, int opener);

    TForm& form_;
    Settings& settings_;
    ShellIcons& icons_;
    ChangeTracker& changes_;
    MessageTexts& texts_;
};
