// The export: its sections and lines as the reader takes them, and the two shipped language
// files, which must match the window exactly.
#include "mainwindow/setting_truth.h"
#include "platform/check_box.h"
#include "platform/list_box.h"
#include "platform/page_control.h"
#include "platform/speed_button.h"
#include "tests/i18n/languages_fixture.h"
#include "tests/support/exported_sections.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>

namespace {

// The component names that each get a Caption/Hint section, in the window's component order.
const std::vector<std::string>& Sections = ExportedSections();

// Panels whose section has a Hint line but no Caption line. The table has 19 entries, a count
// checked by the first export test.
const std::set<std::string> HintOnlyPanels = {"MenuShowDelayPanel",
                                              "MyComputerPanel",
                                              "MyDocumentsPanel",
                                              "NetworkPanel",
                                              "RecyclePanel",
                                              "InternetExplorerPanel",
                                              "InternetPanel",
                                              "PrintersPanel",
                                              "ControlPanelPanel",
                                              "DialUpNetworkingPanel",
                                              "BriefcasePanel",
                                              "TasksPanel",
                                              "RegisteredOwnerPanel",
                                              "RegisteredOrganizationPanel",
                                              "InstallPathPanel",
                                              "IETitlePanel",
                                              "Panel1",
                                              "Panel3",
                                              "Panel2"};

// The number of items the icon list holds, and so the number of item lines after its section's
// keys.
constexpr int IconItems = 39;

// A language file's lines by kind: a header as it stands, "Key=" for a key line, "item" for
// an item of the icon list and "text" for a message text. Files of one shape differ only in
// their texts.
std::vector<std::string> ShapeOf(const std::vector<std::string>& lines) {
    // Every line the loop does not take as a key, item or text is recorded as a header, whether or
    // not it is in brackets. For example, {"[BoxNoRun]", "Caption=x", "Hint=y"} gives
    // {"[BoxNoRun]", "Caption=", "Hint="}.
    std::vector<std::string> shape;
    std::size_t i = 0;
    // The take helper stops at the end of lines, so a file that is too short gives a shorter shape
    // rather than reading past its end.
    auto take = [&](int count, const char* kind) {
        for (int k = 0; k < count && i < lines.size(); ++k, ++i)
            shape.push_back(kind);
    };
    while (i < lines.size()) {
        const std::string& header = lines[i++];
        shape.push_back(header);
        // Key lines are the lines holding an '=' that directly follow a header. Each is recorded
        // up to and including its first '='.
        for (; i < lines.size() && lines[i].find('=') != std::string::npos; ++i)
            shape.push_back(lines[i].substr(0, lines[i].find('=') + 1));
        // Items and texts come after the key lines, as in the reader. An item or text holding '='
        // would therefore be counted as a key here too.
        if (header == "[IconsListBox]")
            take(IconItems, "item");
        else if (header == "[Strings]")
            take(MessageTexts::Count, "text");
    }
    return shape;
}

// The controls the window gives a built-in note.
std::set<std::string> ControlsWithBuiltInNotes() {
    // A control counts here when its support entry carries a non-empty note.
    std::set<std::string> controls;
    for (const ControlSupport& control : SettingTruth::EveryControl())
        if (!control.support->note.empty())
            controls.insert(control.control);
    return controls;
}

// The shape the window's texts must have: the sections of the table above and one for every
// control with a note, in the window's component order; a note line after the caption and
// the hint; then the Strings section and the Texts section with the keys the parts gave.
std::vector<std::string> ExpectedShape(const TComponent& form, const MessageTexts& texts) {
    // A control with a note but no entry in the table gets a section of its own, holding only a
    // Note line.
    const std::set<std::string> noted = ControlsWithBuiltInNotes();
    std::vector<std::string> shape;
    // The iterator moves forward only when a component matches the next table entry. If the
    // table's order differs from the component order, entries are left over, and the check after
    // the loop fails.
    auto listed = Sections.begin();
    for (const TComponent* component : form.Components()) {
        const std::string& name = component->Name();
        bool isListed = listed != Sections.end() && *listed == name;
        if (isListed)
            ++listed;
        if (!isListed && !noted.count(name))
            continue;
        shape.push_back("[" + name + "]");
        // Listed sections other than the hint-only panels and the icon list start with a Caption
        // line. The icon list's section gets a Hint line and then its 39 items.
        if (isListed && !HintOnlyPanels.count(name) && name != "IconsListBox")
            shape.push_back("Caption=");
        if (isListed)
            shape.push_back("Hint=");
        if (noted.count(name))
            shape.push_back("Note=");
        if (name == "IconsListBox")
            shape.insert(shape.end(), IconItems, "item");
    }
    EXPECT_TRUE(listed == Sections.end()) << *listed << " is not where the table has it";
    shape.push_back("[Strings]");
    shape.insert(shape.end(), MessageTexts::Count, "text");
    shape.push_back("[Texts]");
    // The Texts section holds one key line for each named text, in the order NamedInOrder gives.
    for (const auto& [key, text] : texts.NamedInOrder())
        shape.push_back(key + "=");
    return shape;
}

// The text of a line of a given kind.
std::string TextOf(const std::string& line, const std::string& kind) {
    // Key kinds end in '=', so the text is what follows the key. Items and message texts are their
    // whole line.
    return kind.back() == '=' ? line.substr(kind.size()) : line;
}

class ExportTest : public LanguagesTest {
protected:
    void SetUp() override { OpenWindow(); }
    // The export the hidden button writes, as bytes.
    std::string Exported() {
        // The button is clicked with a null sender. The export goes to "Polski.svl" by its bare
        // name, and an empty string stands for a file that was not written.
        form->LanguagesPart().SaveStringsClick(nullptr);
        return platform.files.Content("Polski.svl").value_or("");
    }
};

TEST_F(ExportTest, HoldsEverySectionWithItsLinesInComponentOrder) {
    // These fixed counts make any change to the section table, the panel set or the noted controls
    // fail here first.
    EXPECT_EQ(Sections.size(), 151u);
    EXPECT_EQ(HintOnlyPanels.size(), 19u);
    EXPECT_EQ(ControlsWithBuiltInNotes().size(), 71u);
    std::vector<std::string> lines = LinesOf(Exported());
    EXPECT_EQ(ShapeOf(lines), ExpectedShape(*form, texts));
}

TEST_F(ExportTest, WritesEachTextAsItStandsWithCrLfAfterEveryLine) {
    std::string bytes = Exported();
    std::vector<std::string> lines = LinesOf(bytes);
    // Splitting the bytes into lines and joining them again must give the same bytes. This holds
    // only if every line, the last included, ends in CRLF and nothing else lies between the lines.
    EXPECT_EQ(bytes, FileOf(lines));
    ASSERT_GE(lines.size(), 31u);
    // Indexes 3 to 30 are the file's fourth to thirty-first lines. The last of them is
    // EditMenuShowDelay's section, which has only a Note line because an edit takes no caption.
    std::vector<std::string> fourToThirtyOne(lines.begin() + 3, lines.begin() + 31);
    const char* const expected[] = {
        "[SaveProfileButton]",
        "Caption=Zapisz p&rofil",
        "Hint=Pozwala zapisać wybrane ustawienia użytkownika do pliku.",
        "[CloseButton]",
        "Caption=Z&amknij",
        "Hint=Kończy pracę programu.",
        "[OdczytajButton]",
        "Caption=&Odczytaj",
        "Hint=Odczytuje wartości z rejestru i uaktualnia odpowiednie pola.",
        "[ZastosujButton]",
        "Caption=&Zastosuj",
        "Hint=Zapisuje tylko zmienione wartości do rejestru. Jeśli jest nieaktywne to znaczy, "
        "że nic nie zostało zmienione.",
        "[OpenProfileButton]",
        "Caption=Otwórz &profil",
        "Hint=Odczytuje zapisane wcześniej ustawienia użytkownika.",
        "[SaveStrings]",
        "Caption=Save strings",
        "Hint=",
        "[MenuStart]",
        "Caption=Menu Start",
        "Hint=Na tej zakładce można ustawić wygląd i opcje Menu Start.",
        "[MenuShowDelayPanel]",
        "Hint=Określa czas w milisekundach jaki upływa od najechania myszką na pozycję w 'Menu "
        "Start' do rozwinięcia podmenu tej pozycji.",
        "[Label1MenuShowDelay]",
        "Caption=Opóźnienie wyświetlania podmenu:",
        "Hint=",
        "[EditMenuShowDelay]",
        "Note=Działa od następnego zalogowania i zmienia głównie menu kontekstowe, bo Menu "
        "Start nie ma podmenu.",
    };
    EXPECT_EQ(fourToThirtyOne, std::vector<std::string>(std::begin(expected), std::end(expected)));
    auto strings = std::find(lines.begin(), lines.end(), "[Strings]");
    // The header "[Texts]" sits right after the fourteen message texts, at strings[15]. Its first
    // key line follows at strings[16].
    ASSERT_GE(lines.end() - strings, 17);
    EXPECT_EQ(strings[1], "Uwaga!");
    EXPECT_EQ(strings[14], "Profile ZORV (*.svp)|*.svp|Wszystkie pliki (*.*)|*.*|");
    EXPECT_EQ(strings[15], "[Texts]");
    EXPECT_EQ(strings[16], "StatusNoEffect=Nie działa w systemie {release}.");
}

// The export writes texts as they are now, not the built-in ones: a caption changed at run time, a
// replaced message text, and the current hint as LabelHint's caption.
TEST_F(ExportTest, WritesTheTextsShownNowAndTheHintOfTheMomentAsLabelHintsCaption) {
    Get<TCheckBox>("BoxNoRun").SetCaption("Changed by an earlier file");
    texts.Set(MsgWarning, "Careful!");
    app->SetHint("The hint under the pointer");
    std::vector<std::string> lines = LinesOf(Exported());
    auto at = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(at("Caption=Changed by an earlier file"));
    EXPECT_TRUE(at("Careful!"));
    auto strings = std::find(lines.begin(), lines.end(), "[Strings]");
    // LabelHint is the last section before "[Strings]", with its header three lines above it and
    // its Caption line two lines above it.
    ASSERT_GE(strings - lines.begin(), 3);
    EXPECT_EQ(strings[-3], "[LabelHint]");
    EXPECT_EQ(strings[-2], "Caption=The hint under the pointer");
}

// The export is saved as the program folder's Polski.svl while one hint is shown, and then chosen
// while another is shown. Every text except the hint panel's caption ends up as it was, and that
// caption becomes the hint from the time of the export.
TEST_F(ExportTest, AnExportChosenAtOnceChangesNoTextButTheHintPanels) {
    app->SetHint("Shown at the export");
    std::string exported = Exported();
    platform.files.AddFile(ProgramFolder + "Polski.svl", exported);
    app->SetHint("Shown at the switch");
    Read();
    std::vector<std::string> before = Texts();
    Choose("Polski");
    std::vector<std::string> after = Texts();
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != "Caption=Shown at the switch") {
            EXPECT_EQ(after[i], before[i]) << i;
        }
    EXPECT_EQ(CaptionOf("LabelHint"), "Shown at the export");
}

