/*
 * Builds an entry's key path below its root, and opens that key in the entry's own root and view.
 */
#include "programs/uninstall_entry.h"

#include "platform/registry.h"

std::string EntryPath(const UninstallEntry& entry) {
    return std::string(UninstallKey) + '\\' + entry.keyName;
}

bool OpenEntry(TRegistry& registry, const UninstallEntry& entry) {
    registry.SetRootKey(entry.place.root);
    registry.SetView(entry.place.view);
    return registry.OpenKey(EntryPath(entry), false);
}
