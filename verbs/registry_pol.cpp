/*
 * Builds a Registry.pol: which keys it may hold, the records that set or delete a value, and the
 * bytes of the whole file. The helpers emit every number and UTF-16 unit low byte first.
 */
#include "verbs/registry_pol.h"

#include "platform/component.h"
#include "platform/utf.h"

#include <algorithm>
#include <cstdint>

namespace {

// Always four bytes, lowest first: 0x01020304 appends 04 03 02 01.
void AppendNumber(std::string& bytes, std::uint32_t number) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(number >> shift & 0xFF);
}

// Each UTF-16 unit becomes two bytes, low then high, so u'[' (0x005B) is written as 5B 00.
void AppendUnits(std::string& bytes, const std::u16string& units) {
    for (char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
}

// A name with its terminating NUL.
void AppendName(std::string& bytes, const std::string& name) {
    // The NUL is added to the UTF-16 string, so it is written as two zero bytes after the name.
    AppendUnits(bytes, Utf8ToUtf16(name) + u'\0');
}

void AppendMark(std::string& bytes, char16_t mark) {
    AppendUnits(bytes, std::u16string(1, mark));
}

} // namespace

bool IsPolicyKey(const KeyPlace& key) {
    return key.root == RootKey::CurrentUser &&
           std::any_of(key.parts.begin(), key.parts.end(),
                       [](const std::string& part) { return SameTextAscii(part, "Policies"); });
}

PolRecord SetRecord(const KeyPlace& key, const std::string& name, const ExactValue& value) {
    return {key.Path(), name, value};
}

PolRecord DeletionRecord(const KeyPlace& key, const std::string& name) {
    // The key is the path without its root, as for a set record.
    return {key.Path(), "**del." + name, ExactValue::Text(RegistryTypeCode::String, " ")};
}

std::string RegistryPolContent(const std::vector<PolRecord>& records) {
    std::string bytes = "PReg";
    // The version follows the signature as four bytes, 01 00 00 00.
    AppendNumber(bytes, 1);
    for (const PolRecord& record : records) {
        AppendMark(bytes, u'[');
        AppendName(bytes, record.key);
        AppendMark(bytes, u';');
        AppendName(bytes, record.name);
        AppendMark(bytes, u';');
        AppendNumber(bytes, record.value.type);
        AppendMark(bytes, u';');
        // The size is the length of the value's raw bytes, which are appended unchanged after it.
        AppendNumber(bytes, static_cast<std::uint32_t>(record.value.bytes.size()));
        AppendMark(bytes, u';');
        bytes += record.value.bytes;
        AppendMark(bytes, u']');
    }
    return bytes;
}
