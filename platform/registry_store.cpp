/*
 * These are the non-virtual helpers of RegistryKey and RegistryStore, built only on their pure
 * virtual members. The typed Query and Set convert through RegistryValue::FromExact and Exact. The
 * store calls that take no view forward to the matching In forms with the 64-bit view.
 */
#include "platform/registry_store.h"

std::optional<RegistryValue> RegistryKey::Query(const std::string& name) {
    std::optional<ExactValue> value = QueryExact(name);
    if (!value)
        return std::nullopt;
    return RegistryValue::FromExact(*value);
}

bool RegistryKey::Set(const std::string& name, const RegistryValue& value) {
    return SetExact(name, value.Exact());
}

bool RegistryStore::KeyExists(RootKey root, const std::string& path) {
    return KeyExistsIn(root, RegistryView::Bits64, path);
}

std::unique_ptr<RegistryKey> RegistryStore::OpenKey(RootKey root, const std::string& path,
                                                    bool create) {
    return OpenKeyIn(root, RegistryView::Bits64, path, create);
}

bool RegistryStore::DeleteKey(RootKey root, const std::string& path) {
    return DeleteKeyIn(root, RegistryView::Bits64, path);
}
