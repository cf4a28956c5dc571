/*
 * Fills one file-dialog request for the profiles and runs it without a hook. Saving and opening
 * differ only in the dialog's kind, its title and its flags.
 */
#include "icons/dialogs/profile_dialogs.h"

#include "i18n/message_texts.h"
#include "icons/dialogs/dialog_filter.h"
#include "platform/application.h"
#include "platform/exceptions.h"
#include "platform/form.h"

namespace {

// Shared by both dialogs. The filter always comes from the profile-filter message, whatever title
// the caller passes. A dialog that returns no choice maps to the empty path.
std::string RunProfileDialog(TForm& owner, FileDialogKind kind, const std::string& title,
                             const MessageTexts& texts, unsigned flags) {
    FileDialogRequest request;
    request.kind = kind;
    request.owner = &owner;
    request.title = title;
    request.filter = MakeDialogFilter(texts[MsgProfileFilter]);
    request.defaultExtension = "svp";
    request.flags = flags;
    std::optional<FileChoice> file = owner.Application().Services().fileDialogs.Run(request);
    if (!file)
        return "";
    return file->path;
}

} // namespace

std::string SaveProfileDialog(TForm& owner, const MessageTexts& texts) {
    return RunProfileDialog(owner, FileDialogKind::Save, texts[MsgSaveProfileTitle], texts,
                            SaveProfileFlags);
}

std::string OpenProfileDialog(TForm& owner, const MessageTexts& texts) {
    return RunProfileDialog(owner, FileDialogKind::Open, texts[MsgOpenProfileTitle], texts,
                            OpenProfileFlags);
}
