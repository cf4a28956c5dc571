/*
 * Wraps another registry store so that each key open, create, existence check and key delete, and
 * each value query, set and delete on the keys it hands out, is appended to a log as one line
 * before the call is passed on. Opened keys come back wrapped in RecordingKey, which writes to the
 * same log by reference, so the store has to outlive every key it returned. KeyVisits and
 * ValuesTouched read the log afterwards. The first keeps only the open and create lines. The
 * second treats those lines as section headers, to find the values that one key saw.
 */
#include "tests/settings/recording_store.h"

#include "tests/settings/settings_fixture.h"

namespace {

// Formats the place with the fixture's KeyLine, so log lines match the lines a test builds with
// that helper.
std::string Place(RootKey root, const std::string& path) {
    return KeyLine(root, path);
}

class RecordingKey : public RegistryKey {
public:
    RecordingKey(std::unique_ptr<RegistryKey> inner, std::vector<std::string>& log)
        : inner_(std::move(inner)), log_(log) {}

    std::optional<ExactValue> QueryExact(const std::string& name) override {
        log_.push_back("query " + name);
        return inner_->QueryExact(name);
    }
    bool SetExact(const std::string& name, const ExactValue& value) override {
        log_.push_back("set " + name);
        return inner_->SetExact(name, value);
    }
    bool DeleteValue(const std::string& name) override {
        log_.push_back("delete " + name);
        return inner_->DeleteValue(name);
    }
    // Listing subkeys and value names passes straight through and leaves no line in the log.
    std::vector<std::string> SubKeyNames() override { return inner_->SubKeyNames(); }
    std::vector<std::string> ValueNames() override { return inner_->ValueNames(); }

private:
    std::unique_ptr<RegistryKey> inner_;
    // A reference to the store's own log, so lines from keys and from the store land in one
    // ordered vector.
    std::vector<std::string>& log_;
};

bool IsKeyLine(const std::string& line) {
    return line.rfind("open ", 0) == 0 || line.rfind("create ", 0) == 0;
}

} // namespace

bool RecordingStore::KeyExistsIn(RootKey root, RegistryView view, const std::string& path) {
    log.push_back("exists " + Place(root, path));
    return inner_.KeyExistsIn(root, view, path);
}

std::unique_ptr<RegistryKey> RecordingStore::OpenKeyIn(RootKey root, RegistryView view,
                                                       const std::string& path, bool create) {
    log.push_back((create ? "create " : "open ") + Place(root, path));
    auto key = inner_.OpenKeyIn(root, view, path, create);
    // A failed open is still logged as an "open" line but returns null unwrapped, so a missing key
    // shows up in the log without any value lines after it.
    if (!key)
        return nullptr;
    return std::make_unique<RecordingKey>(std::move(key), log);
}

bool RecordingStore::DeleteKeyIn(RootKey root, RegistryView view, const std::string& path) {
    log.push_back("delete key " + Place(root, path));
    return inner_.DeleteKeyIn(root, view, path);
}

std::vector<std::string> KeyVisits(const std::vector<std::string>& log) {
    std::vector<std::string> visits;
    for (const std::string& line : log)
        if (IsKeyLine(line))
            visits.push_back(line);
    return visits;
}

std::vector<std::string> ValuesTouched(const std::vector<std::string>& log,
                                       const std::string& keyLine, const std::string& kind) {
    std::vector<std::string> names;
    bool inKey = false;
    const std::string prefix = kind + " ";
    for (const std::string& line : log) {
        if (IsKeyLine(line)) {
            // Every open or create line starts a new section, and inKey is true only on an exact
            // match; a "create" line of the same path does not match an "open" keyLine.
            inKey = line == keyLine;
            continue;
        }
        if (!inKey || line.rfind(prefix, 0) != 0)
            continue;
        std::string name = line.substr(prefix.size());
        // Only adjacent repeats collapse: query A, query A, query B, query A gives A, B, A.
        if (names.empty() || names.back() != name)
            names.push_back(name);
    }
    return names;
}
