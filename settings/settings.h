#pragma once
// The settings of the main window: Read (OdczytajButtonClick) brings the controls into line
// with the registry, Apply (ZastosujButtonClick) writes back what the user changed, and the
// change handlers mark what changed in between.
#include "platform/handler_table.h"
#include "settings/bound_rows.h"
#include "settings/master_boxes.h"
#include "settings/read_apply_steps.h"
#include "settings/unapplied.h"

#include <optional>
#include <vector>

class ChangeTracker;
class MessageTexts;
class RegistryStore;
class TApplication;
class TControl;
class TEdit;
class TForm;
class TObject;

class Settings {
public:
    // Binds the catalogue to the form's controls; raises when the form lacks one. Read and
    // Apply run the other parts' steps they are given at their places.
    Settings(TForm& form, TApplication& application, ChangeTracker& changes, MessageTexts& texts,
             ReadApplySteps steps);
    static const HandlerTable<Settings>& Handlers();

    void OdczytajButtonClick(TObject* sender);
    // Apply saves an undo journal of what it is about to write, writes, tells the shell and
    // reads again. A journal that cannot be written raises before anything is written. A
    // refused write raises and ends Apply there: what was written stays, the marks stay, and
    // neither the icons, the notifications nor the final Read run. Marked settings that
    // could not be written are named in one box after the final Read.
    void ZastosujButtonClick(TObject* sender);
    // Apply's registry writes and nothing else: the marked settings, the password and the
    // changed icons, to the given store. Returns the marked settings and icon slots it could
    // not write.
    std::vector<UnappliedSetting> WriteChanges(RegistryStore& store);
    // The share of WriteChanges of one setting control alone, with its key created when
    // missing as Apply's visit creates it: nothing unless the control is marked. Says why
    // the setting could not be written; nothing for a control of no setting.
    std::optional<Unapplied> WriteChange(const TControl& control, RegistryStore& store);

    void CheckBoxClick(TObject* sender);
    void UpperBoxClick(TObject* sender);
    void EditChange(TObject* sender);
    void EditMenuShowDelayKeyPress(TObject* sender, char16_t& key);
    void EditMenuShowDelayExit(TObject* sender);

private:
    void ClearChangeMarks();

    TForm& form_;
    TApplication& application_;
    ChangeTracker& changes_;
    MessageTexts& texts_;
    ReadApplySteps steps_;
    std::vector<BoundRow> applyOrder_;
    std::vector<BoundRow> readOrder_;
    std::vector<MasterRow> masters_;
    TEdit& menuShowDelay_;
};
