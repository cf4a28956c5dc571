/*
 * Decides which settings a profile changed that Apply would really change. TakeProfileValues reads
 * each tab except the icon tab as a profile writes it, plus the icon locations. FindDifferences
 * compares these with a snapshot taken before the profile was loaded. For each setting that
 * changed, it rehearses that setting's write alone on a RehearsalStore over the real registry. The
 * setting is kept only when a value reads differently afterwards or a deleted key existed.
 * StillDiffers repeats one such rehearsal later, against the window as it is then.
 */
#include "verbs/setting_differences.h"

#include "icons/icon_slots.h"
#include "icons/shell_icons.h"
#include "mainwindow/form1.h"
#include "platform/list_box.h"
#include "platform/page_control.h"
#include "platform/string_list.h"
#include "profiles/profiles.h"
#include "settings/setting_caption.h"
#include "settings/settings.h"
#include "undo/real_keys.h"
#include "undo/rehearsal_store.h"

#include <functional>
#include <map>

namespace {

// Whether the writes, rehearsed on `registry`, would change a value there or remove a key;
// a key created empty changes no setting.
bool WritesChangeRegistry(RegistryStore& registry,
                          const std::function<void(RegistryStore&)>& writes) {
    RealKeys real(registry);
    RehearsalStore rehearsal(real);
    // The writes go only to the rehearsal, whose record then lists every value it touched and
    // every key it deleted.
    writes(rehearsal);
    const RehearsalRecord& record = rehearsal.Record();
    for (const auto& [place, name] : record.changedValues) {
        RegistryKey* was = real.Find(place);
        std::unique_ptr<RegistryKey> now =
            rehearsal.OpenKeyIn(place.root, RegistryView::Bits64, place.Path(), false);
        // A missing key or value reads as nullopt on either side, so writing "1" over a stored
        // "1", or deleting a value that is absent, changes nothing.
        if ((was ? was->QueryExact(name) : std::nullopt) !=
            (now ? now->QueryExact(name) : std::nullopt))
            return true;
    }
    // Deleting a key counts only when the key exists in the real registry.
    for (const KeyPlace& place : record.deletedKeys)
        if (real.Exists(place))
            return true;
    return false;
}

const TTabSheet& IconTab(const TForm1& form) {
    return FindAs<TTabSheet>(form, IconTabName);
}

std::string SlotLine(const TForm1& form, int slot, const std::string& was) {
    const auto& list = FindAs<TListBox>(form, "IconsListBox");
    // The caption is the icon list's item at `slot`, so slot indexes must match the list's items
    // and IconLocations; at() throws when they do not.
    return TabCaptionOf(list) + " / " + list.Items().at(slot) + ": " + was + " -> " +
           form.IconsPart().IconLocations.at(slot);
}

bool SlotDiffers(const TForm1& form, int slot, RegistryStore& registry) {
    return WritesChangeRegistry(registry, [&](RegistryStore& store) {
        form.IconsPart().WriteSlotIcon(store, IconSlots().at(slot));
    });
}

} // namespace

ProfileValues TakeProfileValues(const TForm1& form) {
    ProfileValues values;
    const auto& pages = FindAs<TPageControl>(form, "PageControl1");
    for (int i = 0; i < pages.PageCount(); ++i) {
        const TTabSheet& tab = *pages.Page(i);
        // The icon tab is skipped because icon slots are compared separately, through
        // iconLocations.
        if (&tab == &IconTab(form))
            continue;
        TStringList lines;
        std::vector<std::string> leftOut;
        // The reasons for lines left out of the profile are not used here.
        form.ProfilesPart().WriteTabProfile(tab, lines, leftOut);
        for (const std::string& line : lines.Lines())
            if (std::size_t equals = line.find('='); equals != std::string::npos)
                values.controls.push_back({line.substr(0, equals), line.substr(equals + 1)});
    }
    values.iconLocations = form.IconsPart().IconLocations;
    return values;
}

Differences FindDifferences(const TForm1& form, const ProfileValues& before,
                            RegistryStore& registry) {
    std::map<std::string, std::string> was;
    for (const ProfileValues::Entry& entry : before.controls)
        was[entry.name] = entry.value;
    Differences found;
    for (const ProfileValues::Entry& entry : TakeProfileValues(form).controls) {
        // A name missing from `before` is inserted with "" here, so any non-empty value for it
        // counts as changed.
        if (was[entry.name] == entry.value)
            continue;
        const auto& control = FindAs<TControl>(form, entry.name);
        std::optional<Unapplied> why;
        bool changes = WritesChangeRegistry(registry, [&](RegistryStore& store) {
            why = form.SettingsPart().WriteChange(control, store);
        });
        // A reason to pass the setting over wins, even when the rehearsed write would change the
        // registry.
        if (why)
            found.unapplied.push_back({&control, *why, {}});
        else if (changes)
            found.settings.push_back(
                {SettingPlace(control) + ": " + was[entry.name] + " -> " + entry.value, &control,
                 -1});
    }
    const ShellIcons& icons = form.IconsPart();
    for (int slot = 0; slot < static_cast<int>(icons.IconChanged.size()); ++slot) {
        const std::string& old = before.iconLocations.at(slot);
        // The cheap tests come first, so the rehearsal runs only for a slot that is marked changed
        // and whose location differs from the one before.
        if (icons.IconChanged[slot] && old != icons.IconLocations.at(slot) &&
            SlotDiffers(form, slot, registry))
            found.settings.push_back({SlotLine(form, slot, old), nullptr, slot});
    }
    return found;
}

bool StillDiffers(const TForm1& form, const SettingDifference& difference,
                  RegistryStore& registry) {
    // A null control marks an icon slot difference.
    if (!difference.control)
        return SlotDiffers(form, difference.slot, registry);
    return WritesChangeRegistry(registry, [&](RegistryStore& store) {
        // The reason WriteChange may return is not used here; only the registry change decides.
        form.SettingsPart().WriteChange(*difference.control, store);
    });
}
