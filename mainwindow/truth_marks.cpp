/*
 * Sets or clears the two truth marks on each setting control's font, leaving its other styles
 * alone.
 */
#include "mainwindow/truth_marks.h"

#include "mainwindow/setting_truth.h"
#include "platform/control.h"
#include "platform/form.h"

void MarkSettingTruth(TForm& form, const SettingTruth& truth) {
    for (const ControlSupport& entry : SettingTruth::EveryControl()) {
        auto* control = dynamic_cast<TControl*>(form.FindComponent(entry.control));
        if (!control)
            continue;
        TFontStyles marks = 0;
        if (truth.StatusOf(entry.control) == SupportStatus::NoEffect)
            marks |= NoEffectMark;
        if (truth.MachineStateOf(entry.control).kind != MachineState::Kind::Absent)
            marks |= MachinePolicyMark;
        TFont& font = control->Font();
        // Only the two mark bits are replaced, so any other style set elsewhere survives; the font
        // is written only when the result differs.
        TFontStyles style = (font.Style() & ~(NoEffectMark | MachinePolicyMark)) | marks;
        if (style != font.Style())
            font.SetStyle(style);
    }
}