// A failed write raises EFCreateError and leaves the earlier content of the file in place.
TEST_F(ExportTest, AFailedWriteIsAnErrorAndLeavesTheOldFile) {
    platform.files.AddFile("Polski.svl", "old");
    platform.files.FailWritesTo("Polski.svl");
    EXPECT_THROW(form->LanguagesPart().SaveStringsClick(nullptr), EFCreateError);
    EXPECT_EQ(platform.files.Content("Polski.svl"), "old");
}

// Polski.svl is shipped so that a user can switch back from another language: it must be
// exactly what the program exports from its built-in texts.
TEST_F(ExportTest, TheShippedPolishFileIsTheExportOfTheBuiltInTexts) {
    // When the export and the shipped file differ, the export is written to the working folder so
    // the two can be compared.
    std::string exported = Exported();
    bool same = exported == ShippedFile("Polski.svl");
    if (!same)
        std::ofstream("Polski.svl", std::ios::binary) << exported;
    EXPECT_TRUE(same) << "resources/Polski.svl differs from the export; the export is in "
                         "Polski.svl in the test's working folder";
}

// The other shipped languages: each a translation of the export.
class ShippedTranslationTest : public ExportTest, public testing::WithParamInterface<const char*> {
protected:
    std::string File() const { return GetParam(); }
};

