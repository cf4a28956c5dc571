#pragma once
// Language files: the captions, hints and notes of the main window's components, the items
// of the icon list, the 14 message texts and the named texts. A section is a header line
// "[Name]" followed by its key lines ("Caption=...", "Hint=...", "Note=...") and, for the
// icon list, one line per item; the "[Strings]" section holds the message texts, one a line,
// and the "[Texts]" section after it the named texts as "Key=text" lines. A reader that knows
// only captions, hints and the Strings section passes over the note lines, as keys it does
// not know, and over the Texts section, as a section it does not know. The export writes
// exactly the form the reader takes, so a translated copy of it is a language file.
#include <string>
#include <vector>

class MessageTexts;
class TComponent;

// The name of the list whose items a language file carries.
inline constexpr const char* IconListName = "IconsListBox";
// The label the window composes from a language's texts after every Read: a language file
// carries its parts, not it.
inline constexpr const char* ComposedLabelName = "SupportSummaryLabel";

// The lines of the export: one section per covered component, in the order the window
// created them, then the Strings section and the Texts section. A control with a note has
// a section for it, even one whose class the export otherwise leaves out (an edit).
std::vector<std::string> ExportLanguageFile(const TComponent& form, const MessageTexts& texts);

// Applies a language file's lines to the window's components and the message texts. Texts
// the file does not name keep what they show. A file that ends inside the icon list's items
// or the Strings section raises "List index out of bounds (%d)", with the position of the
// missing line; what came before stays applied.
void ApplyLanguageFile(TComponent& form, MessageTexts& texts,
                       const std::vector<std::string>& lines);
