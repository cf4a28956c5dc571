// A tab's section of a profile.
#include "icons/shell_icons.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/list_box.h"
#include "platform/page_control.h"
#include "platform/string_list.h"
#include "profiles/profiles.h"
#include "settings/setting_caption.h"

namespace {

bool HoldsLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

void AddBoxLine(const TControl& control, TStringList& lines) {
    const auto& box = static_cast<const TCheckBox&>(control);
    lines.Add(box.Name() + "=" + (box.Checked() ? "1" : "0"));
}

// The controls of a given class lying directly in `holder`, in its order.
template <class Each>
void ForEachOfClass(const TControl& holder, std::string_view className, Each each) {
    for (const TControl* control : static_cast<const TWinControl&>(holder).Controls())
        if (control->ClassNameIs(className))
            each(*control);
}

} // namespace

void Profiles::WriteTabProfile(const TTabSheet& tab, TStringList& lines,
                               std::vector<std::string>& leftOut) const {
    lines.Add("[" + tab.Name() + "]");
    const auto& iconList = FindAs<TListBox>(form_, "IconsListBox");
    // Kinds are told by their exact class name, so that a control of another kind that
    // happens to derive from one of these is never written.
    for (const TControl* control : tab.Controls()) {
        if (control->ClassNameIs("TCheckBox")) {
            AddBoxLine(*control, lines);
        } else if (control->ClassNameIs("TPanel")) {
            ForEachOfClass(*control, "TEdit", [&](const TControl& edit) {
                const std::string& text = static_cast<const TEdit&>(edit).Text();
                if (HoldsLineBreak(text))
                    leftOut.push_back(SettingCaption(edit));
                else
                    lines.Add(edit.Name() + "=" + text);
            });
        } else if (control->ClassNameIs("TGroupBox")) {
            ForEachOfClass(*control, "TCheckBox",
                           [&](const TControl& box) { AddBoxLine(box, lines); });
        } else if (control == &iconList) {
            // A slot keeps its line, since the section's lines are told apart by their
            // place; the empty line leaves the slot alone when the profile is loaded.
            for (int slot = 0; slot < iconList.Count(); ++slot) {
                const std::string& location = icons_.IconLocations.at(slot);
                if (HoldsLineBreak(location)) {
                    leftOut.push_back(iconList.Items().at(slot));
                    lines.Add("");
                } else {
                    lines.Add(location);
                }
            }
        }
    }
}