// A shipped language must name exactly what the window has, so it cannot drift from the
// layouts, and carry every note and named text the export does.
TEST_P(ShippedTranslationTest, HasTheExportsShapeWithEveryTextTranslated) {
    // The shapes must match before lines are compared by index, because the loop below pairs each
    // translated line with the export's line at the same position.
    std::vector<std::string> polish = LinesOf(Exported());
    std::vector<std::string> translated = LinesOf(ShippedFile(File()));
    std::vector<std::string> shape = ShapeOf(polish);
    ASSERT_EQ(ShapeOf(translated), shape);
    // Whole UTF-8 sequences: single bytes of them also occur in Cyrillic letters.
    const char* const polishLetters[] = {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż",
                                         "Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"};
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (shape[i].front() == '[')
            continue;
        // Every line except a header must be free of Polish letters. A line that has text in the
        // export must also have text in the translation. The reported line number counts from 1.
        std::string text = TextOf(translated[i], shape[i]);
        for (const char* letter : polishLetters)
            EXPECT_EQ(text.find(letter), std::string::npos) << translated[i];
        if (!TextOf(polish[i], shape[i]).empty()) {
            EXPECT_FALSE(text.empty()) << "line " << i + 1 << " is empty in " << File();
        }
    }
}

// "Name|patterns|..." pairs; the dialogs need the patterns as they are.
std::vector<std::string> FilterPatterns(const std::string& filter) {
    // For "Profile ZORV (*.svp)|*.svp|Wszystkie pliki (*.*)|*.*|", the parts are the two names and
    // the two patterns, and the function returns {"*.svp", "*.*"}. The start position reaches the
    // end of the string only when the filter ends in '|'.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t bar; (bar = filter.find('|', start)) != std::string::npos; start = bar + 1)
        parts.push_back(filter.substr(start, bar - start));
    EXPECT_EQ(start, filter.size()) << filter << " does not end with |";
    EXPECT_EQ(parts.size() % 2, 0u) << filter;
    std::vector<std::string> patterns;
    for (std::size_t i = 1; i < parts.size(); i += 2)
        patterns.push_back(parts[i]);
    return patterns;
}

