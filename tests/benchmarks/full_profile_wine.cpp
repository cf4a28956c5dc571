// Writes the profile of the prefix's present state, every setting and icon slot, as "Save
// profile" writes it: the main window made on the real registry and never shown, the save
// dialog answered with the file named on the command line. The start-up benchmark then times
// a /check of it.
//   full_profile_wine FILE
#include "tests/support/fake_platform.h"

#include "i18n/message_texts.h"
#include "mainwindow/form1.h"
#include "platform/application.h"
#include "platform/win32/file_system.h"
#include "platform/win32/registry_store.h"
#include "platform/win32/wide_text.h"
#include "profiles/profiles.h"

#include "platform/win32/windows_api.h"

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: full_profile_wine FILE\n");
        return 2;
    }
    std::string file = Narrow(argv[1]);
    FakePlatform fakes;
    Win32RegistryStore registry;
    Win32FileSystem files;
    fakes.fileDialogs.user = [&file](FileDialogSession& dialog) {
        dialog.TypeName(file);
        dialog.PressOk();
    };
    MessageTexts texts;
    TApplication app(fakes.Replace(registry).Replace(files).Services());
    app.SetTitle("Sorvanto");
    TForm1* form = app.CreateForm<TForm1>(texts);
    form->ProfilesPart().SaveProfileButtonClick(nullptr);
    std::optional<std::string> written = files.ReadFile(file);
    if (!written || written->empty()) {
        std::fprintf(stderr, "no profile written to %s\n", file.c_str());
        return 1;
    }
    std::printf("Full profile: %s (%zu bytes)\n", file.c_str(), written->size());
    return 0;
}
