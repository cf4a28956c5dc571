#pragma once
// The system's open and save dialogs, and the open dialog that shows a strip of icons below
// its own controls while the user looks for a file.
#include "platform/icon.h"

#include <optional>
#include <string>
#include <vector>

class TForm;

enum class FileDialogKind { Open, Save };

// The dialogs' option bits, with their Windows values (named apart from the OFN_ macros,
// which would replace them).
namespace ofn {
inline constexpr unsigned OverwritePrompt = 0x2, HideReadOnly = 0x4;
inline constexpr unsigned EnableHook = 0x20, EnableTemplate = 0x40;
inline constexpr unsigned PathMustExist = 0x800, FileMustExist = 0x1000;
inline constexpr unsigned Explorer = 0x80000;
} // namespace ofn

// The file a user confirmed: its full path.
struct FileChoice {
    std::string path;
};

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    TForm* owner = nullptr;
    // An empty title is shown empty, not replaced by the system's own.
    std::string title;
    // The list of description and pattern strings, each ended by a NUL, the list closed by
    // an empty string; the first pair is selected.
    std::string filter;
    std::string defaultExtension;
    // The system's option bits (ofn::), as they stand.
    unsigned flags = 0;
    std::string initialFile;
};

// The strip of an open dialog, as the program fills it.
class IconStrip {
public:
    virtual ~IconStrip() = default;
    // Shows one cell per picture, in order, none selected, in place of what it showed.
    virtual void Show(const std::vector<TIcon>& pictures) = 0;
    // Confirms the dialog as its OK button does.
    virtual void PressOk() = 0;
};

// What the user does in an open dialog with a strip, told to the program while it is open.
class IconStripEvents {
public:
    virtual ~IconStripEvents() = default;
    // The dialog has opened, with an empty strip.
    virtual void Opened(IconStrip& strip) = 0;
    // The dialog's selection is now this file or folder (a full path). The system may tell
    // the same selection more than once.
    virtual void SelectionChanged(IconStrip& strip, const std::string& path) = 0;
    // The user selected a cell of the strip.
    virtual void CellSelected(int cell) = 0;
    virtual void CellDoubleClicked(IconStrip& strip) = 0;
    // The user confirmed this file (a full path); false refuses it and keeps the dialog open.
    virtual bool FileConfirmed(IconStrip& strip, const std::string& path) = 0;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // Runs a dialog modally; with `strip`, an open dialog shows the icon strip and tells
    // `strip` what the user does. Returns the confirmed file, or nothing when the user
    // cancels or the dialog cannot run. The confirmed file's folder becomes the current
    // folder unless the flags hold OFN_NOCHANGEDIR.
    virtual std::optional<FileChoice> Run(const FileDialogRequest& request,
                                          IconStripEvents* strip = nullptr) = 0;
};
