/*
 * Holds two registry trees in memory, current user and local machine, built from shared Node
 * objects. A key opened through OpenKeyIn holds its Node by shared pointer, so the handle outlives
 * the key's deletion and then sees it as empty. Locate turns each path into a root and a list of
 * parts, and it folds the classes root into the local machine tree. Writes through a key are
 * blocked under paths given to RefuseWritesUnder, while Put writes directly. Snapshot flattens
 * both trees.
 */
#include "platform/memory_registry_store.h"

#include "platform/registry_name_case.h"
#include "platform/registry_view.h"

#include <algorithm>

namespace {

// Only the two roots that Snapshot walks need a name; any other root reads as local machine.
const char* RootName(RootKey root) {
    return root == RootKey::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
}

} // namespace

struct MemoryRegistryStore::Node {
    std::string name;
    std::vector<std::shared_ptr<Node>> children;
    std::vector<std::pair<std::string, ExactValue>> values;
    // Set by MarkDeleted on a key and on all its descendants.
    bool deleted = false;

    // Names match as SameRegistryName decides, while each node keeps the spelling it was created
    // with.
    auto FindChild(const std::string& childName) {
        return std::find_if(children.begin(), children.end(), [&](const auto& child) {
            return SameRegistryName(child->name, childName);
        });
    }
    std::shared_ptr<Node> Child(const std::string& childName) {
        auto found = FindChild(childName);
        return found == children.end() ? nullptr : *found;
    }
    auto FindValue(const std::string& valueName) {
        return std::find_if(values.begin(), values.end(), [&](const auto& value) {
            return SameRegistryName(value.first, valueName);
        });
    }
    // An existing value keeps the spelling of its first name and only takes the new data.
    void SetValue(const std::string& valueName, const ExactValue& value) {
        auto found = FindValue(valueName);
        if (found == values.end())
            values.emplace_back(valueName, value);
        else
            found->second = value;
    }
    // A deleted key holds nothing, and its flag keeps handles still open on it from writing.
    void MarkDeleted() {
        deleted = true;
        for (auto& child : children)
            child->MarkDeleted();
        // Clearing drops the tree's hold on descendants; they live on only while handles still
        // reference them.
        children.clear();
        values.clear();
    }
    // Produces one value entry per value, keyed by key path and value name, and one key entry per
    // descendant; the root path itself is never put into keys. For example, a value V under
    // CurrentUser\A gives the key HKEY_CURRENT_USER\A and the value (HKEY_CURRENT_USER\A, V).
    void Dump(const std::string& path, RegistrySnapshot& snapshot) const {
        for (const auto& [valueName, value] : values)
            snapshot.values.emplace(std::pair{path, valueName}, RegistryValue::FromExact(value));
        for (const auto& child : children) {
            std::string childPath = path + '\\' + child->name;
            snapshot.keys.insert(childPath);
            child->Dump(childPath, snapshot);
        }
    }
};

// A handle on one Node. It keeps a reference to the store, which must outlive it, so that each
// write can check refused paths.
class MemoryRegistryKey : public RegistryKey {
public:
    MemoryRegistryKey(const MemoryRegistryStore& store, MemoryRegistryStore::Location location,
                      std::shared_ptr<MemoryRegistryStore::Node> node)
        : store_(store), location_(std::move(location)), node_(std::move(node)) {}

    // Nothing here checks refusal or the deleted flag; a deleted key's values are already cleared,
    // so every query on it gives nullopt.
    std::optional<ExactValue> QueryExact(const std::string& name) override {
        auto found = node_->FindValue(name);
        if (found == node_->values.end())
            return std::nullopt;
        return found->second;
    }
    bool SetExact(const std::string& name, const ExactValue& value) override {
        if (node_->deleted || store_.IsRefused(location_))
            return false;
        node_->SetValue(name, value);
        return true;
    }
    bool DeleteValue(const std::string& name) override {
        auto found = node_->FindValue(name);
        // A deleted key has no values left, so this returns false for it without checking the
        // flag.
        if (found == node_->values.end() || store_.IsRefused(location_))
            return false;
        node_->values.erase(found);
        return true;
    }
    // Names come in creation order, not sorted.
    std::vector<std::string> SubKeyNames() override {
        std::vector<std::string> names;
        for (const auto& child : node_->children)
            names.push_back(child->name);
        return names;
    }
    std::vector<std::string> ValueNames() override {
        std::vector<std::string> names;
        for (const auto& value : node_->values)
            names.push_back(value.first);
        return names;
    }

private:
    const MemoryRegistryStore& store_;
    MemoryRegistryStore::Location location_;
    std::shared_ptr<MemoryRegistryStore::Node> node_;
};

// Each root is an unnamed Node; Dump supplies the root's name.
MemoryRegistryStore::MemoryRegistryStore()
    : currentUser_(std::make_shared<Node>()), localMachine_(std::make_shared<Node>()) {}

