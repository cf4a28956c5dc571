/*
 * Reads the access password from HKEY_LOCAL_MACHINE. OpenPasswordKey and PasswordOfOpenKey serve
 * callers that hold an accessor, and ReadStoredPassword chains them on an accessor of its own.
 */
#include "app/password/stored_password.h"

#include "platform/registry.h"

bool OpenPasswordKey(TRegistry& registry) {
    // KeyExists goes first, and OpenKey gets false, so a missing key is never created here.
    return registry.KeyExists(PasswordKey) && registry.OpenKey(PasswordKey, false);
}

std::optional<std::string> PasswordOfOpenKey(TRegistry& registry) {
    if (registry.ValueExists(PasswordValue) &&
        registry.GetDataType(PasswordValue) == TRegDataType::rdString)
        return registry.ReadString(PasswordValue);
    return std::nullopt;
}

std::optional<std::string> ReadStoredPassword(RegistryStore& store) {
    TRegistry registry(store);
    registry.SetRootKey(RootKey::LocalMachine);
    if (!OpenPasswordKey(registry))
        return std::nullopt;
    std::optional<std::string> stored = PasswordOfOpenKey(registry);
    // The key is closed only after a successful open.
    registry.CloseKey();
    return stored;
}
