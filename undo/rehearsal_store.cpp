/*
 * Lays a rehearsal's registry changes over the real registry without touching it, as three trees
 * of Node, one for each root, indexed by the root's integer value. RehearsalKey answers a read
 * from its node's own values first. It falls back to the real key at the same place only while the
 * node does not hide the registry, and it sends every write into the node and into the record.
 * Exists walks a tree along a path to decide what the rehearsal would see. OpenKeyIn and
 * DeleteKeyIn use it to tell real changes from requests that change nothing. Deleting a key swaps
 * its node for a fresh Deleted one and marks the old subtree gone, so handles already given out
 * stop reading and writing.
 */
#include "undo/rehearsal_store.h"

#include "platform/registry_name_case.h"
#include "undo/real_keys.h"

#include <algorithm>
#include <optional>

namespace {

// What the rehearsal has done to a key. A created or deleted key hides the registry: nothing
// of the registry's shows in it or below it.
enum class Presence { AsInRegistry, Created, Deleted };

// Returns the first pair whose name matches under SameRegistryName, or list.end(). The template
// serves both the children and the values lists and yields mutable iterators into them.
template <class List> auto FindNamed(List& list, const std::string& name) {
    return std::find_if(list.begin(), list.end(),
                        [&](const auto& entry) { return SameRegistryName(entry.first, name); });
}

// Keeps a name from being listed twice when the overlay adds a name that the registry's listing
// already holds.
bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return SameRegistryName(n, name); });
}

} // namespace

// Held by shared_ptr so that an open RehearsalKey keeps its node alive after a deletion replaces
// that node in its parent.
struct RehearsalStore::Node {
    Presence presence = Presence::AsInRegistry;
    // Taken out by a deletion: a handle still open on it neither reads nor writes, as a
    // handle on a deleted key of the registry does not.
    bool gone = false;
    // Each name appears once, compared by SameRegistryName, because EnsureChild and DeleteKeyIn
    // look a name up before adding it.
    std::vector<std::pair<std::string, std::shared_ptr<Node>>> children;
    // The values the rehearsal set, and none for those it deleted.
    std::vector<std::pair<std::string, std::optional<ExactValue>>> values;

    bool HidesRegistry() const { return presence != Presence::AsInRegistry; }
    Node* Child(const std::string& name) {
        auto found = FindNamed(children, name);
        return found == children.end() ? nullptr : found->second.get();
    }
    // A child added here is AsInRegistry, so building a path changes nothing the rehearsal shows:
    // reads still fall through to the registry.
    std::shared_ptr<Node> EnsureChild(const std::string& name) {
        auto found = FindNamed(children, name);
        if (found != children.end())
            return found->second;
        return children.emplace_back(name, std::make_shared<Node>()).second;
    }
    // Recurses over the whole subtree, so handles open on any key below the deleted one stop as
    // well.
    void MarkGone() {
        gone = true;
        for (auto& child : children)
            child.second->MarkGone();
    }
};

class RehearsalKey : public RegistryKey {
public:
    RehearsalKey(RehearsalStore& store, std::shared_ptr<RehearsalStore::Node> node, KeyPlace place)
        : store_(store), node_(std::move(node)), place_(std::move(place)) {}

    // Order: a gone node shows nothing, then the node's own entry wins, and that entry is nullopt
    // for a value the rehearsal deleted. Next, a created or deleted node shows nothing more, and
    // only then is the registry asked.
    std::optional<ExactValue> QueryExact(const std::string& name) override {
        if (node_->gone)
            return std::nullopt;
        auto found = FindNamed(node_->values, name);
        if (found != node_->values.end())
            return found->second;
        if (node_->HidesRegistry())
            return std::nullopt;
        RegistryKey* key = store_.registry_.Find(place_);
        return key ? key->QueryExact(name) : std::nullopt;
    }
    bool SetExact(const std::string& name, const ExactValue& value) override {
        return Change(name, value);
    }
    bool DeleteValue(const std::string& name) override {
        // Read before Change, so the result tells whether the value was visible beforehand. A
        // handle on a gone node returns false.
        bool existed = QueryExact(name).has_value();
        return Change(name, std::nullopt) && existed;
    }
    // Registry names minus the children the rehearsal deleted, then created children not already
    // listed. An AsInRegistry child adds nothing of its own.
    std::vector<std::string> SubKeyNames() override {
        std::vector<std::string> names;
        if (node_->gone)
            return names;
        for (const std::string& name : RegistryNames(&RegistryKey::SubKeyNames)) {
            RehearsalStore::Node* child = node_->Child(name);
            if (!child || child->presence != Presence::Deleted)
                names.push_back(name);
        }
        for (const auto& [name, child] : node_->children)
            if (child->presence == Presence::Created && !Contains(names, name))
                names.push_back(name);
        return names;
    }
    std::vector<std::string> ValueNames() override {
        std::vector<std::string> names;
        if (node_->gone)
            return names;
        // A values entry holding nullopt drops the registry's value of that name, and a set entry
        // keeps it.
        for (const std::string& name : RegistryNames(&RegistryKey::ValueNames)) {
            auto found = FindNamed(node_->values, name);
            if (found == node_->values.end() || found->second)
                names.push_back(name);
        }
        for (const auto& [name, value] : node_->values)
            if (value && !Contains(names, name))
                names.push_back(name);
        return names;
    }

private:
    // Every set or delete through a live handle is logged and sets changesAnything, without
    // comparing with the value already there, so changedValues may list the same place and name
    // more than once.
    bool Change(const std::string& name, std::optional<ExactValue> value) {
        if (node_->gone)
            return false;
        store_.record_.changedValues.emplace_back(place_, name);
        store_.record_.changesAnything = true;
        auto found = FindNamed(node_->values, name);
        if (found == node_->values.end())
            node_->values.emplace_back(name, std::move(value));
        else
            found->second = std::move(value);
        return true;
    }
    // Takes a pointer to a member function so that one helper serves both listings. It gives an
    // empty list when the node hides the registry or the registry lacks the key.
    std::vector<std::string> RegistryNames(std::vector<std::string> (RegistryKey::*list)()) {
        if (node_->HidesRegistry())
            return {};
        RegistryKey* key = store_.registry_.Find(place_);
        return key ? (key->*list)() : std::vector<std::string>();
    }

