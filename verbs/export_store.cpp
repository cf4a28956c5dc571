/*
 * Runs Apply's writes against an imagined machine held in a MemoryRegistryStore. Every key reports
 * that it exists, and every open creates the key in memory. Each value set, value delete and key
 * delete is appended to writes_ in call order and also applied to memory, so later reads in the
 * same run see what was written.
 */
#include "verbs/export_store.h"

#include <utility>

class ExportKey : public RegistryKey {
public:
    ExportKey(ExportStore& store, std::unique_ptr<RegistryKey> written, KeyPlace place)
        : store_(store), written_(std::move(written)), place_(std::move(place)) {}

    // Reads come only from memory, so only values written during this export are seen.
    std::optional<ExactValue> QueryExact(const std::string& name) override {
        return written_->QueryExact(name);
    }
    bool SetExact(const std::string& name, const ExactValue& value) override {
        store_.writes_.push_back({place_, false, name, value});
        return written_->SetExact(name, value);
    }
    bool DeleteValue(const std::string& name) override {
        store_.writes_.push_back({place_, false, name, std::nullopt});
        written_->DeleteValue(name);
        // The machine may hold it: the removal is what counts.
        return true;
    }
    std::vector<std::string> SubKeyNames() override { return written_->SubKeyNames(); }
    std::vector<std::string> ValueNames() override { return written_->ValueNames(); }

private:
    ExportStore& store_;
    std::unique_ptr<RegistryKey> written_;
    KeyPlace place_;
};

bool ExportStore::KeyExistsIn(RootKey, RegistryView, const std::string&) {
    return true;
}

std::unique_ptr<RegistryKey> ExportStore::OpenKeyIn(RootKey root, RegistryView view,
                                                    const std::string& path, bool /*create*/) {
    // create is forced to true, so an open never fails for a missing key.
    return std::make_unique<ExportKey>(*this, written_.OpenKeyIn(root, view, path, true),
                                       KeyPlace::Of(root, view, path));
}

bool ExportStore::DeleteKeyIn(RootKey root, RegistryView view, const std::string& path) {
    KeyPlace place = KeyPlace::Of(root, view, path);
    // The root itself is refused and not recorded.
    if (place.parts.empty())
        return false;
    writes_.push_back({std::move(place), true, {}, std::nullopt});
    written_.DeleteKeyIn(root, view, path);
    // Returns true whether or not memory held the key, so a removal that Apply makes only on a key
    // it found is still recorded.
    return true;
}
