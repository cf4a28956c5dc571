#pragma once
// Group Policy's registry policy file (Registry.pol): the signature "PReg" and version 1, then
// one record per value, "[" key ";" value name ";" type ";" size ";" data "]". Brackets,
// semicolons, key and value name are UTF-16LE, the names each ending in a NUL; type and size
// are little-endian 32-bit numbers. The key carries no root: the file's folder (User or
// Machine) decides it.
#include "platform/registry_store.h"
#include "undo/key_place.h"

#include <string>
#include <vector>

struct PolRecord {
    std::string key;
    std::string name;
    ExactValue value;
};

// A key whose values a Registry.pol of the user's folder holds: below HKEY_CURRENT_USER, with
// a key named Policies (in any ASCII letter case) on its path.
bool IsPolicyKey(const KeyPlace& key);
// The record that sets the value: a string's size counts its terminating NUL.
PolRecord SetRecord(const KeyPlace& key, const std::string& name, const ExactValue& value);
// The record that deletes the value: "**del." and its name, a REG_SZ of one space.
PolRecord DeletionRecord(const KeyPlace& key, const std::string& name);
// The whole file, as bytes.
std::string RegistryPolContent(const std::vector<PolRecord>& records);
