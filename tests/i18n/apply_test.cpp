// Applying a language file: which lines are headers, which keys count, and what the icon
// list's items, the Strings section and the Texts section take.
#include "platform/exceptions.h"
#include "platform/list_box.h"
#include "tests/i18n/languages_fixture.h"

#include <algorithm>

namespace {

using Lines = std::vector<std::string>;

// Each test opens the window first, so every component the lines name already exists. Apply writes
// into the fixture's own texts, so message texts are checked through texts[...] afterwards.
class ApplyTest : public LanguagesTest {
protected:
    void SetUp() override { OpenWindow(); }
    void Apply(const Lines& lines) { ApplyLanguageFile(*form, texts, lines); }
    TListBox& IconList() const { return Get<TListBox>("IconsListBox"); }
};

// Which of a control's two texts a KeyCase reads, both before and after applying.
enum class Text { Caption, Hint };

// One language file and the single text it may set, checked on one named component.
struct KeyCase {
    const char* what;
    Lines lines;
    const char* component;
    Text text;
    // The text afterwards; nothing when the file must leave it as it was.
    std::optional<std::string> expected;
};

class KeyAndHeaderRules : public ApplyTest, public testing::WithParamInterface<KeyCase> {};

// The text is read before applying so that an empty expected value can mean "unchanged".
// value_or(before) turns every case without an expected text into a check that the file left it
// alone.
TEST_P(KeyAndHeaderRules, SetOnlyWhatTheRulesName) {
    const KeyCase& c = GetParam();
    auto& control = Get<TControl>(c.component);
    std::string before = c.text == Text::Caption ? control.Caption() : control.Hint();
    Apply(c.lines);
    std::string after = c.text == Text::Caption ? control.Caption() : control.Hint();
    EXPECT_EQ(after, c.expected.value_or(before));
}

// Taken together, the cases show these rules. A key line splits at its first '=' only, so
// "Caption=a=b=" gives "a=b=". A header matches a component whatever its letter case, but a key
// must be written exactly as "Caption" or "Hint". A header is the line without its first and last
// characters, so "xBoxNoRuny" names BoxNoRun, while "BoxNoRun]" becomes "oxNoRun" and names
// nothing. An edit takes a Hint but no Caption, and a later line for the same key wins.
INSTANTIATE_TEST_SUITE_P(
    LanguageFile, KeyAndHeaderRules,
    testing::Values(
        KeyCase{"ValueHoldingEquals",
                {"[BoxNoRun]", "Caption=a=b="},
                "BoxNoRun",
                Text::Caption,
                "a=b="},
        KeyCase{"EmptyValue", {"[BoxNoRun]", "Hint="}, "BoxNoRun", Text::Hint, ""},
        KeyCase{"HeaderInOtherCase", {"[boxnorun]", "Caption=x"}, "BoxNoRun", Text::Caption, "x"},
        KeyCase{"KeyInOtherCase",
                {"[BoxNoRun]", "caption=x", "HINT=y"},
                "BoxNoRun",
                Text::Caption,
                std::nullopt},
        KeyCase{"KeyInOtherCaseLeavesTheHint",
                {"[BoxNoRun]", "HINT=y"},
                "BoxNoRun",
                Text::Hint,
                std::nullopt},
        KeyCase{"CaptionOfAPanel",
                {"[MenuShowDelayPanel]", "Caption=P"},
                "MenuShowDelayPanel",
                Text::Caption,
                "P"},
        KeyCase{"CaptionOfAnEdit",
                {"[EditMenuShowDelay]", "Caption=E"},
                "EditMenuShowDelay",
                Text::Caption,
                std::nullopt},
        KeyCase{"HintOfAnEdit",
                {"[EditMenuShowDelay]", "Hint=E"},
                "EditMenuShowDelay",
                Text::Hint,
                "E"},
        KeyCase{"HintOfTheComboBox",
                {"[LanguageComboBox]", "Hint=L"},
                "LanguageComboBox",
                Text::Hint,
                "L"},
        KeyCase{
            "HeaderWithoutBrackets", {"xBoxNoRuny", "Caption=x"}, "BoxNoRun", Text::Caption, "x"},
        KeyCase{"UnknownKey", {"[BoxNoRun]", "Text=x", "Hint=y"}, "BoxNoRun", Text::Hint, "y"},
        KeyCase{"KeyLinesBeforeAnyHeader",
                {"Caption=x", "[BoxNoRun]", "Hint=y"},
                "BoxNoRun",
                Text::Hint,
                "y"},
        KeyCase{"KeyLinesOfAnUnknownSection",
                {"[NoSuchThing]", "Caption=x", "BoxNoRun]"},
                "BoxNoRun",
                Text::Caption,
                std::nullopt},
        KeyCase{"ShortLinesNameNothing",
                {"[]", "Caption=x", "B", "Caption=y"},
                "BoxNoRun",
                Text::Caption,
                std::nullopt},
        KeyCase{"LaterLinesWin",
                {"[BoxNoRun]", "Hint=1", "[Label19]", "[BoxNoRun]", "Hint=2"},
                "BoxNoRun",
                Text::Hint,
                "2"}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.what; });

// A section for the image list is read without error, even though the list takes neither key, and
// the section after it still applies.
TEST_F(ApplyTest, TheImageListTakesNoTextAndNothingBreaks) {
    Apply({"[SIImageList]", "Hint=x", "Caption=y", "[BoxNoRun]", "Hint=after"});
    EXPECT_EQ(HintOf("BoxNoRun"), "after");
}

// After the key lines, the icon list's section holds exactly one line for each item the list has.
// Each line is taken as an item even when it looks like a header: "[Strings]" becomes item 0, and
// the message texts keep their built-in "Uwaga!".
TEST_F(ApplyTest, ItemLinesAreTakenWhateverTheyHold) {
    Lines lines = {"[IconsListBox]", "Hint=h"};
    // The number of lines follows the list's own count, 39 items, so the last line written is
    // "Item 38".
    for (int i = 0; i < IconList().Count(); ++i)
        lines.push_back(i == 0 ? "[Strings]" : "Item " + std::to_string(i));
    lines.insert(lines.end(), {"[BoxNoRun]", "Caption=after"});
    Apply(lines);
    EXPECT_EQ(HintOf("IconsListBox"), "h");
    EXPECT_EQ(IconList().Items().front(), "[Strings]");
    EXPECT_EQ(IconList().Items().back(), "Item 38");
    EXPECT_EQ(IconList().Count(), 39);
    EXPECT_EQ(CaptionOf("BoxNoRun"), "after");
    EXPECT_EQ(texts[MsgWarning], "Uwaga!");
}

// The export writes item 0 as "a=b". On reading it back, the '=' makes it a key line of the
// IconsListBox section. Item reading therefore starts one line late: "second" becomes item 0, and
// the last item is the next section's header, "[AddRemove]".
TEST_F(ApplyTest, AnItemHoldingEqualsDoesNotSurviveAnExportAndAReRead) {
    IconList().SetItem(0, "a=b");
    IconList().SetItem(1, "second");
    Lines exported = Texts();
    IconList().SetItem(0, "first");
    Apply(exported);
    // Read as a key line of the section, the item shifts the ones after it by one.
    EXPECT_EQ(IconList().Items()[0], "second");
    EXPECT_EQ(IconList().Items().back(), "[AddRemove]");
}

// The Strings section takes the next MessageTexts::Count lines, 14 here, whatever they hold.
// "[BoxNoRun]" and "Caption=x" become the third and fourth texts, and "14" becomes the fourteenth,
// MsgProfileFilter. BoxNoRun therefore gets no caption, and reading goes on at "[Label19]".
TEST_F(ApplyTest, AShortStringsSectionTakesTheLinesAfterIt) {
    Apply({"[Strings]", "one", "two", "[BoxNoRun]", "Caption=x", "5", "6", "7", "8", "9", "10",
           "11", "12", "13", "14", "[Label19]", "Caption=after"});
    EXPECT_EQ(texts[MsgWarning], "one");
    EXPECT_EQ(texts[MsgKeyDeleteFailed], "[BoxNoRun]");
    EXPECT_EQ(texts[MsgKeyDeleted], "Caption=x");
    EXPECT_EQ(texts[MsgProfileFilter], "14");
    EXPECT_NE(CaptionOf("BoxNoRun"), "x");
    EXPECT_EQ(CaptionOf("Label19"), "after");
}

// Message texts are numbered from 1 to MessageTexts::Count. The comparison removes the "[Strings]"
// header and the Count lines after it from both exports, so any other line that changed would make
// the two differ.
TEST_F(ApplyTest, OnlyAStringsSectionChangesTheMessageTextsAndNothingElse) {
    Lines before = Texts();
    Lines strings = {"[Strings]"};
    for (int i = 1; i <= MessageTexts::Count; ++i)
        strings.push_back("Text " + std::to_string(i));
    Apply(strings);
    Lines after = Texts();
    for (int i = 1; i <= MessageTexts::Count; ++i)
        EXPECT_EQ(texts[static_cast<MessageText>(i)], "Text " + std::to_string(i));
    auto withoutMessageTexts = [](Lines lines) {
        auto strings = std::find(lines.begin(), lines.end(), "[Strings]");
        lines.erase(strings, strings + 1 + MessageTexts::Count);
        return lines;
    };
    EXPECT_EQ(withoutMessageTexts(after), withoutMessageTexts(before));
}

// The Strings section is recognised only by its exact header, so a lowercase one leaves the
// message texts as they were.
TEST_F(ApplyTest, AStringsHeaderInOtherCaseIsNoStringsSection) {
    Apply({"[strings]", "a", "b"});
    EXPECT_EQ(texts[MsgWarning], "Uwaga!");
}

// The position in the error is that of the first missing line.
TEST_F(ApplyTest, AFileEndingInsideASectionRaisesAndKeepsWhatCameBefore) {
    // Each file ends right after the first line of a section's body. The expected index is the
    // number of lines the file has: 5 for the item case, 4 for the Strings case.
    struct Case {
        Lines lines;
        std::string error;
    } const cases[] = {
        {{"[BoxNoRun]", "Caption=kept", "[IconsListBox]", "Hint=h", "first"},
         "List index out of bounds (5)"},
        {{"[BoxNoRun]", "Caption=kept", "[Strings]", "first"}, "List index out of bounds (4)"},
    };
    for (const Case& c : cases) {
        try {
            Apply(c.lines);
            ADD_FAILURE() << "no error for " << c.lines.back();
        } catch (const EStringListError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        // Sections applied before the failure stay applied; nothing is rolled back.
        EXPECT_EQ(CaptionOf("BoxNoRun"), "kept");
    }
    // The one line that was read before the end is kept, as item 0 in the first case and as the
    // first message text in the second.
    EXPECT_EQ(IconList().Items()[0], "first");
    EXPECT_EQ(texts[MsgWarning], "first");
}

// A note goes to the control its section names, and only to one that has a note; the Texts
// section's lines replace only the keys the program gives.
TEST_F(ApplyTest, NoteLinesAndTheTextsSectionReplaceExactlyWhatTheyName) {
    // The export lists every line in a fixed order, and the sizes match. Comparing line by line
    // therefore finds exactly the lines the file changed, in the export's order rather than the
    // file's.
    Lines before = Texts();
    Apply({"[boxnofavoritesmenu]", "Note=Favorites", "[MyComputerEdit]", "Note=My Computer",
           "[Label19]", "Note=none", "[NoSuchControl]", "Note=none", "[Texts]",
           "StatusPartly=Partly on {release}.", "NoSuchKey=x", "[BoxNoRun]", "Hint=after"});
    Lines after = Texts();
    ASSERT_EQ(after.size(), before.size());
    Lines changed;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i])
            changed.push_back(after[i]);
    EXPECT_EQ(changed, (Lines{"Hint=after", "Note=Favorites", "Note=My Computer",
                              "StatusPartly=Partly on {release}."}));
    // "[boxnofavoritesmenu]" reaches BoxNoFavoritesMenu because headers ignore letter case.
    // Label19 has no note of its own, so its Note line is dropped. An unknown key in the Texts
    // section adds nothing, and Named returns an empty string for it.
    EXPECT_EQ(texts.Note("BoxNoFavoritesMenu"), "Favorites");
    EXPECT_FALSE(texts.HasNote("Label19"));
    EXPECT_FALSE(texts.HasNote("NoSuchControl"));
    EXPECT_EQ(texts.Named("NoSuchKey"), "");
}

// The hint panel's caption is also where the application shows its current hint. The file's
// caption lasts only until SetHint writes over it.
TEST_F(ApplyTest, ACaptionAppliedToTheHintPanelStaysUntilTheNextHint) {
    Apply({"[LabelHint]", "Caption=From the file"});
    EXPECT_EQ(CaptionOf("LabelHint"), "From the file");
    app->SetHint("Next");
    EXPECT_EQ(CaptionOf("LabelHint"), "Next");
}

} // namespace
