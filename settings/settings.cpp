/*
 * Binds the catalogue rows to the form's controls once, then drives Read and Apply over them. Read
 * clears the change marks and the count, reads each row in readOrder_, and then runs the other
 * parts' steps. Apply journals, writes the rows in applyOrder_ plus the steps, notifies the shell
 * and reads again. The ChangeTracker is shared with the change handlers, and ReadingScope keeps
 * its read flag raised while Read fills the controls.
 */
#include "settings/settings.h"

#include "i18n/message_texts.h"
#include "platform/application.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/page_control.h"
#include "platform/panel.h"
#include "platform/registry.h"
#include "settings/catalogue_walk.h"
#include "settings/change_tracker.h"
#include "undo/undo_journal.h"

#include <utility>

namespace {

// Keeps the change handlers quiet while Read fills the controls, and lowers the flag again
// even when a step raises: a flag left raised would stop every later change from counting.
class ReadingScope {
public:
    explicit ReadingScope(ChangeTracker& changes) : changes_(changes) {
        changes_.SetReadInProgress(true);
    }
    // The destructor also runs when a step raises, so the flag is lowered on every path out of the
    // block.
    ~ReadingScope() { changes_.SetReadInProgress(false); }
    ReadingScope(const ReadingScope&) = delete;
    ReadingScope& operator=(const ReadingScope&) = delete;

private:
    ChangeTracker& changes_;
};

} // namespace

// readOrder_ is built from applyOrder_, which works only because applyOrder_ is declared before it
// in the class; declaration order, not this list, decides the order of initialisation.
Settings::Settings(TForm& form, TApplication& application, ChangeTracker& changes,
                   MessageTexts& texts, ReadApplySteps steps)
    : form_(form), application_(application), changes_(changes), texts_(texts),
      steps_(std::move(steps)), applyOrder_(BindCatalogue(form)),
      readOrder_(InReadOrder(applyOrder_)), masters_(BindMasterBoxes(form)),
      menuShowDelay_(FindAs<TEdit>(form, "EditMenuShowDelay")) {
    // Registers the built-in texts of the unapplied message before any Apply can show it.
    AddUnappliedTexts(texts_);
}

// The table maps the form's handler names to member functions and is built once, on the first
// call.
const HandlerTable<Settings>& Settings::Handlers() {
    static const HandlerTable<Settings> table{
        .notify = {{"OdczytajButtonClick", &Settings::OdczytajButtonClick},
                   {"ZastosujButtonClick", &Settings::ZastosujButtonClick},
                   {"CheckBoxClick", &Settings::CheckBoxClick},
                   {"UpperBoxClick", &Settings::UpperBoxClick},
                   {"EditChange", &Settings::EditChange},
                   {"EditMenuShowDelayExit", &Settings::EditMenuShowDelayExit}},
        .keyPress = {{"EditMenuShowDelayKeyPress", &Settings::EditMenuShowDelayKeyPress}}};
    return table;
}

void Settings::OdczytajButtonClick(TObject* sender) {
    {
        ReadingScope reading(changes_);
        // Marks and count are cleared before reading, so after Read the controls match the
        // registry with nothing pending.
        ClearChangeMarks();
        changes_.SetChangeCount(0);
        changes_.UpdateZastosujButton();
        TRegistry registry(application_.Services().registry);
        ReadCatalogue(registry, readOrder_);
        // The steps' registry reads start from HKEY_LOCAL_MACHINE, whatever root the catalogue
        // read left behind.
        registry.SetRootKey(RootKey::LocalMachine);
        steps_.ReadWithRegistry(registry);
    }
    // This runs after the block closes, with the registry object gone and the read flag lowered.
    steps_.ReadAfterRegistry(sender);
}

void Settings::ZastosujButtonClick(TObject* sender) {
    const Platform& services = application_.Services();
    // The journal gets WriteChanges as a callback that takes a store of its own; the real write to
    // services.registry follows only after SaveBefore returns.
    UndoJournal(services).SaveBefore("Apply",
                                     [this](RegistryStore& store) { WriteChanges(store); });
    std::vector<UnappliedSetting> unapplied = WriteChanges(services.registry);
    Shell& shell = services.shell;
    shell.NotifyImagesChanged();
    shell.NotifyAssociationsChanged();
    // Reading again clears the marks and the count, so the warning box appears over refreshed
    // controls.
    OdczytajButtonClick(sender);
    if (!unapplied.empty())
        application_.MessageBox(UnappliedMessage(texts_, unapplied), texts_[MsgWarning],
                                mb::Ok | mb::IconExclamation);
}

std::vector<UnappliedSetting> Settings::WriteChanges(RegistryStore& store) {
    std::vector<UnappliedSetting> unapplied;
    {
        // The TRegistry lives in the inner block, so it is destroyed before ApplyToStore writes to
        // the store directly.
        TRegistry registry(store);
        unapplied = ApplyCatalogue(registry, applyOrder_);
        registry.SetRootKey(RootKey::LocalMachine);
        steps_.ApplyWithRegistry(registry);
    }
    steps_.ApplyToStore(store, unapplied);
    return unapplied;
}

// Finds the rows whose check box or edit is this control and runs ApplyCatalogue over each one
// alone. It returns the first reason found, and returns nothing when no row matches or every
// matching row was written.
std::optional<Unapplied> Settings::WriteChange(const TControl& control, RegistryStore& store) {
    for (const BoundRow& b : applyOrder_) {
        if (b.box != &control && b.edit != &control)
            continue;
        TRegistry registry(store);
        std::vector<UnappliedSetting> unapplied = ApplyCatalogue(registry, {b});
        if (!unapplied.empty())
            return unapplied.front().why;
    }
    return std::nullopt;
}

void Settings::ClearChangeMarks() {
    // Without the page control nothing is unmarked, and no error is raised.
    auto* pages = dynamic_cast<TPageControl*>(form_.FindComponent("PageControl1"));
    if (!pages)
        return;
    // Unmarks check boxes and panels placed directly on a page, and check boxes one group box
    // deep; other nested controls keep their marks.
    for (int i = 0; i < pages->PageCount(); ++i) {
        for (TControl* control : pages->Page(i)->Controls()) {
            if (control->ClassNameIs("TCheckBox") || control->ClassNameIs("TPanel"))
                ChangeTracker::Unmark(*control);
            else if (auto* group = dynamic_cast<TGroupBox*>(control))
                for (TControl* inside : group->Controls())
                    if (inside->ClassNameIs("TCheckBox"))
                        ChangeTracker::Unmark(*inside);
        }
    }
}
