/*
 * Caches one open attempt and one existence check per identity in the 64-bit view, so repeated
 * Find and Exists calls for a place cost one lookup.
 */
#include "undo/real_keys.h"

RealKeys::Known& RealKeys::Look(const KeyPlace& place) {
    auto [found, added] = known_.try_emplace(place.Identity());
    Known& known = found->second;
    if (added) {
        std::string path = place.Path();
        known.key = store_.OpenKeyIn(place.root, RegistryView::Bits64, path, false);
        // Existence is checked separately only when the open failed.
        known.exists = known.key || store_.KeyExistsIn(place.root, RegistryView::Bits64, path);
    }
    return known;
}

RegistryKey* RealKeys::Find(const KeyPlace& place) {
    return Look(place).key.get();
}

bool RealKeys::Exists(const KeyPlace& place) {
    return Look(place).exists;
}
