/*
 * Keys opened at or below the refused place are wrapped so that reads reach the inner store while
 * value writes and deletions report failure. Keys opened anywhere else, and whole-key existence
 * checks and deletions, go straight to the inner store.
 */
#include "tests/undo/refusing_store.h"

namespace {

// Created only by RefusingStore::OpenKeyIn for keys inside the refused place. It owns the inner
// key.
class RefusingKey : public RegistryKey {
public:
    explicit RefusingKey(std::unique_ptr<RegistryKey> inner) : inner_(std::move(inner)) {}

    std::optional<ExactValue> QueryExact(const std::string& name) override {
        return inner_->QueryExact(name);
    }
    // Returns failure without passing the write on, so the inner store keeps its value.
    bool SetExact(const std::string&, const ExactValue&) override { return false; }
    bool DeleteValue(const std::string&) override { return false; }
    std::vector<std::string> SubKeyNames() override { return inner_->SubKeyNames(); }
    std::vector<std::string> ValueNames() override { return inner_->ValueNames(); }

private:
    std::unique_ptr<RegistryKey> inner_;
};

} // namespace

std::unique_ptr<RegistryKey> RefusingStore::OpenKeyIn(RootKey root, RegistryView view,
                                                      const std::string& path, bool create) {
    // With nothing refused, or a place outside the refused one, the call goes to the inner store
    // unchanged, `create` included.
    if (!refused_ || !KeyPlace::Of(root, view, path).IsAtOrBelow(*refused_))
        return inner_.OpenKeyIn(root, view, path, create);
    // Inside the refused place, a missing key is not created: the open uses `create` false, so the
    // caller gets null and the inner store is left without the key.
    std::unique_ptr<RegistryKey> key = inner_.OpenKeyIn(root, view, path, false);
    return key ? std::make_unique<RefusingKey>(std::move(key)) : nullptr;
}
