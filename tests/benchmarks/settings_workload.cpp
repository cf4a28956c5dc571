/*
 * Builds the main window over the caller's store and drives only its settings part, so the
 * benchmarks can time Read and Apply on their own. The constructor writes the shell's own values
 * first, then makes the application, the form and a Settings bound to the form's change tracker,
 * and ends by marking and applying every row once, so each row already holds a value before any
 * timing starts. MarkEveryRow sets up the changes that Apply, ApplyWithoutJournal or SaveJournal
 * then write, and ChangeCount reports whether any marks are left.
 */
#include "tests/benchmarks/settings_workload.h"

#include "mainwindow/form1.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/registry.h"
#include "settings/catalogue.h"
#include "settings/change_tracker.h"
#include "undo/undo_journal.h"

namespace {

// The values the shell keeps and the program only rewrites: without them the binary rows
// and the bitmap row would write nothing.
void SeedShellValues(RegistryStore& store) {
    TRegistry registry(store);
    const unsigned char link[4] = {0x1E, 0, 0, 0};
    const unsigned char attributes[4] = {0x40, 0x01, 0x00, 0x20};
    registry.OpenKey("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer", true);
    registry.WriteBinaryData("link", link, 4);
    // The two keys opened after this call are opened under the classes root rather than the
    // default root.
    registry.SetRootKey(RootKey::ClassesRoot);
    registry.OpenKey("CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}\\ShellFolder", true);
    registry.WriteBinaryData("Attributes", attributes, 4);
    registry.OpenKey(".bmp", true);
    registry.WriteString("", "Paint.Picture");
}

} // namespace

// fakes_ is declared before services_ in the header, so it already exists when its Replace chain
// builds the services.
SettingsWorkload::SettingsWorkload(RegistryStore& registry, FileSystem& journals, Folders& folders,
                                   Clock& clock)
    : registry_(registry),
      services_(
          fakes_.Replace(registry).Replace(journals).Replace(folders).Replace(clock).Services()) {
    // Seeded before the form is made, so the form's first Read already finds the shell's values.
    SeedShellValues(registry);
    application_ = std::make_unique<TApplication>(services_);
    form_ = application_->CreateForm<TForm1>(texts_);
    settings_ = std::make_unique<Settings>(*form_, *application_, form_->Changes(), texts_,
                                           ReadApplySteps());
    // One full Apply here writes every row into the store, so the first timed Read or Apply finds
    // something in every row.
    MarkEveryRow();
    Apply();
}

SettingsWorkload::~SettingsWorkload() = default;

void SettingsWorkload::MarkEveryRow() {
    for (const SettingRow& row : Catalogue()) {
        if (HoldsEdit(row.encoding)) {
            auto& edit = FindAs<TEdit>(*form_, row.control);
            // Toggles between "1" and "2": "1" becomes "2" and any other text becomes "1", so the
            // new text always differs from the old one and counts as a user's edit.
            edit.TextEditedByUser(edit.Text() == "1" ? "2" : "1");
        } else {
            auto& box = FindAs<TCheckBox>(*form_, row.control);
            box.SetChecked(!box.Checked());
        }
    }
}

void SettingsWorkload::ApplyWithoutJournal() {
    // The same writes and final Read as Apply, passed straight to the store with no journal around
    // them.
    settings_->WriteChanges(registry_);
    settings_->OdczytajButtonClick(nullptr);
}

void SettingsWorkload::SaveJournal() {
    // SaveBefore is handed the writes as a callback and runs them against the store it passes in.
    UndoJournal(services_).SaveBefore(
        "Apply", [this](RegistryStore& store) { settings_->WriteChanges(store); });
}

int SettingsWorkload::ChangeCount() const {
    return form_->Changes().ChangeCount();
}
