#pragma once
// The store a profile's export runs Apply's writes on. It reads no registry: it stands for a
// machine that may hold any key, so every key opens and a removal that Apply makes only where
// it finds a key is kept; of values it holds only those written to it. It records every value
// set or deleted and every key deleted, in order, as a .reg file replays them.
#include "platform/memory_registry_store.h"
#include "undo/key_place.h"

#include <optional>
#include <string>
#include <vector>

// A value set (`value`), a value deleted (no `value`), or, with `removesKey`, the key deleted
// with everything below it.
struct RegistryWrite {
    KeyPlace key;
    bool removesKey = false;
    std::string name;
    std::optional<ExactValue> value;
};

class ExportStore : public RegistryStore {
public:
    bool KeyExistsIn(RootKey root, RegistryView view, const std::string& path) override;
    std::unique_ptr<RegistryKey> OpenKeyIn(RootKey root, RegistryView view, const std::string& path,
                                           bool create) override;
    bool DeleteKeyIn(RootKey root, RegistryView view, const std::string& path) override;

    const std::vector<RegistryWrite>& Writes() const { return writes_; }

private:
    friend class ExportKey;

    MemoryRegistryStore written_;
    std::vector<RegistryWrite> writes_;
};
