#pragma once
// The icon picker: the system's open dialog with a strip of the selected file's icons below
// its own controls. It starts with no file name, whatever the slot holds.
#include "platform/file_dialogs.h"
#include "platform/icon.h"

#include <optional>
#include <string>

class MessageTexts;
class TForm;

// The template and the hook add the icon strip to the system's dialog.
inline constexpr unsigned IconPickerFlags = ofn::Explorer | ofn::FileMustExist |
                                            ofn::PathMustExist | ofn::EnableTemplate |
                                            ofn::EnableHook | ofn::HideReadOnly;

struct PickedIcon {
    // The file's full path as the dialog returns it, a comma and the icon's index.
    std::string location;
    TIcon icon;
};

// Runs the picker over `owner`, titled and filtered by the current message texts. Nothing
// when the user cancels or confirms without choosing an icon.
std::optional<PickedIcon> PickIcon(TForm& owner, const MessageTexts& texts);
