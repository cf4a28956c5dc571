/*
 * Checks ScriptOfText, which picks one TextScript for a UTF-8 string by counting its letters per
 * script.
 */
#include "platform/text_script.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The script with the most counted letters wins, and a tie goes to the script of the first counted
// letter. Text with nothing counted, such as "" or plain ASCII, gives CentralEuropean. ASCII
// letters decide nothing: "Søren" is Western on its one ø.
TEST(TextScript, TheScriptWithTheMostLettersWins) {
    struct Case {
        std::string text;
        TextScript script;
    };
    const Case cases[] = {
        {"", TextScript::CentralEuropean},
        {"Start menu", TextScript::CentralEuropean},
        {"Zabezpiecz SRVT hasłem", TextScript::CentralEuropean},
        {"Café Žluťoučký", TextScript::CentralEuropean},
        {"Søren", TextScript::Western},
        {"Rīga", TextScript::Baltic},
        {"Kırmızı", TextScript::Turkish},
        {"Ωμέγα", TextScript::Greek},
        {"Русский", TextScript::Cyrillic},
        {"Меню «Пуск»", TextScript::Cyrillic},
        {"עברית", TextScript::Hebrew},
        {"العربية", TextScript::Arabic},
        {"ภาษาไทย", TextScript::Thai},
        {"张伟", TextScript::Chinese},
        {"한국어", TextScript::Korean},
        {"ひらがな", TextScript::Japanese},
        // Kanji beside kana are Japanese, even when they outnumber the kana.
        {"日本語の本", TextScript::Japanese},
        // Mixed: most letters, then the first.
        {"Søren Ωμέγα 张", TextScript::Greek},
        {"Zażółć Я", TextScript::CentralEuropean},
        {"Я ł", TextScript::Cyrillic},
        {"ł Я", TextScript::CentralEuropean},
        // Neither invalid bytes nor characters of no listed script count.
        {"\xB3\xB9\xEA", TextScript::CentralEuropean},
        {"\xF0\x9F\x98\x80 Ж", TextScript::Cyrillic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ScriptOfText(c.text), c.script);
    }
}

} // namespace
