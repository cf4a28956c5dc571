// The .reg writer: every value type and every string that needs care, as the Registry
// Editor's import reads them, and back through an import to the same type and bytes.
#include "platform/memory_registry_store.h"
#include "tests/undo/reg_file_reader.h"
#include "undo/reg_file.h"

#include <gtest/gtest.h>

namespace {

// Each int becomes one char, so {0x61, 0, 0} gives three bytes.
std::string Bytes(std::initializer_list<int> bytes) {
    std::string data;
    for (int b : bytes)
        data += static_cast<char>(b);
    return data;
}

// UTF-16 units, low byte first, exactly as given (no terminator is added).
std::string Units(std::u16string_view units) {
    std::string bytes;
    for (char16_t unit : units) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// A text with its terminating NUL.
std::string Sz(std::u16string_view text) {
    return Units(text) + std::string(2, '\0');
}

// Keeps the cases in the table short.
ExactValue Value(std::uint32_t type, std::string bytes) {
    return {type, std::move(bytes)};
}

// A value and its name, with the exact line RegValueText must produce for them.
struct ValueCase {
    const char* what;
    std::string name;
    ExactValue value;
    std::string line;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.what;
}

class RegValueTextTest : public testing::TestWithParam<ValueCase> {};

TEST_P(RegValueTextTest, IsWrittenAsTheRegistryEditorReadsItAndImportsExactly) {
    const ValueCase& c = GetParam();
    // RegValueText takes a name and an optional value and returns its line without a line ending.
    EXPECT_EQ(RegValueText({c.name, c.value}), c.line);

    // RegFileContent takes blocks of key path, remove flag and values. The result goes through the
    // strict reader and must come back with the same type and bytes.
    std::string file = RegFileContent({{"HKEY_CURRENT_USER\\Test", false, {{c.name, c.value}}}});
    MemoryRegistryStore store;
    ImportRegFile(file, store);
    auto key = store.OpenKey(RootKey::CurrentUser, "Test", false);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->QueryExact(c.name), c.value);
}

using namespace RegistryTypeCode;

// Text is written quoted only when it holds exactly one terminating NUL and no NUL, line break or
// lone surrogate inside; anything else becomes hex(1). A DWord uses dword: only with exactly four
// bytes: FF FF FF 03 gives 03ffffff, while three bytes give hex(4). Other types are lower-case hex
// without padding, such as b for QWord. A backslash or quote in a name or text gets a backslash
// before it.
INSTANTIATE_TEST_SUITE_P(
    EveryTypeAndString, RegValueTextTest,
    testing::Values(
        ValueCase{"Text", "Name", Value(String, Sz(u"plain")), "\"Name\"=\"plain\""},
        ValueCase{"Escapes", "a\\\"b", Value(String, Sz(u"C:\\dir \"x\"")),
                  "\"a\\\\\\\"b\"=\"C:\\\\dir \\\"x\\\"\""},
        ValueCase{"DefaultValue", "", Value(String, Sz(u"x")), "@=\"x\""},
        ValueCase{"ValueNamedAt", "@", Value(String, Sz(u"1")), "\"@\"=\"1\""},
        ValueCase{"EmptyText", "E", Value(String, Sz(u"")), "\"E\"=\"\""},
        ValueCase{"OtherScripts", "\u0418\u043c\u044f",
                  Value(String, Sz(u"\u0141\u00f3d\u017a \u03a9 \U0001F600")),
                  "\"\u0418\u043c\u044f\"=\"\u0141\u00f3d\u017a \u03a9 \U0001F600\""},
        ValueCase{"TextWithoutItsNul", "S", Value(String, Units(u"ab")),
                  "\"S\"=hex(1):61,00,62,00"},
        ValueCase{"NulInsideText", "S", Value(String, Units(std::u16string_view(u"a\0b\0", 4))),
                  "\"S\"=hex(1):61,00,00,00,62,00,00,00"},
        ValueCase{"LineBreakInText", "S", Value(String, Sz(u"a\r\nb")),
                  "\"S\"=hex(1):61,00,0d,00,0a,00,62,00,00,00"},
        ValueCase{"HalfASurrogatePair", "S", Value(String, Sz(u"\xD83D")),
                  "\"S\"=hex(1):3d,d8,00,00"},
        ValueCase{"OddLengthText", "S", Value(String, Bytes({0x61, 0, 0})),
                  "\"S\"=hex(1):61,00,00"},
        ValueCase{"NoBytesAtAll", "S", Value(String, ""), "\"S\"=hex(1):"},
        ValueCase{"Dword", "NoDrives", Value(DWord, Bytes({0xFF, 0xFF, 0xFF, 0x03})),
                  "\"NoDrives\"=dword:03ffffff"},
        ValueCase{"DwordOfThreeBytes", "D", Value(DWord, Bytes({1, 2, 3})),
                  "\"D\"=hex(4):01,02,03"},
        ValueCase{"Binary", "link", Value(Binary, Bytes({0x1E, 0, 0, 0})),
                  "\"link\"=hex:1e,00,00,00"},
        ValueCase{"EmptyBinary", "B", Value(Binary, ""), "\"B\"=hex:"},
        ValueCase{"ExpandString", "Path", Value(ExpandString, Sz(u"%A%")),
                  "\"Path\"=hex(2):25,00,41,00,25,00,00,00"},
        ValueCase{"MultiString", "M",
                  Value(MultiString, Units(std::u16string_view(u"a\0b\0\0", 5))),
                  "\"M\"=hex(7):61,00,00,00,62,00,00,00,00,00"},
        ValueCase{"Qword", "Q", Value(QWord, Bytes({1, 2, 3, 4, 5, 6, 7, 0x80})),
                  "\"Q\"=hex(b):01,02,03,04,05,06,07,80"},
        ValueCase{"None", "N", Value(None, Bytes({0xAB})), "\"N\"=hex(0):ab"},
        ValueCase{"TypeOfItsOwn", "T", Value(0x12345678, Bytes({0})), "\"T\"=hex(12345678):00"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(RegValueText, ARemovedValueIsADash) {
    // A value of nullopt means deletion. The default value is written as @.
    EXPECT_EQ(RegValueText({"NoRun", std::nullopt}), "\"NoRun\"=-");
    EXPECT_EQ(RegValueText({"", std::nullopt}), "@=-");
}

// Lines of at most 80 characters, each but the last ending in ",\", the next starting with
// two spaces; the bytes come back whole.
TEST(RegValueText, LongHexDataIsCarriedOverLinesOfEightyCharacters) {
    // Bytes 0 to 99. The last one, 99, is 0x63.
    std::string bytes;
    for (int i = 0; i < 100; ++i)
        bytes += static_cast<char>(i);
    std::string text = RegValueText({"Attributes", ExactValue{Binary, bytes}});
    std::vector<std::string> lines;
    // Splits on CR LF. The last piece runs to the end, since find returns npos there.
    for (std::size_t start = 0;;) {
        std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    // 100 bytes at three characters each, plus the name, need at least four lines of at most 80.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 23), "\"Attributes\"=hex:00,01,");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(lines[i].size(), 80u) << i;
        if (i > 0) {
            EXPECT_EQ(lines[i].substr(0, 2), "  ") << i;
        }
        if (i + 1 < lines.size()) {
            EXPECT_EQ(lines[i].substr(lines[i].size() - 2), ",\\") << i;
        }
    }
    // The last line ends in the final byte, with no comma.
    EXPECT_EQ(lines.back().substr(lines.back().size() - 2), "63");

    MemoryRegistryStore store;
    // Reading back through the reader's continuation joining must give every byte.
    ImportRegFile(
        RegFileContent({{"HKEY_CURRENT_USER\\T", false, {{"A", ExactValue{Binary, bytes}}}}}),
        store);
    EXPECT_EQ(store.OpenKey(RootKey::CurrentUser, "T", false)->QueryExact("A"),
              (ExactValue{Binary, bytes}));
}

// The Registry Editor counts characters, not the bytes of their UTF-8: a name in another
// script breaks the lines where an ASCII name of its length does.
TEST(RegValueText, LinesOfANameInAnotherScriptBreakWhereTheyWouldForASCII) {
    // Two names of eight characters each. The Cyrillic one takes twice as many bytes in UTF-8.
    std::string bytes(60, '\x7F');
    std::string ascii = RegValueText({"Attribut", ExactValue{Binary, bytes}});
    std::string cyrillic = RegValueText({"Атрибуты", ExactValue{Binary, bytes}});
    ASSERT_EQ(ascii.substr(0, 10), "\"Attribut\"");
    // Everything after the quoted name is the same, so the line breaks fall in the same places.
    EXPECT_EQ(cyrillic, "\"Атрибуты\"" + ascii.substr(10));
}

// The first block, with its remove flag set, becomes "[-path]" with no values. Every block, the
// last included, ends with an empty line.
TEST(RegFileContent, IsUtf16WithAByteOrderMarkTheHeaderAndABlockPerKey) {
    std::string file = RegFileContent(
        {{"HKEY_LOCAL_MACHINE\\Software\\SRVT", true, {}},
         {"HKEY_CURRENT_USER\\Control Panel\\Desktop",
          false,
          {{"FontSmoothing", ExactValue{String, Sz(u"2")}}, {"Gone", std::nullopt}}}});
    std::u16string expected = u"\xFEFF"
                              u"Windows Registry Editor Version 5.00\r\n"
                              u"\r\n"
                              u"[-HKEY_LOCAL_MACHINE\\Software\\SRVT]\r\n"
                              u"\r\n"
                              u"[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"
                              u"\"FontSmoothing\"=\"2\"\r\n"
                              u"\"Gone\"=-\r\n"
                              u"\r\n";
    // Compared as UTF-16LE bytes, so the mark FF FE leads the file.
    EXPECT_EQ(file, Units(expected));
}

// Names come back in UTF-16 exactly, half a surrogate pair included.
TEST(RegFileContent, WritesNamesInEveryScriptAsTheirOwnUtf16) {
    // The names carry lone surrogates in three-byte UTF-8. As the expected text shows, each must
    // come out as the single unit D800 or DC00.
    std::string file = RegFileContent({{"HKEY_CURRENT_USER\\Software\\Программа \xED\xA0\x80",
                                        false,
                                        {{"张伟 \xED\xB0\x80", std::nullopt}}}});
    std::u16string expected = u"\xFEFF"
                              u"Windows Registry Editor Version 5.00\r\n"
                              u"\r\n"
                              u"[HKEY_CURRENT_USER\\Software\\Программа \xD800]\r\n"
                              u"\"张伟 \xDC00\"=-\r\n"
                              u"\r\n";
    EXPECT_EQ(file, Units(expected));
}

} // namespace