TEST_P(ShippedTranslationTest, FiltersKeepTheirFormAndPatterns) {
    // The translation goes into a separate set of texts, so the fixture's texts keep the built-in
    // filters to compare with.
    MessageTexts translated;
    ApplyLanguageFile(*form, translated, LinesOf(ShippedFile(File())));
    for (MessageText filter : {MsgIconFilter, MsgProfileFilter})
        EXPECT_EQ(FilterPatterns(translated[filter]), FilterPatterns(texts[filter])) << filter;
}

// The controls and everything inside them.
std::vector<TControl*> AllWithin(std::vector<TControl*> controls) {
    // The loop uses an index rather than iterators because children are appended to the same
    // vector while it runs. Each appended child is visited in turn, so the result reaches every
    // level of nesting.
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (auto* inside = dynamic_cast<TWinControl*>(controls[i]))
            for (TControl* child : inside->Controls())
                controls.push_back(child);
    return controls;
}

// Alt and a letter answer on the visible tab and in the bottom row at once.
TEST_P(ShippedTranslationTest, CaptionsKeepTheirAcceleratorsUniqueOnEveryTab) {
    // The built-in accelerators are gathered before the translation is applied. Each control that
    // had one must still have one afterwards, though it may be a different letter.
    std::map<std::string, char32_t> builtIn;
    for (TComponent* c : form->Components())
        if (auto* control = dynamic_cast<TControl*>(c);
            control && AcceleratorOf(control->Caption()))
            builtIn[control->Name()] = AcceleratorOf(control->Caption());
    ASSERT_FALSE(builtIn.empty());
    ApplyLanguageFile(*form, texts, LinesOf(ShippedFile(File())));
    for (const auto& [name, letter] : builtIn)
        EXPECT_NE(AcceleratorOf(CaptionOf(name)), 0) << name << " lost its accelerator";

    // The bottom row is every direct control of the form except the page control. These controls
    // answer an accelerator whichever page is showing.
    std::vector<TControl*> bottomRow;
    for (TControl* c : form->Controls())
        if (c->Name() != "PageControl1")
            bottomRow.push_back(c);
    auto& pages = Get<TPageControl>("PageControl1");
    // For each page, the controls that answer are the bottom row and that page together with
    // everything inside them. Hidden controls and captions without an accelerator are skipped, and
    // a second owner of the same letter makes emplace report a collision.
    for (int p = 0; p < pages.PageCount(); ++p) {
        std::vector<TControl*> answering = bottomRow;
        answering.push_back(pages.Page(p));
        answering = AllWithin(answering);
        std::map<char32_t, std::string> owners;
        for (TControl* control : answering) {
            char32_t letter = AcceleratorOf(control->Caption());
            if (!letter || !control->Visible())
                continue;
            auto [owner, fresh] = owners.emplace(letter, control->Name());
            EXPECT_TRUE(fresh) << "Alt+U+" << std::hex << static_cast<std::uint32_t>(letter)
                               << " on " << pages.Page(p)->Name() << ": " << owner->second
                               << " and " << control->Name();
        }
    }
}

// The test names come from the index, because test names may hold only letters, digits and
// underscores, and the file names hold a '.' and Cyrillic letters.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedTranslationTest,
                         testing::Values("English.svl", "Русский.svl"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return info.index == 0 ? "English" : "Russian";
                         });

} // namespace
