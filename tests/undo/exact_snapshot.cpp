/*
 * Copies every key and value reachable from two roots of a RegistryStore into an ExactSnapshot,
 * then lists how two snapshots differ. Walk recurses through subkeys, keying the snapshot by a
 * name that starts with the root's name, while opening each child by its path relative to the
 * root. Differences walks both snapshots' sorted maps and writes one line per change.
 */
#include "tests/undo/exact_snapshot.h"

#include <cstdio>
#include <memory>

namespace {

void Walk(RegistryKey& key, const std::string& name, RootKey root, const std::string& path,
          RegistryStore& store, ExactSnapshot& snapshot) {
    // operator[] makes an entry even for a key with no values, so empty keys are compared too.
    auto& values = snapshot.keys[name];
    for (const std::string& valueName : key.ValueNames())
        values[valueName] = key.QueryExact(valueName).value();
    for (const std::string& child : key.SubKeyNames()) {
        std::string childPath = path.empty() ? child : path + '\\' + child;
        // A child that cannot be opened is left out of the snapshot rather than failing it.
        if (auto childKey = store.OpenKeyIn(root, RegistryView::Bits64, childPath, false))
            Walk(*childKey, name + '\\' + child, root, childPath, store, snapshot);
    }
}

std::string Describe(const ExactValue& value) {
    std::string text = "type " + std::to_string(value.type) + ":";
    for (unsigned char c : value.bytes) {
        char byte[4];
        // Each byte takes a space, two hex digits and the NUL, which fills the four-char buffer
        // exactly; type 4 with bytes 01 00 00 00 reads "type 4: 01 00 00 00".
        std::snprintf(byte, sizeof byte, " %02x", c);
        text += byte;
    }
    return text;
}

} // namespace

ExactSnapshot TakeExactSnapshot(RegistryStore& store) {
    ExactSnapshot snapshot;
    for (auto [root, name] : {std::pair{RootKey::CurrentUser, "HKEY_CURRENT_USER"},
                              std::pair{RootKey::LocalMachine, "HKEY_LOCAL_MACHINE"}})
        if (auto key = store.OpenKeyIn(root, RegistryView::Bits64, "", false))
            Walk(*key, name, root, "", store, snapshot);
    return snapshot;
}

std::vector<std::string> Differences(const ExactSnapshot& before, const ExactSnapshot& after) {
    std::vector<std::string> lines;
    for (const auto& [key, values] : before.keys) {
        auto now = after.keys.find(key);
        if (now == after.keys.end()) {
            // A removed key gives one line; its values are not listed separately.
            lines.push_back("key gone: " + key);
            continue;
        }
        for (const auto& [name, value] : values) {
            auto found = now->second.find(name);
            if (found == now->second.end())
                lines.push_back("value gone: " + key + " \"" + name + "\"");
            else if (!(found->second == value))
                lines.push_back("value changed: " + key + " \"" + name + "\" " + Describe(value) +
                                " -> " + Describe(found->second));
        }
        for (const auto& [name, value] : now->second)
            if (!values.count(name))
                lines.push_back("value added: " + key + " \"" + name + "\" " + Describe(value));
    }
    // Added keys come after all other lines, in the map's sorted order.
    for (const auto& [key, values] : after.keys)
        if (!before.keys.count(key))
            lines.push_back("key added: " + key);
    return lines;
}
