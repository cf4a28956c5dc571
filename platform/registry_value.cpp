/*
 * Values are converted here between the registry's exact form and the program's typed form.
 * ExactValue::Text and AsText carry strings between UTF-8 and UTF-16 bytes, low byte first.
 * RegistryValue::DWord and AsDWord do the same for four-byte integers, low byte first. FromExact
 * and Exact choose the conversion by type code, and a string round trip adds one NUL terminator
 * and then removes it again.
 */
#include "platform/registry_store.h"

#include "platform/utf.h"

ExactValue ExactValue::Text(std::uint32_t type, std::string_view text) {
    std::u16string units = Utf8ToUtf16(text);
    std::string bytes;
    // One more unit is reserved for the terminator added below.
    bytes.reserve((units.size() + 1) * 2);
    for (char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    // The two zero bytes form one UTF-16 NUL: "Ab" becomes 41 00 62 00 00 00.
    bytes.append(2, '\0');
    return {type, std::move(bytes)};
}

std::string ExactValue::AsText() const {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    // The test i + 1 < bytes.size() drops a last odd byte.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                      static_cast<unsigned char>(bytes[i + 1]) << 8);
    // Only one NUL is removed, so bytes ending in two NUL units leave one NUL in the text.
    if (!text.empty() && text.back() == u'\0')
        text.pop_back();
    return Utf16ToUtf8(text);
}

RegistryValue RegistryValue::DWord(std::uint32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return {RegistryType::DWord, std::move(bytes)};
}

RegistryValue RegistryValue::FromExact(const ExactValue& value) {
    switch (value.type) {
    case RegistryTypeCode::String:
        return String(value.AsText());
    case RegistryTypeCode::ExpandString:
        return ExpandString(value.AsText());
    case RegistryTypeCode::DWord:
        // The DWORD bytes are kept as they stand even when there are not four of them; AsDWord
        // reads whatever is there.
        return {RegistryType::DWord, value.bytes};
    case RegistryTypeCode::Binary:
        return Binary(value.bytes);
    default:
        return {RegistryType::Other, value.bytes};
    }
}

ExactValue RegistryValue::Exact() const {
    switch (type) {
    case RegistryType::String:
        return ExactValue::Text(RegistryTypeCode::String, data);
    case RegistryType::ExpandString:
        return ExactValue::Text(RegistryTypeCode::ExpandString, data);
    case RegistryType::DWord:
        return {RegistryTypeCode::DWord, data};
    case RegistryType::Binary:
        return {RegistryTypeCode::Binary, data};
    case RegistryType::Other:
        break;
    }
    // Other is stored with type 0, so the original type code is lost in a typed round trip;
    // ReadExact and WriteExact keep it.
    return {RegistryTypeCode::None, data};
}

std::uint32_t RegistryValue::AsDWord() const {
    std::uint32_t value = 0;
    // Missing high bytes count as zero: the data 01 02 gives 0x0201.
    for (std::size_t i = 0; i < 4 && i < data.size(); ++i)
        value |= std::uint32_t{static_cast<unsigned char>(data[i])} << (8 * i);
    return value;
}
