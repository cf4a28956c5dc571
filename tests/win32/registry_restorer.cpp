/*
 * Reads, writes and deletes registry values byte for byte, and puts the registry back when a
 * RegistryRestorer is destroyed. The constructor records, for every key the settings catalogue
 * names, the shortest prefix of its path that KeyThere reports absent. NoteValue records a value's
 * current bytes, or that it is absent, and must run before the test changes it. The destructor
 * first rewrites or deletes each noted value, then deletes each recorded missing key with its
 * whole tree, so keys created during the test are gone again.
 */
#include "tests/win32/registry_restorer.h"

#include "platform/win32/registry_roots.h"
#include "platform/win32/wide_text.h"
#include "settings/catalogue.h"
#include "tests/win32/registry_keys.h"

#include <gtest/gtest.h>

// The first call passes no buffer and only learns the size. RRF_NOEXPAND keeps REG_EXPAND_SZ bytes
// as stored. A missing key or value gives nullopt.
std::optional<RawValue> RawGet(HKEY root, const std::wstring& path, const std::wstring& name) {
    RawValue value;
    DWORD size = 0;
    if (RegGetValueW(root, path.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &value.type,
                     nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    value.bytes.resize(size);
    if (RegGetValueW(root, path.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &value.type,
                     value.bytes.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    // Trims the buffer to the byte count the second read actually returned.
    value.bytes.resize(size);
    return value;
}

void RawSet(HKEY root, const std::wstring& path, const std::wstring& name, const RawValue& v) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, name.c_str(), 0, v.type, v.bytes.data(),
                   static_cast<DWORD>(v.bytes.size()));
    RegCloseKey(key);
}

void RawDelete(HKEY root, const std::wstring& path, const std::wstring& name) {
    RegDeleteKeyValueW(root, path.c_str(), name.c_str());
}

RawValue Text(const std::wstring& text) {
    RawValue v{REG_SZ, {}};
    auto* bytes = reinterpret_cast<const BYTE*>(text.c_str());
    // Counts the final NUL, so "ab" becomes 3 wide characters, 6 bytes.
    v.bytes.assign(bytes, bytes + (text.size() + 1) * sizeof(wchar_t));
    return v;
}

RawValue Dword(DWORD value) {
    auto* bytes = reinterpret_cast<const BYTE*>(&value);
    // The four bytes in memory order, so on x86 the value 400 (0x190) is stored as 90 01 00 00.
    return {REG_DWORD, {bytes, bytes + 4}};
}

RawValue Binary(std::vector<BYTE> bytes) {
    return {REG_BINARY, std::move(bytes)};
}

RegistryRestorer::RegistryRestorer() {
    for (const SettingRow& row : Catalogue()) {
        // Both keys of a row are noted, since Read and Apply may create either of them.
        NoteKey(PredefinedKey(row.root), Wide(row.key));
        if (!row.secondKey.empty())
            NoteKey(PredefinedKey(row.root), Wide(row.secondKey));
    }
}

RegistryRestorer::~RegistryRestorer() {
    // Values are restored before the missing trees are removed, so a value under a created key is
    // deleted with that key.
    for (const auto& [root, path, name, value] : values_) {
        if (value)
            RawSet(root, path, name, *value);
        else
            RawDelete(root, path, name);
    }
    for (const auto& [root, path] : missingKeys_)
        RegDeleteTreeW(root, path.c_str());
}

void RegistryRestorer::NoteValue(HKEY root, const std::wstring& path, const std::wstring& name) {
    NoteKey(root, path);
    values_.push_back({root, path, name, RawGet(root, path, name)});
}

void RegistryRestorer::NoteKey(HKEY root, const std::wstring& path) {
    // Tries each prefix in turn: for "A\\B\\C" it checks "A", then "A\\B", then "A\\B\\C". Only
    // the first missing one is kept, because deleting its tree removes everything beneath. When
    // `at` is npos, substr yields the whole path and the loop ends after that check.
    for (std::size_t at = path.find(L'\\');; at = path.find(L'\\', at + 1)) {
        std::wstring prefix = path.substr(0, at);
        if (!KeyThere(root, prefix)) {
            missingKeys_.insert({root, prefix});
            return;
        }
        if (at == std::wstring::npos)
            return;
    }
}
