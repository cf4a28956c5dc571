/*
 * Derives the names of a KeyPlace from its root and parts: the relative path, the full name a .reg
 * file uses, and a string that ignores letter case. It also steps up and down the path and tests
 * containment using the registry's name comparison.
 */
#include "undo/key_place.h"

#include "platform/registry_name_case.h"
#include "platform/registry_view.h"

#include <algorithm>

namespace {

// LocalMachine, and any value outside the listed cases, falls through to the final return.
const char* RootName(RootKey root) {
    switch (root) {
    case RootKey::CurrentUser:
        return "HKEY_CURRENT_USER";
    case RootKey::ClassesRoot:
        return "HKEY_CLASSES_ROOT";
    case RootKey::LocalMachine:
        break;
    }
    return "HKEY_LOCAL_MACHINE";
}

} // namespace

KeyPlace KeyPlace::Of(RootKey root, RegistryView view, const std::string& path) {
    return {root, PartsIn64BitView(root, view, path)};
}

std::string KeyPlace::Path() const {
    std::string path;
    for (const std::string& part : parts) {
        if (!path.empty())
            path += '\\';
        path += part;
    }
    return path;
}

std::string KeyPlace::FullName() const {
    std::string name = RootName(root);
    for (const std::string& part : parts)
        name += '\\' + part;
    return name;
}

std::string KeyPlace::Identity() const {
    // The root's numeric value is written as one digit, followed by the upper-cased parts, so two
    // spellings of one key give equal strings; for example, root 1 with parts {"Software","x"}
    // gives "1\SOFTWARE\X".
    std::string identity(1, static_cast<char>('0' + static_cast<int>(root)));
    for (const std::string& part : parts)
        identity += '\\' + RegistryUpperCase(part);
    return identity;
}

KeyPlace KeyPlace::Parent() const {
    KeyPlace parent = *this;
    // A place with no parts is its own parent.
    if (!parent.parts.empty())
        parent.parts.pop_back();
    return parent;
}

KeyPlace KeyPlace::Child(const std::string& name) const {
    KeyPlace child = *this;
    child.parts.push_back(name);
    return child;
}

bool KeyPlace::IsAtOrBelow(const KeyPlace& ancestor) const {
    // The size check comes first, so std::equal never reads past the end of parts.
    return root == ancestor.root && ancestor.parts.size() <= parts.size() &&
           std::equal(ancestor.parts.begin(), ancestor.parts.end(), parts.begin(),
                      [](const auto& a, const auto& b) { return SameRegistryName(a, b); });
}
