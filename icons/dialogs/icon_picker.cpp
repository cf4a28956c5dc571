/*
 * Runs the system's open dialog with the icon picker's hook attached. The file the dialog returns
 * and the cell the hook holds as chosen become one location and one picture.
 */
#include "icons/dialogs/icon_picker.h"

#include "i18n/message_texts.h"
#include "icons/dialogs/dialog_filter.h"
#include "icons/dialogs/icon_picker_hook.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/str_to_int.h"

std::optional<PickedIcon> PickIcon(TForm& owner, const MessageTexts& texts) {
    const Platform& services = owner.Application().Services();
    IconPickerHook hook(services.icons);
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.owner = &owner;
    request.title = texts[MsgChangeIconTitle];
    request.filter = MakeDialogFilter(texts[MsgIconFilter]);
    request.flags = IconPickerFlags;
    std::optional<FileChoice> file = services.fileDialogs.Run(request, &hook);
    // A confirmed file is not enough: when no cell is chosen, the hook's choice stays -1 and no
    // icon is returned.
    if (!file || hook.PickerChoice() < 0)
        return std::nullopt;
    return PickedIcon{file->path + "," + IntToStr(hook.PickerChoice()), hook.ChosenIcon()};
}
