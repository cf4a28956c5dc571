#pragma once
// The file dialogs of the profiles: the system's save and open dialogs, titled and filtered
// by the current message texts, with "svp" as the default extension. A confirmed file's
// folder becomes the current folder.
#include <string>

class MessageTexts;
class TForm;

// OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT. A file to be
// saved need not exist yet, so OFN_FILEMUSTEXIST is left out.
inline constexpr unsigned SaveProfileFlags = 0x80806;
// OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY.
inline constexpr unsigned OpenProfileFlags = 0x81804;

// The chosen file's full path, or "" when the user cancels. A name that the program's text
// cannot hold raises, rather than naming another file.
std::string SaveProfileDialog(TForm& owner, const MessageTexts& texts);
std::string OpenProfileDialog(TForm& owner, const MessageTexts& texts);
