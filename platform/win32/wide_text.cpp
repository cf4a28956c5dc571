#include "platform/win32/wide_text.h"

#include "platform/utf.h"

// wchar_t is a UTF-16 unit on Windows, so the two string kinds hold the same units.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring Wide(std::string_view text) {
    std::u16string units = Utf8ToUtf16(text);
    return std::wstring(units.begin(), units.end());
}

std::string Narrow(std::wstring_view text) {
    return Utf16ToUtf8(std::u16string(text.begin(), text.end()));
}
