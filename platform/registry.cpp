/*
 * TRegistry keeps at most one key from the store open at a time, together with its root, its view
 * and the relative path it was opened by. Every read goes through QueryExact, which keeps the last
 * value asked for by name until a write, a delete or a close. Query turns that exact value into
 * the typed form that the read methods check. Writes build a typed value, convert it to exact
 * bytes and hand them to the open key, raising when the key refuses them. Changing the root or the
 * view closes the key, so the cached value and the path never belong to another root.
 */
#include "platform/registry.h"

#include "platform/exceptions.h"
#include "platform/registry_name_case.h"
#include "platform/string_list.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// Paths are relative to the root whether or not they start with a backslash.
std::string RelativePath(const std::string& path) {
    // Only one leading backslash is removed: "\Software\X" and "Software\X" both give
    // "Software\X", while "\\X" keeps one backslash.
    return !path.empty() && path.front() == '\\' ? path.substr(1) : path;
}

// A name's upper case may be longer or shorter in UTF-8, so the cut is looked for by
// character, at each backslash of the path.
bool IsAtOrBelow(const std::string& path, const std::string& ancestor) {
    // The path is cut only at its backslashes, so "Software\Name\Sub" matches the ancestor
    // "software\name" at its second backslash, but "Software\Named" never matches "Software\Name".
    // The whole path is compared last.
    for (std::size_t end = path.find('\\'); end != std::string::npos;
         end = path.find('\\', end + 1))
        if (SameRegistryName(std::string_view(path).substr(0, end), ancestor))
            return true;
    return SameRegistryName(path, ancestor);
}

bool IsText(RegistryType type) {
    return type == RegistryType::String || type == RegistryType::ExpandString;
}

// The bytes a value has as the program sees them: a string with its terminating NUL.
std::string DataBytes(const RegistryValue& value) {
    // The size is counted in UTF-8 bytes, not in the UTF-16 bytes the registry holds: the text
    // "abc" gives 4 bytes.
    return IsText(value.type) ? value.data + '\0' : value.data;
}

[[noreturn]] void Raise(const char* what, const std::string& name) {
    throw ERegistryException(std::string(what) + " '" + name + "'");
}

} // namespace

TRegistry::TRegistry(RegistryStore& store) : store_(store) {}

TRegistry::~TRegistry() = default;

void TRegistry::SetRootKey(::RootKey root) {
    CloseKey();
    root_ = root;
}

void TRegistry::SetView(RegistryView view) {
    CloseKey();
    view_ = view;
}

bool TRegistry::KeyExists(const std::string& path) {
    return store_.KeyExistsIn(root_, view_, RelativePath(path));
}

bool TRegistry::OpenKey(const std::string& path, bool canCreate) {
    CloseKey();
    std::string relative = RelativePath(path);
    // CloseKey has already run, so a failed open leaves no key open and currentPath_ empty.
    key_ = store_.OpenKeyIn(root_, view_, relative, canCreate);
    if (key_)
        currentPath_ = std::move(relative);
    return key_ != nullptr;
}

void TRegistry::CloseKey() {
    ForgetQueried();
    key_.reset();
    currentPath_.clear();
}

std::string TRegistry::CurrentPath() const {
    return currentPath_;
}

const std::optional<ExactValue>& TRegistry::QueryExact(const std::string& name) {
    // The cache is keyed by the name exactly as written, so the same name in another letter case
    // asks the store again. Because queriedName_ is optional, the default value's name "" is still
    // told apart from having nothing cached.
    if (queriedName_ != name) {
        // With no key open, no value exists.
        queried_ = key_ ? key_->QueryExact(name) : std::nullopt;
        queriedName_ = name;
    }
    return queried_;
}

std::optional<RegistryValue> TRegistry::Query(const std::string& name) {
    const auto& value = QueryExact(name);
    if (!value)
        return std::nullopt;
    return RegistryValue::FromExact(*value);
}

void TRegistry::ForgetQueried() {
    queriedName_.reset();
    queried_.reset();
}

bool TRegistry::ValueExists(const std::string& name) {
    return QueryExact(name).has_value();
}

