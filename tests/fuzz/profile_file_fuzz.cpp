// A profile of any bytes loaded into a freshly read main window: only the three errors that
// stop a load may escape, and afterwards every mark tells the truth. A check box is marked
// exactly when its state differs from what Read showed, the icon list keeps its items, and
// the apply button is enabled exactly while something counts as changed.
#include "i18n/message_texts.h"
#include "icons/shell_icons.h"
#include "mainwindow/form1.h"
#include "platform/application.h"
#include "platform/check_box.h"
#include "platform/exceptions.h"
#include "platform/file_text.h"
#include "platform/list_box.h"
#include "platform/string_list.h"
#include "profiles/profiles.h"
#include "settings/change_tracker.h"
#include "settings/settings.h"
#include "tests/support/fake_platform.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string_view>

namespace {

struct Window {
    Window() : application(platform.Services()) {
        platform.icons.AddIconFile("shell32.dll", 184);
        platform.files.AddFile("C:\\i.ico", "");
        platform.icons.AddIconFile("C:\\i.ico", 1);
        form = application.CreateForm<TForm1>(texts);
    }
    FakePlatform platform;
    MessageTexts texts;
    TApplication application;
    TForm1* form = nullptr;
};

std::map<TCheckBox*, bool> BoxStates(TForm& form) {
    std::map<TCheckBox*, bool> states;
    for (TComponent* component : form.Components())
        if (auto* box = dynamic_cast<TCheckBox*>(component); box && box->OnClick)
            states[box] = box->Checked();
    return states;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Window window;
    TForm1& form = *window.form;
    form.SettingsPart().OdczytajButtonClick(&form);
    const std::map<TCheckBox*, bool> read = BoxStates(form);
    auto& list = FindAs<TListBox>(form, "IconsListBox");
    const int items = list.Count();

    TStringList lines;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    lines.SetText(DecodeFileText(bytes, InvalidBytes::EndBeforeTheirLine).text);
    try {
        form.ProfilesPart().ApplyProfile(lines);
    } catch (const EStringListError&) {
        // An icon section that ends early.
    } catch (const EConvertError&) {
        // An icon number that is not a number.
    } catch (const EInvalidOperation&) {
        // A file without an icon at that number.
    }

    for (const auto& [box, checked] : read)
        if (ChangeTracker::IsMarked(*box) != (box->Checked() != checked))
            std::abort();
    const ChangeTracker& changes = form.Changes();
    bool applyEnabled = FindAs<TControl>(form, "ZastosujButton").Enabled();
    if (list.Count() != items || changes.ChangeCount() < 0 ||
        applyEnabled != (changes.ChangeCount() != 0))
        std::abort();
    return 0;
}
