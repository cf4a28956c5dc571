/*
 * Lets a speed button be pressed from the keyboard: AcceleratorOf finds the letter after the first
 * lone ampersand of a caption, and PressSpeedButtonAccelerator clicks the first showing, enabled
 * speed button among the form's components whose letter matches the typed one upper-cased.
 */
#include "platform/speed_button.h"

#include "platform/text_case.h"
#include "platform/utf.h"

bool TSpeedButton::SetProperty(const std::string& name, const LayoutValue& v) {
    if (name == "Flat")
        flat_ = v.AsBool();
    else
        return TGraphicControl::SetProperty(name, v);
    return true;
}

char32_t AcceleratorOf(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        // A doubled ampersand is skipped whole, so "a&&b" yields no accelerator and returns 0.
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return UpperCaseOf(ReadUtf8Char(caption, i + 1).code);
    }
    return 0;
}

bool PressSpeedButtonAccelerator(const TComponent& form, char32_t typed) {
    char32_t letter = UpperCaseOf(typed);
    for (TComponent* component : form.Components()) {
        auto* button = dynamic_cast<TSpeedButton*>(component);
        if (button && button->Showing() && button->Enabled() &&
            AcceleratorOf(button->Caption()) == letter) {
            button->UserClick();
            return true;
        }
    }
    return false;
}
