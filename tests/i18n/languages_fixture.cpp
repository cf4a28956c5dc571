/*
 * Builds and reads language files for the language tests. Given lines become CRLF text encoded as
 * a language file and placed in the platform's in-memory files, either under the program folder or
 * as the index file. Shipped files are read as raw bytes from the resource folder, and Choose
 * shows the list's tab before selecting a language by name.
 */
#include "tests/i18n/languages_fixture.h"

#include "platform/file_text.h"
#include "platform/string_list.h"

#include <fstream>
#include <iterator>

std::string FileOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return EncodeFileText(text);
}

std::string ShippedFile(const std::string& name) {
    std::ifstream in(std::string(SORVANTO_RESOURCE_DIR) + name, std::ios::binary);
    // A missing file fails the test but still returns an empty string, so the caller goes on with
    // no content.
    EXPECT_TRUE(in) << "no " << name << " in resources/";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> LinesOf(const std::string& bytes) {
    TStringList lines;
    lines.SetText(DecodeFileText(bytes, InvalidBytes::Replace).text);
    return lines.Lines();
}

void LanguagesTest::AddLanguage(const std::string& language,
                                const std::vector<std::string>& lines) {
    platform.files.AddFile(ProgramFolder + language + ".svl", FileOf(lines));
}

void LanguagesTest::AddIndexFile(const std::vector<std::string>& lines) {
    platform.files.AddFile(IndexFileName, FileOf(lines));
}

void LanguagesTest::Choose(const std::string& language) {
    ShowTabOf(List());
    int index = List().IndexOf(language);
    ASSERT_GE(index, 0) << language << " is not listed";
    List().UserSelect(index);
}