MemoryRegistryStore::~MemoryRegistryStore() = default;

const std::shared_ptr<MemoryRegistryStore::Node>& MemoryRegistryStore::Root(RootKey root) const {
    return root == RootKey::CurrentUser ? currentUser_ : localMachine_;
}

MemoryRegistryStore::Location MemoryRegistryStore::Locate(RootKey root, RegistryView view,
                                                          const std::string& path) const {
    std::vector<std::string> parts = PartsIn64BitView(root, view, path);
    if (root != RootKey::ClassesRoot)
        return {root, std::move(parts)};
    // Wine's HKEY_CLASSES_ROOT is this key and nothing else.
    parts.insert(parts.begin(), {"Software", "Classes"});
    return {RootKey::LocalMachine, std::move(parts)};
}

// A location is refused when a refused entry has the same root and its parts are a prefix of the
// location's, compared part by part with SameRegistryName. For example, refusing Software\X
// refuses Software\X and Software\X\Y but not Software\Xy; an entry with no parts refuses the
// whole root.
bool MemoryRegistryStore::IsRefused(const Location& location) const {
    return std::any_of(refused_.begin(), refused_.end(), [&](const Location& refused) {
        return refused.root == location.root && refused.parts.size() <= location.parts.size() &&
               std::equal(refused.parts.begin(), refused.parts.end(), location.parts.begin(),
                          [](const auto& a, const auto& b) { return SameRegistryName(a, b); });
    });
}

std::shared_ptr<MemoryRegistryStore::Node>
MemoryRegistryStore::Find(const Location& location) const {
    // A location with no parts yields the root node itself.
    std::shared_ptr<Node> node = Root(location.root);
    for (const std::string& part : location.parts) {
        node = node->Child(part);
        if (!node)
            return nullptr;
    }
    return node;
}

// Missing parents are created along the way, and an existing path returns its node unchanged.
// Nothing here checks refusal; the callers do.
std::shared_ptr<MemoryRegistryStore::Node> MemoryRegistryStore::Create(const Location& location) {
    std::shared_ptr<Node> node = Root(location.root);
    for (const std::string& part : location.parts) {
        std::shared_ptr<Node> child = node->Child(part);
        if (!child) {
            child = std::make_shared<Node>();
            child->name = part;
            node->children.push_back(child);
        }
        node = std::move(child);
    }
    return node;
}

bool MemoryRegistryStore::KeyExistsIn(RootKey root, RegistryView view, const std::string& path) {
    return Find(Locate(root, view, path)) != nullptr;
}

std::unique_ptr<RegistryKey> MemoryRegistryStore::OpenKeyIn(RootKey root, RegistryView view,
                                                            const std::string& path, bool create) {
    Location location = Locate(root, view, path);
    std::shared_ptr<Node> node = Find(location);
    // A refused path below an existing key may still hold missing parents; checking the full
    // path first means a refused create leaves nothing behind.
    if (!node && create && !IsRefused(location))
        node = Create(location);
    if (!node)
        return nullptr;
    return std::make_unique<MemoryRegistryKey>(*this, std::move(location), std::move(node));
}

bool MemoryRegistryStore::DeleteKeyIn(RootKey root, RegistryView view, const std::string& path) {
    Location location = Locate(root, view, path);
    // A root cannot be deleted.
    if (location.parts.empty())
        return false;
    Location parentLocation = location;
    parentLocation.parts.pop_back();
    std::shared_ptr<Node> parent = Find(parentLocation);
    if (!parent)
        return false;
    auto found = parent->FindChild(location.parts.back());
    if (found == parent->children.end())
        return false;
    (*found)->MarkDeleted();
    parent->children.erase(found);
    return true;
}

void MemoryRegistryStore::RefuseWritesUnder(RootKey root, const std::string& path) {
    // Refusals are stored as Locate gives them for the 64-bit view.
    refused_.push_back(Locate(root, RegistryView::Bits64, path));
}

void MemoryRegistryStore::Put(RootKey root, const std::string& path, const std::string& name,
                              const RegistryValue& value) {
    // Goes through Create directly, so it writes even under a refused path and creates any missing
    // keys.
    Create(Locate(root, RegistryView::Bits64, path))->SetValue(name, value.Exact());
}

std::optional<RegistryValue> MemoryRegistryStore::Get(RootKey root, const std::string& path,
                                                      const std::string& name) {
    std::unique_ptr<RegistryKey> key = OpenKey(root, path, false);
    // A key that cannot be opened gives nullopt rather than an error.
    return key ? key->Query(name) : std::nullopt;
}

RegistrySnapshot MemoryRegistryStore::Snapshot() const {
    RegistrySnapshot snapshot;
    // Classes root entries show up under the local machine tree, because Locate stores them there.
    for (RootKey root : {RootKey::CurrentUser, RootKey::LocalMachine})
        Root(root)->Dump(RootName(root), snapshot);
    return snapshot;
}
