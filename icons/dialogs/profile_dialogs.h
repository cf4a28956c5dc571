#pragma once
// The file dialogs of the profiles: the system's save and open dialogs, titled and filtered
// by the current message texts, with "svp" as the default extension. A confirmed file's
// folder becomes the current folder.
#include "platform/file_dialogs.h"

#include <string>

class MessageTexts;
class TForm;

// A file to be saved need not exist yet, and one that does is replaced only when the user
// agrees.
inline constexpr unsigned SaveProfileFlags =
    ofn::Explorer | ofn::PathMustExist | ofn::HideReadOnly | ofn::OverwritePrompt;
inline constexpr unsigned OpenProfileFlags =
    ofn::Explorer | ofn::FileMustExist | ofn::PathMustExist | ofn::HideReadOnly;

// The chosen file's full path, or "" when the user cancels. A name that the program's text
// cannot hold raises, rather than naming another file.
std::string SaveProfileDialog(TForm& owner, const MessageTexts& texts);
std::string OpenProfileDialog(TForm& owner, const MessageTexts& texts);
