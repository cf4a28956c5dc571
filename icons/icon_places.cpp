/*
 * Builds the registry key and value names of a slot's icon places, and reads the first location
 * configured in them. Each read sets the root, opens one key, reads one value and closes the key
 * again on the same TRegistry.
 */
#include "icons/icon_places.h"

#include "platform/registry.h"
#include "platform/str_to_int.h"

namespace {

const std::string DefaultIcon = "DefaultIcon";

// A value of any other type counts as absent; the key is closed again either way.
std::optional<std::string> ReadStringPlace(TRegistry& registry, RootKey root,
                                           const std::string& key, const std::string& name) {
    // Set on every read, because the same registry object moves between three roots.
    registry.SetRootKey(root);
    if (!registry.KeyExists(key) || !registry.OpenKey(key, false))
        return std::nullopt;
    std::optional<std::string> text;
    if (registry.ValueExists(name) && registry.GetDataType(name) == TRegDataType::rdString)
        text = registry.ReadString(name);
    registry.CloseKey();
    return text;
}

} // namespace

std::string PerUserClassKey(const IconSlot& slot) {
    return std::string("SOFTWARE\\Classes\\") + slot.classKey;
}

std::string ClassIconKey(const IconSlot& slot) {
    return std::string(slot.classKey) + "\\" + DefaultIcon;
}

std::string MachineClassIconKey(const IconSlot& slot) {
    return "Software\\Classes\\" + ClassIconKey(slot);
}

std::string ShellIconsValueName(const IconSlot& slot) {
    // The Shell Icons table names its values by number: a slot whose shell icon index is 3 reads
    // value "3".
    return IntToStr(slot.shellIconIndex);
}

std::optional<std::string> ReadConfiguredLocation(TRegistry& registry, const IconSlot& slot) {
    std::optional<std::string> found;
    // A slot without a class icon goes straight to the Shell Icons table. A slot with one falls
    // back to that table only when neither class key holds a string.
    if (HasClassIcon(slot)) {
        found = ReadStringPlace(registry, RootKey::CurrentUser,
                                PerUserClassKey(slot) + "\\" + DefaultIcon, slot.valueName);
        if (!found)
            found =
                ReadStringPlace(registry, RootKey::ClassesRoot, ClassIconKey(slot), slot.valueName);
    }
    if (!found && HasShellIconsEntry(slot))
        found = ReadStringPlace(registry, RootKey::LocalMachine, ShellIconsKey,
                                ShellIconsValueName(slot));
    return found;
}
