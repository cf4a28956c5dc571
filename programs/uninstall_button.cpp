// "O&dinstaluj": the selected entry's uninstaller, started as it is registered.
#include "programs/installed_programs.h"

#include "i18n/message_texts.h"
#include "platform/application.h"
#include "platform/registry.h"

void InstalledPrograms::UninstallButtonClick(TObject* /*sender*/) {
    const UninstallEntry* entry = SelectedEntry();
    if (!entry)
        return;
    TRegistry registry(application_.Services().registry);
    std::optional<ExactValue> command;
    if (OpenEntry(registry, *entry)) {
        command = registry.ReadExact("UninstallString");
        registry.CloseKey();
    }
    // The line exactly as stored; only a non-empty plain string is one. The list stays as
    // it is: the button's hint asks the user to read again once the uninstaller is done.
    if (!command || command->type != RegistryTypeCode::String || command->AsText().empty()) {
        application_.MessageBox(texts_[MsgNoUninstallPath], texts_[MsgWarning],
                                mb::Ok | mb::IconExclamation);
        return;
    }
    if (std::optional<std::string> failure =
            application_.Services().processes.Start(command->AsText()))
        application_.MessageBox(*failure, texts_[MsgWarning], mb::Ok | mb::IconError);
}
