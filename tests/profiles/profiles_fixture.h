#pragma once
// The main window with a profile file the user saves or opens through the fake dialogs.
#include "tests/icons/icons_fixture.h"

#include <string>
#include <vector>

// C:\i.ico holds one icon; C:\readme.txt holds none.
class ProfilesTest : public IconsTest {
protected:
    void Prepare() override {
        AddIconFile("C:\\i.ico", 1);
        platform.files.AddFile("C:\\readme.txt", "");
    }

    inline static const std::string ProfileName = "C:\\Profile\\moje.svp";

    // The user chooses `file` in the next dialog (nothing: cancels it) and presses the
    // button; an error reaches the error box.
    void SaveProfileAs(const std::optional<std::string>& file);
    void OpenProfile(const std::optional<std::string>& file);
    // The user saves to ProfileName; its lines, or nothing when no file was written.
    std::vector<std::string> SaveProfile();
    // Writes the bytes to ProfileName and opens it.
    void Load(const std::string& bytes);
    // The same with each line ended by CR LF.
    void LoadLines(const std::vector<std::string>& lines);

    // Every icon line of a section: the slot's location now, or `replacement` for one slot.
    std::vector<std::string> IconSection(const std::string& opener, int slot = -1,
                                         const std::string& replacement = "");
    std::string ErrorText(int index = 0) const {
        return platform.messageBoxes.shown.at(index).text;
    }
    // The value of a check box ("1" / "0") or the text of an edit.
    std::string ValueOf(const std::string& name);

private:
    void ChooseInNextDialog(const std::optional<std::string>& file);
};
