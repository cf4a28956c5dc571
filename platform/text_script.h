#pragma once
// Which writing system a text is mostly in, as fonts tell them apart: a bitmap face holds
// the letters of one Windows code page, so a control's font is chosen for the text it shows.
// Letters every face has (ASCII) and characters of no listed script do not count; a text
// without counted letters is Central European, the faces the program has always used.
#include <string_view>

enum class TextScript {
    CentralEuropean,
    Western,
    Baltic,
    Turkish,
    Greek,
    Cyrillic,
    Hebrew,
    Arabic,
    Thai,
    Japanese,
    Korean,
    Chinese,
};

// The script with the most letters in the UTF-8 text; of two with as many, the one whose
// letter comes first. Chinese characters count as Japanese in a text that has kana.
TextScript ScriptOfText(std::string_view utf8);
