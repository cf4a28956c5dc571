/*
 * Drives profile saving and opening the way a user would. Each call scripts the next fake file
 * dialog and then presses the window's button. Load and LoadLines first place the bytes at
 * ProfileName. SaveProfile reads back what was written and checks that encoding its lines again
 * gives the same bytes.
 */
#include "tests/profiles/profiles_fixture.h"

#include "platform/file_text.h"
#include "platform/string_list.h"

void ProfilesTest::ChooseInNextDialog(const std::optional<std::string>& file) {
    // The script captures file by value, so it is still valid when the button later opens the
    // dialog.
    platform.fileDialogs.user = [file](FileDialogSession& dialog) {
        if (!file)
            return dialog.Cancel();
        dialog.TypeName(*file);
        dialog.PressOk();
    };
}

void ProfilesTest::SaveProfileAs(const std::optional<std::string>& file) {
    ChooseInNextDialog(file);
    PressButton("SaveProfileButton");
}

void ProfilesTest::OpenProfile(const std::optional<std::string>& file) {
    ChooseInNextDialog(file);
    PressButton("OpenProfileButton");
}

std::vector<std::string> ProfilesTest::SaveProfile() {
    SaveProfileAs(ProfileName);
    std::optional<std::string> bytes = platform.files.Content(ProfileName);
    if (!bytes)
        return {};
    TStringList lines;
    // Invalid bytes are replaced so that any file still splits into lines, and encoding those
    // lines again must match the file exactly. That holds only if every line ends in CR LF.
    lines.SetText(DecodeFileText(*bytes, InvalidBytes::Replace).text);
    EXPECT_EQ(EncodeFileText(lines.Text()), *bytes) << "every line is ended by CR LF";
    return lines.Lines();
}

void ProfilesTest::Load(const std::string& bytes) {
    platform.files.AddFile(ProfileName, bytes);
    OpenProfile(ProfileName);
}

void ProfilesTest::LoadLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    Load(bytes);
}

std::vector<std::string> ProfilesTest::IconSection(const std::string& opener, int slot,
                                                   const std::string& replacement) {
    std::vector<std::string> lines{opener};
    // There is one line per slot, taken from List's count; the default slot -1 replaces none of
    // them.
    for (int s = 0; s < List().Count(); ++s)
        lines.push_back(s == slot ? replacement : Location(s));
    return lines;
}

std::string ProfilesTest::ValueOf(const std::string& name) {
    if (auto* box = dynamic_cast<TCheckBox*>(&Get<TControl>(name)))
        return box->Checked() ? "1" : "0";
    return Edit(name).Text();
}
