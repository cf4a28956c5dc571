// Loading a profile: each line takes effect in turn, through the same handlers and marks as
// the user's own changes.
#include "icons/icon_location.h"
#include "icons/shell_icons.h"
#include "platform/application.h"
#include "platform/check_box.h"
#include "platform/code_points.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/string_list.h"
#include "profiles/profiles.h"
#include "settings/change_tracker.h"
#include "settings/settings.h"

bool OpensIconSection(const std::string& line) {
    return CodePointCount(line) >= 2 &&
           WithoutLastCodePoints(WithoutFirstCodePoints(line, 1), 1) == IconTabName;
}

bool Profiles::ApplyProfile(const TStringList& lines) {
    bool anySetting = false;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string& line = lines[i];
        std::size_t equals = line.find('=');
        if (equals != std::string::npos) {
            anySetting |= ApplyValue(line.substr(0, equals), line.substr(equals + 1));
        } else if (OpensIconSection(line)) {
            anySetting = true;
            i = ApplyIconSection(lines, i);
        }
    }
    return anySetting;
}

bool Profiles::IsSettingControl(const std::string& name) const {
    // The whole window, whatever section the line stands in.
    TComponent* component = form_.FindComponent(name);
    return component && (component->ClassNameIs("TCheckBox") || component->ClassNameIs("TEdit"));
}

bool Profiles::ApplyValue(const std::string& name, const std::string& value) {
    if (!IsSettingControl(name))
        return false;
    TComponent* component = form_.FindComponent(name);
    if (component->ClassNameIs("TCheckBox")) {
        // Only a change of state runs the box's click handler, which toggles its mark.
        static_cast<TCheckBox*>(component)->SetChecked(value == "1");
    } else {
        auto* edit = static_cast<TEdit*>(component);
        if (edit->Text() == value)
            return true;
        edit->SetText(value);
        edit->SetModified(true);
        settings_.EditChange(edit);
    }
    return true;
}

int Profiles::ApplyIconSection(const TStringList& lines, int opener) {
    const Platform& services = form_.Application().Services();
    auto& iconList = FindAs<TListBox>(form_, "IconsListBox");
    int i = opener;
    for (int slot = 0; slot < iconList.Count(); ++slot) {
        // Past the last line this raises "List index out of bounds" with the missing line.
        const std::string& location = lines[++i];
        // An empty line is a slot whose location the profile could not keep.
        if (location.empty() || location == icons_.IconLocations.at(slot))
            continue;
        // The picture first: a bad number or a missing icon stops the load before the slot
        // changes at all, so that its location and its mark never disagree.
        std::optional<TIcon> picture = LocationPicture(services.files, services.icons, location);
        icons_.ChangeSlot(slot, location, picture);
    }
    iconList.Repaint();
    changes_.UpdateZastosujButton();
    return i;
}
