#pragma once
// Values of the real registry exactly as it holds them, and a guard that puts back what a
// Wine test changed there, since the whole test run shares one prefix.
#include "platform/win32/windows_api.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct RawValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
    friend bool operator==(const RawValue&, const RawValue&) = default;
};

std::optional<RawValue> RawGet(HKEY root, const std::wstring& path, const std::wstring& name);
// Creates the key when it is missing.
void RawSet(HKEY root, const std::wstring& path, const std::wstring& name, const RawValue& v);
void RawDelete(HKEY root, const std::wstring& path, const std::wstring& name);

// Values as the registry holds them: a REG_SZ with its final NUL, a REG_DWORD, a REG_BINARY.
RawValue Text(const std::wstring& text);
RawValue Dword(DWORD value);
RawValue Binary(std::vector<BYTE> bytes);

// Puts the registry back as it was: the values a test names, and the keys that Read and
// Apply may create (removed again, from the first one that was missing).
class RegistryRestorer {
public:
    RegistryRestorer();
    ~RegistryRestorer();
    RegistryRestorer(const RegistryRestorer&) = delete;
    RegistryRestorer& operator=(const RegistryRestorer&) = delete;

    void NoteValue(HKEY root, const std::wstring& path, const std::wstring& name);

private:
    void NoteKey(HKEY root, const std::wstring& path);

    struct Noted {
        HKEY root;
        std::wstring path, name;
        std::optional<RawValue> value;
    };
    std::vector<Noted> values_;
    std::set<std::pair<HKEY, std::wstring>> missingKeys_;
};
