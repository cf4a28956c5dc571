#pragma once
// The registry as a store of keys and typed values: the narrow interface that TRegistry
// works over. Names and paths are the program's UTF-8 text, which holds every name the
// registry can (a lone surrogate included, see utf.h); values are what the registry holds, a
// type code and raw bytes, with the typed form the program uses derived from them in one
// place. Key and value names ignore letter case in every script; the value name "" is a
// key's default value.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class RootKey { CurrentUser, ClassesRoot, LocalMachine };

// The two views a 64-bit program has of the registry: its own, and the one 32-bit programs
// see (KEY_WOW64_32KEY), which keeps parts of it apart (see registry_view.h).
enum class RegistryView { Bits64, Bits32 };

// Type codes as the registry numbers them. A value may carry any other code too.
namespace RegistryTypeCode {
inline constexpr std::uint32_t None = 0;
inline constexpr std::uint32_t String = 1;
inline constexpr std::uint32_t ExpandString = 2;
inline constexpr std::uint32_t Binary = 3;
inline constexpr std::uint32_t DWord = 4;
inline constexpr std::uint32_t MultiString = 7;
inline constexpr std::uint32_t QWord = 11;
} // namespace RegistryTypeCode

// A value exactly as the registry holds it. A string's bytes are its UTF-16 units, low byte
// first, with whatever terminator the writer gave it.
struct ExactValue {
    std::uint32_t type = RegistryTypeCode::None;
    std::string bytes;

    // A string of the given type from UTF-8 text, with its terminating NUL.
    static ExactValue Text(std::uint32_t type, std::string_view text);
    // The bytes as UTF-8 text without one terminating NUL; a last odd byte is dropped.
    std::string AsText() const;
    friend bool operator==(const ExactValue&, const ExactValue&) = default;
};

enum class RegistryType { String, ExpandString, DWord, Binary, Other };

// A value as the program sees it.
struct RegistryValue {
    RegistryType type = RegistryType::String;
    // A string's UTF-8 text without its terminating NUL; a DWORD's four bytes, low
    // byte first; binary data as it stands.
    std::string data;

    static RegistryValue String(std::string text) {
        return {RegistryType::String, std::move(text)};
    }
    static RegistryValue ExpandString(std::string text) {
        return {RegistryType::ExpandString, std::move(text)};
    }
    static RegistryValue DWord(std::uint32_t value);
    static RegistryValue Binary(std::string bytes) {
        return {RegistryType::Binary, std::move(bytes)};
    }
    // REG_SZ and REG_EXPAND_SZ become text, REG_DWORD and REG_BINARY keep their bytes, and
    // every other type is Other with its bytes.
    static RegistryValue FromExact(const ExactValue& value);
    // Other is stored as REG_NONE.
    ExactValue Exact() const;
    std::uint32_t AsDWord() const; // the first four bytes, low byte first
    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

// An open key. It stays valid while the store lives, even when the key is deleted.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;
    virtual std::optional<ExactValue> QueryExact(const std::string& name) = 0;
    // False when the registry refuses the write. The bytes are stored as they stand.
    virtual bool SetExact(const std::string& name, const ExactValue& value) = 0;
    // False when there was no such value or it could not be deleted.
    virtual bool DeleteValue(const std::string& name) = 0;
    // Names as they were created. Their order is the store's own: the real registry keeps
    // its own order, so callers must not rely on one.
    virtual std::vector<std::string> SubKeyNames() = 0;
    virtual std::vector<std::string> ValueNames() = 0;

    // The same values in the program's typed form.
    std::optional<RegistryValue> Query(const std::string& name);
    bool Set(const std::string& name, const RegistryValue& value);
};

class RegistryStore {
public:
    virtual ~RegistryStore() = default;
    virtual bool KeyExistsIn(RootKey root, RegistryView view, const std::string& path) = 0;
    // Opens a key, creating it and any missing parents when `create` is set; null when it
    // can be neither opened nor created.
    virtual std::unique_ptr<RegistryKey> OpenKeyIn(RootKey root, RegistryView view,
                                                   const std::string& path, bool create) = 0;
    // Deletes a key with everything below it; false when it did not exist or could not go.
    virtual bool DeleteKeyIn(RootKey root, RegistryView view, const std::string& path) = 0;

    // The same in the 64-bit view.
    bool KeyExists(RootKey root, const std::string& path);
    std::unique_ptr<RegistryKey> OpenKey(RootKey root, const std::string& path, bool create);
    bool DeleteKey(RootKey root, const std::string& path);
};
