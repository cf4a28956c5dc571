// Apply's icon step: each marked slot's location into its registry places.
#include "icons/icon_places.h"
#include "icons/icon_slots.h"
#include "icons/shell_icons.h"
#include "platform/list_box.h"
#include "platform/registry.h"
#include "settings/unapplied.h"

void ShellIcons::WriteIcons(RegistryStore& store, std::vector<UnappliedSetting>& unapplied) {
    for (const IconSlot& slot : IconSlots())
        if (!WriteSlotIcon(store, slot))
            unapplied.push_back(
                {nullptr, Unapplied::KeyUnavailable, list_.Items().at(slot.position)});
}

bool ShellIcons::WriteSlotIcon(RegistryStore& store, const IconSlot& slot) {
    if (!IconChanged.at(slot.position))
        return true;
    bool written = true;
    const std::string& location = IconLocations.at(slot.position);
    TRegistry registry(store);
    if (HasClassIcon(slot)) {
        // Written to the machine's key itself: through HKEY_CLASSES_ROOT, Windows would put
        // it in the per-user copy while that exists. The copy goes only once the icon is
        // written, so a refused write leaves the user's own icon in place.
        registry.SetRootKey(RootKey::LocalMachine);
        if (registry.OpenKey(MachineClassIconKey(slot), true)) {
            registry.WriteString(slot.valueName, location);
            registry.CloseKey();
            registry.SetRootKey(RootKey::CurrentUser);
            if (registry.OpenKey(PerUserClassKey(slot), false)) {
                registry.DeleteKey(PerUserClassKey(slot) + "\\DefaultIcon");
                registry.CloseKey();
            }
        } else {
            written = false;
        }
    }
    if (HasShellIconsEntry(slot)) {
        registry.SetRootKey(RootKey::LocalMachine);
        if (registry.OpenKey(ShellIconsKey, true)) {
            registry.WriteString(ShellIconsValueName(slot), location);
            registry.CloseKey();
        } else {
            written = false;
        }
    }
    return written;
}