    RehearsalStore& store_;
    std::shared_ptr<RehearsalStore::Node> node_;
    KeyPlace place_;
};

RehearsalStore::RehearsalStore(RealKeys& registry)
    : registry_(registry), roots_{std::make_shared<Node>(), std::make_shared<Node>(),
                                  std::make_shared<Node>()} {}

RehearsalStore::~RehearsalStore() = default;

// Example: with A\B in the registry, after deleting A and creating A\C, node A is Created. For A\B
// the child B is missing under a hiding A, so the answer is false. For A\C the child C is Created,
// so the answer is true.
bool RehearsalStore::Exists(const KeyPlace& place) {
    Node* node = roots_[static_cast<int>(place.root)].get();
    for (const std::string& part : place.parts) {
        Node* child = node->Child(part);
        if (!child)
            return !node->HidesRegistry() && registry_.Exists(place);
        // An AsInRegistry child under a hiding node was only built by NodeAt, and it stands for
        // nothing.
        if (child->presence == Presence::Deleted ||
            (child->presence == Presence::AsInRegistry && node->HidesRegistry()))
            return false;
        node = child;
    }
    return node->presence == Presence::Created || registry_.Exists(place);
}

// Builds any missing nodes as AsInRegistry, so what Exists reports stays unchanged.
std::shared_ptr<RehearsalStore::Node> RehearsalStore::NodeAt(const KeyPlace& place) {
    std::shared_ptr<Node> node = roots_[static_cast<int>(place.root)];
    for (const std::string& part : place.parts)
        node = node->EnsureChild(part);
    return node;
}

// The first key on the path that is not there, and every key below it, are new and empty.
void RehearsalStore::MarkCreated(const KeyPlace& place) {
    // Example: for X\Y\Z where only X exists, the walk stops at X, and Y and Z become Created. A
    // Deleted node met on the way is turned into a Created one.
    KeyPlace existing = place.Parent();
    while (!existing.parts.empty() && !Exists(existing))
        existing = existing.Parent();
    std::shared_ptr<Node> node = NodeAt(existing);
    for (std::size_t i = existing.parts.size(); i < place.parts.size(); ++i) {
        node = node->EnsureChild(place.parts[i]);
        node->presence = Presence::Created;
    }
}

bool RehearsalStore::KeyExistsIn(RootKey root, RegistryView view, const std::string& path) {
    return Exists(KeyPlace::Of(root, view, path));
}

// Every request with create is recorded, even for a key that exists. changesAnything is set only
// when the key was missing.
std::unique_ptr<RegistryKey> RehearsalStore::OpenKeyIn(RootKey root, RegistryView view,
                                                       const std::string& path, bool create) {
    KeyPlace place = KeyPlace::Of(root, view, path);
    if (create)
        record_.createdKeys.push_back(place);
    if (!Exists(place)) {
        // Without create, a missing key gives nullptr and no node is built.
        if (!create)
            return nullptr;
        MarkCreated(place);
        record_.changesAnything = true;
    }
    return std::make_unique<RehearsalKey>(*this, NodeAt(place), std::move(place));
}

bool RehearsalStore::DeleteKeyIn(RootKey root, RegistryView view, const std::string& path) {
    KeyPlace place = KeyPlace::Of(root, view, path);
    // A root itself cannot be deleted, and nothing is recorded for it.
    if (place.parts.empty())
        return false;
    bool existed = Exists(place);
    // Recorded even when nothing is there. Only a visible key counts as a change.
    record_.deletedKeys.push_back(place);
    record_.changesAnything |= existed;
    std::shared_ptr<Node> parent = NodeAt(place.Parent());
    // The reference into parent->children is used before anything else is added to that vector.
    std::shared_ptr<Node>& slot = [&]() -> std::shared_ptr<Node>& {
        auto found = FindNamed(parent->children, place.parts.back());
        if (found != parent->children.end())
            return found->second;
        return parent->children.emplace_back(place.parts.back(), nullptr).second;
    }();
    // Old handles on the key and below it die here. The fresh Deleted node also drops any values
    // or children the rehearsal gave the key earlier.
    if (slot)
        slot->MarkGone();
    slot = std::make_shared<Node>();
    slot->presence = Presence::Deleted;
    return existed;
}
