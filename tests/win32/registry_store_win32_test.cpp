// How the Win32 store meets the registry's own encoding: UTF-16 strings with their NUL, and
// values written by other programs.
#include "platform/registry.h"
#include "platform/registry_name_case.h"
#include "platform/win32/registry_key_handle.h"
#include "platform/win32/registry_store.h"

#include "platform/win32/windows_api.h"
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {

// Each test works in its own key under HKEY_CURRENT_USER, named after the test. The key is deleted
// before it is created and again afterwards, so values left over from an earlier aborted run
// cannot reach a test.
class Win32RegistryStoreTest : public testing::Test {
protected:
    void SetUp() override {
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        path_ = "Software\\SorvantoTests\\Win32Store\\" + test;
        // Widening byte by byte is enough here, because gtest test names are ASCII identifiers.
        widePath_ = std::wstring(path_.begin(), path_.end());
        RegDeleteTreeW(HKEY_CURRENT_USER, widePath_.c_str());
        // key_ stays open with full access, so SetRaw and the subkey opens below work relative to
        // it.
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, widePath_.c_str(), 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, key_.out(), nullptr),
                  ERROR_SUCCESS);
    }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, widePath_.c_str()); }

    // Writes exactly `size` bytes, which lets a test store a string without its NUL, as other
    // programs may.
    void SetRaw(const wchar_t* name, DWORD type, const void* data, DWORD size) {
        ASSERT_EQ(RegSetValueExW(key_.get(), name, 0, type, static_cast<const BYTE*>(data), size),
                  ERROR_SUCCESS);
    }

    Win32RegistryStore store_;
    std::string path_;
    std::wstring widePath_;
    RegistryKeyHandle key_;
};

TEST_F(Win32RegistryStoreTest, PolishTextIsWrittenAsUtf16WithItsNul) {
    TRegistry reg(store_);
    // The key name goes to the store as narrow text. Opening it below by its wide name checks that
    // the store converted it.
    ASSERT_TRUE(reg.OpenKey(path_ + "\\Gęś", true));
    reg.WriteString("Text", "Zażółć gęślą jaźń");
    reg.WriteExpandString("Expand", "%TEMP%\\ł");

    RegistryKeyHandle polish;
    ASSERT_EQ(RegOpenKeyExW(key_.get(), L"Gęś", 0, KEY_READ, polish.out()), ERROR_SUCCESS);
    DWORD type = REG_NONE;
    std::wstring text(64, L'\0');
    DWORD size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    ASSERT_EQ(RegQueryValueExW(polish.get(), L"Text", nullptr, &type,
                               reinterpret_cast<BYTE*>(text.data()), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // The text has 17 letters, so 18 wide characters means the store wrote the terminating NUL
    // too.
    EXPECT_EQ(text.substr(0, size / sizeof(wchar_t)), std::wstring(L"Zażółć gęślą jaźń", 18));
    size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    ASSERT_EQ(RegQueryValueExW(polish.get(), L"Expand", nullptr, &type,
                               reinterpret_cast<BYTE*>(text.data()), &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_EXPAND_SZ));
    // "%TEMP%\\ł" is 8 characters plus the NUL. RegQueryValueExW does not expand it, so the stored
    // text is compared as written.
    EXPECT_EQ(text.substr(0, size / sizeof(wchar_t)), std::wstring(L"%TEMP%\\ł", 9));
}

TEST_F(Win32RegistryStoreTest, ValuesWrittenByOtherProgramsReadAsTheyAre) {
    // 6 bytes holds "abc" without its NUL and 8 bytes holds it with one. Both must read back as
    // the same string.
    SetRaw(L"NoNul", REG_SZ, L"abc", 6);
    SetRaw(L"Nul", REG_SZ, L"abc", 8);
    // 10 bytes: a, NUL, b, NUL, and the list's closing NUL. An unknown type comes back as Other
    // with the raw bytes.
    SetRaw(L"Multi", REG_MULTI_SZ, L"a\0b\0", 10);
    const unsigned long long quad = 0x0102030405060708ull;
    // The QWORD is stored little-endian, so its raw bytes come back in reverse order, 08 down to
    // 01.
    SetRaw(L"Quad", REG_QWORD, &quad, 8);
    const std::string big(1000, '\x5A');
    SetRaw(L"Big", REG_BINARY, big.data(), 1000);
    const std::wstring longText(300, L'ż');
    // 300 characters of 2 bytes each, plus a 2-byte NUL, make 602 bytes.
    SetRaw(L"Long", REG_SZ, longText.c_str(), 602);

    auto key = store_.OpenKey(RootKey::CurrentUser, path_, false);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->Query("NoNul"), RegistryValue::String("abc"));
    EXPECT_EQ(key->Query("Nul"), RegistryValue::String("abc"));
    EXPECT_EQ(key->Query("Multi"),
              (RegistryValue{RegistryType::Other, std::string("a\0\0\0b\0\0\0\0\0", 10)}));
    EXPECT_EQ(key->Query("Quad"),
              (RegistryValue{RegistryType::Other, "\x08\x07\x06\x05\x04\x03\x02\x01"}));
    EXPECT_EQ(key->Query("Big"), RegistryValue::Binary(big));
    std::string longUtf8;
    for (int i = 0; i < 300; ++i)
        longUtf8 += "ż";
    // Each 'ż' takes 2 bytes in UTF-8, so the expected string is 600 bytes long.
    EXPECT_EQ(key->Query("Long"), RegistryValue::String(longUtf8));

    TRegistry reg(store_);
    ASSERT_TRUE(reg.OpenKey(path_, false));
    // GetDataSize counts the UTF-8 text plus one, whether or not the registry holds a NUL: "abc"
    // gives 3 + 1 = 4, and the 600-byte Polish text gives 601.
    EXPECT_EQ(reg.GetDataSize("NoNul"), 4);
    EXPECT_EQ(reg.GetDataSize("Long"), 601);
}

// The memory store's letter case against the registry's own, for the first blocks of letters:
// creating one-letter keys in turn, a name opens an existing key exactly when an earlier one
// folds to the same letter.
TEST_F(Win32RegistryStoreTest, LetterCaseIsFoldedAsTheMemoryStoreFoldsIt) {
    std::set<char32_t> folded;
    // Latin from the space up to 0x17F, then Greek letters, then Cyrillic.
    for (auto [first, last] : {std::pair{0x20, 0x17F}, {0x386, 0x3CE}, {0x400, 0x45F}})
        for (int unit = first; unit <= last; ++unit) {
            // A backslash would split the name into a path, so it cannot be a one-letter key.
            if (unit == '\\')
                continue;
            const wchar_t name[] = {static_cast<wchar_t>(unit), L'\0'};
            RegistryKeyHandle key;
            DWORD disposition = 0;
            ASSERT_EQ(RegCreateKeyExW(key_.get(), name, 0, nullptr, 0, KEY_READ, nullptr, key.out(),
                                      &disposition),
                      ERROR_SUCCESS);
            // The insert fails when an earlier letter has the same upper case under
            // RegistryUpperCaseOf. For example 'a' (0x61) after 'A' (0x41) must then find the
            // registry reporting REG_OPENED_EXISTING_KEY. The hex unit in the message names the
            // letter that disagreed.
            bool earlier = !folded.insert(RegistryUpperCaseOf(static_cast<char32_t>(unit))).second;
            EXPECT_EQ(disposition == REG_OPENED_EXISTING_KEY, earlier) << std::hex << unit;
        }
}

} // namespace
