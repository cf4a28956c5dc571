// Language files in each encoding they may come in, named in any script; a byte not valid in
// the file's encoding shows as the replacement character.
#include "platform/file_text.h"
#include "tests/i18n/languages_fixture.h"
#include "tests/support/utf16le_bytes.h"

namespace {

using LanguageFileEncodingTest = LanguagesTest;

TEST_F(LanguageFileEncodingTest, EachEncodingIsReadAndInvalidBytesShowAsReplacements) {
    struct Case {
        const char* language;
        std::string bytes;
        std::string caption;
    };
    const std::string bom = "\xEF\xBB\xBF";
    const Case cases[] = {
        {"Polski",
         "[BoxNoRun]\r\nCaption=Ukryj \xB3\xB9"
         "cza\r\n",
         "Ukryj łącza"},
        {"Русский", bom + "[BoxNoRun]\r\nCaption=Скрыть «Выполнить»\r\n", "Скрыть «Выполнить»"},
        {"Ελληνικά", "(BoxNoRun)\nCaption=Απόκρυψη\n", "Απόκρυψη"},
        {"中文", Utf16LeFileBytes(u"[BoxNoRun]\r\nCaption=隐藏“运行”\r\n"), "隐藏“运行”"},
        {"Broken",
         bom + "[BoxNoRun]\r\nCaption=a\xE5\xBC"
               "b\xFF\r\n",
         "a\uFFFD\uFFFDb\uFFFD"},
        {"Cut", Utf16LeFileBytes(u"[BoxNoRun]\r\nCaption=z") + "!", "z\uFFFD"},
    };
    for (const Case& c : cases)
        platform.files.AddFile(ProgramFolder + c.language + ".svl", c.bytes);
    OpenWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Choose(c.language);
        EXPECT_EQ(CaptionOf("BoxNoRun"), c.caption);
        EXPECT_EQ(IndexText(), EncodeFileText(std::string("Language=") + c.language + "\r\n"));
    }
}

// The recorded language names its file without regard to letter case, in any script.
TEST_F(LanguageFileEncodingTest, TheRecordedLanguageFindsItsFileInAnyLetterCase) {
    AddLanguage("English", {"[BoxNoRun]", "Caption=Hide Run"});
    AddLanguage("Русский", {"[BoxNoRun]", "Caption=Скрыть"});
    AddIndexFile({"Language=РУССКИЙ"});
    OpenWindow();
    EXPECT_EQ(List().Text(), "Русский");
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Скрыть");
}

} // namespace
