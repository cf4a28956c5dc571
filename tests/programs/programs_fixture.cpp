/*
 * Seeds, deletes and probes uninstall entries in the memory registry under one of three places,
 * trims registry snapshots, and drives the tab's list and buttons as a user would. PutEntry,
 * DeleteEntry and EntryExists all build the key through EntryKey, so for a given place and name
 * they address the same key. Boxes and BoxLine share one text format, so tests build the lines
 * they expect with BoxLine and compare them with what was shown.
 */
#include "tests/programs/programs_fixture.h"

#include "platform/utf.h"

#include <cstdio>

namespace {

// Joins with a single backslash, so a key name containing backslashes addresses a deeper key.
std::string EntryKey(const std::string& key) {
    return UninstallKeyPath + '\\' + key;
}

bool AtOrBelow(const std::string& path, const std::string& key) {
    // A prefix match on the key plus a backslash: "Tool" covers "Tool" and "Tool\Parts" but not
    // "Tool2".
    return path == key || path.rfind(key + '\\', 0) == 0;
}

} // namespace

ExactValue Sz(const std::string& text) {
    return ExactValue::Text(RegistryTypeCode::String, text);
}

ExactValue Typed(std::uint32_t type, const std::string& bytes) {
    return {type, bytes};
}

RegistrySnapshot Without(RegistrySnapshot snapshot, const std::string& key) {
    std::erase_if(snapshot.keys, [&](const std::string& path) { return AtOrBelow(path, key); });
    // Values are keyed by a (key path, value name) pair, so the key path decides whether a value
    // is dropped along with its key.
    std::erase_if(snapshot.values,
                  [&](const auto& value) { return AtOrBelow(value.first.first, key); });
    return snapshot;
}

void ProgramsTest::PutEntry(UninstallPlace place, const std::string& key,
                            const std::optional<ExactValue>& displayName,
                            const std::optional<ExactValue>& uninstallString) {
    // Opening with create set also makes a missing key. A failed ASSERT returns from this helper
    // only.
    auto entry = platform.registry.OpenKeyIn(place.root, place.view, EntryKey(key), true);
    ASSERT_TRUE(entry);
    if (displayName) {
        ASSERT_TRUE(entry->SetExact("DisplayName", *displayName));
    }
    if (uninstallString) {
        ASSERT_TRUE(entry->SetExact("UninstallString", *uninstallString));
    }
}

void ProgramsTest::PutProgram(UninstallPlace place, const std::string& key,
                              std::string_view displayName, const std::string& command) {
    PutEntry(place, key, Sz(std::string(displayName)), Sz(command));
}

void ProgramsTest::DeleteEntry(UninstallPlace place, const std::string& key) {
    ASSERT_TRUE(platform.registry.DeleteKeyIn(place.root, place.view, EntryKey(key)));
}

bool ProgramsTest::EntryExists(UninstallPlace place, const std::string& key) {
    return platform.registry.KeyExistsIn(place.root, place.view, EntryKey(key));
}

std::vector<std::string> ProgramsTest::Items() const {
    return List().Items();
}

void ProgramsTest::Select(int index) {
    ShowTabOf(List());
    // UserSelect acts like a click. The assertion catches an index the list cannot select.
    List().UserSelect(index);
    ASSERT_EQ(List().ItemIndex(), index);
}

void ProgramsTest::Remove(std::vector<int> answers) {
    // The answers are queued before the click because the question box comes up inside the click's
    // handler.
    platform.messageBoxes.answers.assign(answers.begin(), answers.end());
    Click("RemoveButton");
}

std::vector<std::string> ProgramsTest::Boxes() const {
    std::vector<std::string> lines;
    for (const ShownBox& box : platform.messageBoxes.shown)
        lines.push_back(BoxLine(box.caption, box.text, box.flags));
    return lines;
}

std::string BoxLine(std::string_view caption, std::string_view text, unsigned flags) {
    char hex[16];
    // At least two hex digits: 0x4 prints as "0x04". The buffer holds any 32-bit value with its
    // prefix and terminator.
    std::snprintf(hex, sizeof hex, "0x%02X", flags);
    return std::string(caption) + ": " + std::string(text) + " (" + hex + ")";
}
