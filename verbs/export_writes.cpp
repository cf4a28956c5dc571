#include "verbs/export_writes.h"

#include "i18n/message_texts.h"
#include "icons/shell_icons.h"
#include "mainwindow/form1.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "platform/list_box.h"
#include "platform/string_list.h"
#include "profiles/profile_export_texts.h"
#include "profiles/profiles.h"
#include "settings/bound_rows.h"
#include "settings/catalogue.h"
#include "settings/change_tracker.h"
#include "settings/setting_caption.h"
#include "settings/settings.h"
#include "verbs/registry_pol.h"

#include <algorithm>
#include <set>

namespace {

// The controls the profile's lines name, by the loader's rule: the text before the first "=".
std::set<const TComponent*> NamedControls(const TForm& form, const TStringList& profile) {
    std::set<const TComponent*> named;
    for (const std::string& line : profile.Lines())
        if (std::size_t equals = line.find('='); equals != std::string::npos)
            if (const TComponent* found = form.FindComponent(line.substr(0, equals)))
                named.insert(found);
    return named;
}

bool NamesIconSection(const TStringList& profile) {
    return std::any_of(profile.Lines().begin(), profile.Lines().end(), OpensIconSection);
}

// Why the .reg file cannot hold the row's write, in `texts`' language; "" when it can.
std::string MachineDependence(const SettingRow& row, const MessageTexts& texts) {
    switch (row.encoding) {
    case Encoding::BinaryFirstByte:
        return texts.Named(ExportLeftOutOneByte);
    case Encoding::ClassIcon:
        return texts.Named(ExportLeftOutFileClass);
    default:
        return {};
    }
}

TControl& ControlOf(const BoundRow& b) {
    return b.box ? static_cast<TControl&>(*b.box) : *b.edit;
}

// The control that carries the row's change mark.
TControl& MarkHolder(const BoundRow& b) {
    return b.box ? static_cast<TControl&>(*b.box) : *b.edit->Parent();
}

// Marks exactly the named rows whose write the export can hold, and lists every named row.
std::vector<ExportedSetting> MarkNamedRows(TForm1& form, const TStringList& profile) {
    const MessageTexts& texts = form.Texts();
    const std::set<const TComponent*> named = NamedControls(form, profile);
    std::vector<ExportedSetting> settings;
    for (const BoundRow& b : BindCatalogue(form)) {
        TControl& control = ControlOf(b);
        std::string dependence = MachineDependence(*b.row, texts);
        bool exported = named.contains(&control) && dependence.empty();
        if (exported)
            ChangeTracker::Mark(MarkHolder(b));
        else
            ChangeTracker::Unmark(MarkHolder(b));
        if (!named.contains(&control))
            continue;
        bool underPolicies =
            IsPolicyKey(KeyPlace::Of(b.row->root, RegistryView::Bits64, b.row->key));
        settings.push_back({SettingPlace(control), dependence,
                            underPolicies ? dependence : texts.Named(ExportLeftOutNoPolicy)});
    }
    return settings;
}

// Marks every icon slot when the profile has an icon section (the loader has checked that it
// holds a line for each), and lists them; Registry.pol holds none of their places.
std::vector<ExportedSetting> MarkIconSlots(TForm1& form, const TStringList& profile) {
    ShellIcons& icons = form.IconsPart();
    icons.ClearIconMarks();
    if (!NamesIconSection(profile))
        return {};
    auto& list = FindAs<TListBox>(form, "IconsListBox");
    std::vector<ExportedSetting> slots;
    for (int slot = 0; slot < list.Count(); ++slot) {
        icons.ChangeSlot(slot, icons.IconLocations.at(slot), std::nullopt);
        slots.push_back({TabCaptionOf(list) + " / " + list.Items().at(slot),
                         {},
                         form.Texts().Named(ExportLeftOutNoPolicy)});
    }
    return slots;
}

} // namespace

ProfileWrites WritesOfProfile(TForm1& form, const TStringList& profile) {
    ProfileWrites result;
    result.settings = MarkNamedRows(form, profile);
    std::vector<ExportedSetting> slots = MarkIconSlots(form, profile);
    result.settings.insert(result.settings.end(), slots.begin(), slots.end());
    ExportStore store;
    // Every key opens in the export store and the rows that decide by a value they read are
    // not marked, so no marked setting is left unwritten.
    form.SettingsPart().WriteChanges(store);
    result.writes = store.Writes();
    return result;
}