TRegDataType TRegistry::GetDataType(const std::string& name) {
    const auto value = Query(name);
    if (!value)
        return TRegDataType::rdUnknown;
    // Other covers REG_NONE, REG_MULTI_SZ, REG_QWORD and any unknown code, and each of them
    // reports rdUnknown, just as a missing value does.
    switch (value->type) {
    case RegistryType::String:
        return TRegDataType::rdString;
    case RegistryType::ExpandString:
        return TRegDataType::rdExpandString;
    case RegistryType::DWord:
        return TRegDataType::rdInteger;
    case RegistryType::Binary:
        return TRegDataType::rdBinary;
    case RegistryType::Other:
        break;
    }
    return TRegDataType::rdUnknown;
}

int TRegistry::GetDataSize(const std::string& name) {
    const auto value = Query(name);
    return value ? static_cast<int>(DataBytes(*value).size()) : -1;
}

int TRegistry::ReadInteger(const std::string& name) {
    const auto value = Query(name);
    if (!value)
        Raise("Failed to get data for", name);
    if (value->type != RegistryType::DWord)
        Raise("Invalid data type for", name);
    // The cast keeps the bit pattern: the stored bytes FF FF FF FF read back as -1.
    return static_cast<int>(value->AsDWord());
}

std::string TRegistry::ReadString(const std::string& name) {
    const auto value = Query(name);
    if (!value)
        return "";
    if (!IsText(value->type))
        Raise("Invalid data type for", name);
    return value->data;
}

int TRegistry::ReadBinaryData(const std::string& name, void* buffer, int size) {
    const auto value = Query(name);
    if (!value)
        return 0;
    std::string bytes = DataBytes(*value);
    // A negative size counts as 0, so any value that is not empty raises. For example, the string
    // "ab" needs 3 bytes, so a size of 2 raises. An empty binary value returns 0 without touching
    // the buffer.
    if (bytes.size() > static_cast<std::size_t>(std::max(size, 0)))
        Raise("Failed to get data for", name);
    if (!bytes.empty())
        std::memcpy(buffer, bytes.data(), bytes.size());
    return static_cast<int>(bytes.size());
}

std::optional<ExactValue> TRegistry::ReadExact(const std::string& name) {
    return QueryExact(name);
}

void TRegistry::WriteExact(const std::string& name, const ExactValue& value) {
    // The cache is cleared before the write is tried, so it is dropped even when the write is
    // refused.
    ForgetQueried();
    if (!key_ || !key_->SetExact(name, value))
        Raise("Failed to set data for", name);
}

void TRegistry::WriteInteger(const std::string& name, int value) {
    // An int of -1 is stored as the DWORD 0xFFFFFFFF.
    WriteExact(name, RegistryValue::DWord(static_cast<std::uint32_t>(value)).Exact());
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
    WriteExact(name, RegistryValue::String(value).Exact());
}

void TRegistry::WriteExpandString(const std::string& name, const std::string& value) {
    WriteExact(name, RegistryValue::ExpandString(value).Exact());
}

void TRegistry::WriteBinaryData(const std::string& name, const void* buffer, int size) {
    const char* bytes = static_cast<const char*>(buffer);
    // A size of zero or less stores an empty REG_BINARY value and never reads the buffer.
    WriteExact(name,
               RegistryValue::Binary(size > 0 ? std::string(bytes, bytes + size) : "").Exact());
}

bool TRegistry::DeleteValue(const std::string& name) {
    ForgetQueried();
    return key_ && key_->DeleteValue(name);
}

bool TRegistry::DeleteKey(const std::string& path) {
    std::string relative = RelativePath(path);
    // Deleting the whole root is never what a caller means.
    if (relative.empty())
        return false;
    ForgetQueried();
    // currentPath_ and relative both lack a leading backslash, so they compare part by part. The
    // open key is closed when it is the deleted key or lies below it.
    if (key_ && IsAtOrBelow(currentPath_, relative))
        CloseKey();
    return store_.DeleteKeyIn(root_, view_, relative);
}

void TRegistry::GetKeyNames(TStringList& list) {
    list.Clear();
    if (!key_)
        return;
    for (const std::string& name : key_->SubKeyNames())
        list.Add(name);
}

void TRegistry::GetKeyNames(std::vector<std::string>& names) {
    // The vector is assigned, not appended to, so whatever it held before is replaced.
    names = key_ ? key_->SubKeyNames() : std::vector<std::string>{};
}

void TRegistry::GetValueNames(std::vector<std::string>& names) {
    names = key_ ? key_->ValueNames() : std::vector<std::string>{};
}
