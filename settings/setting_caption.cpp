/*
 * Builds the name that a message shows for a setting, from the control's caption, its panel's
 * first label or its name, with the tab it stands on in front.
 */
#include "settings/setting_caption.h"

#include "platform/control.h"

std::string WithoutAccelerators(const std::string& caption) {
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // An "&" is dropped and the next character kept, so "&&Save" gives "&Save" and "Sa&ve"
        // gives "Save"; a trailing "&" is kept.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

std::string SettingCaption(const TControl& control) {
    if (control.ClassNameIs("TCheckBox"))
        return WithoutAccelerators(control.Caption());
    if (const TWinControl* holder = control.Parent())
        for (const TControl* sibling : holder->Controls())
            if (sibling->ClassNameIs("TLabel") && !sibling->Caption().empty()) {
                // A message puts its own punctuation after the name.
                std::string caption = WithoutAccelerators(sibling->Caption());
                if (caption.ends_with(':'))
                    caption.pop_back();
                return caption;
            }
    return control.Name();
}

std::string TabCaptionOf(const TControl& control) {
    // The search starts at the control itself and climbs through its parents, so the nearest tab
    // sheet wins.
    for (const TControl* c = &control; c; c = c->Parent())
        if (c->ClassNameIs("TTabSheet"))
            return WithoutAccelerators(c->Caption());
    return {};
}

std::string SettingPlace(const TControl& control) {
    return TabCaptionOf(control) + " / " + SettingCaption(control);
}
