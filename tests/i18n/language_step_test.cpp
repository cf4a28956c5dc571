// The language list and the language choice: the files found beside the program, the
// language applied at every Read, and the index file that remembers it.
#include "icons/shell_icons.h"
#include "platform/check_box.h"
#include "platform/exceptions.h"
#include "platform/list_box.h"
#include "platform/page_control.h"
#include "settings/change_tracker.h"
#include "tests/i18n/languages_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// English and Polish files that set the same two captions, so it is easy to see which one was
// applied last.
const Lines EnglishFile = {"[BoxNoRun]", "Caption=Hide Run", "[OProgramie]", "Caption=About"};
const Lines PolishFile = {"[BoxNoRun]", "Caption=Ukryj Uruchom", "[OProgramie]",
                          "Caption=O programie"};
// The caption BoxNoRun shows when no language file has been applied.
const std::string BuiltInBoxNoRun = "Ukryj funkcję 'Uruchom'";

using LanguageStepTest = LanguagesTest;

// With no index file, English is applied and an index file is created that records it, with a CRLF
// after the line.
TEST_F(LanguageStepTest, AFreshStartAppliesEnglishAndCreatesTheIndexFile) {
    AddLanguage("English", EnglishFile);
    OpenWindow();
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Hide Run");
    EXPECT_EQ(List().Text(), "English");
    EXPECT_EQ(IndexText(), "Language=English\r\n");
}

TEST_F(LanguageStepTest, TheListIsSortedWhateverOrderTheSearchGives) {
    for (const char* language : {"Polski", "English", "deutsch", "Czech"})
        AddLanguage(language, {});
    platform.files.AddFile(ProgramFolder + "notes.txt", "");
    platform.files.AddFile(ProgramFolder + "sub\\Other.svl", "");
    OpenWindow();
    EXPECT_EQ(Entries(), (Lines{"Czech", "deutsch", "English", "Polski"}));
}

// When the recorded language is found, its line is kept byte for byte and nothing is rewritten.
TEST_F(LanguageStepTest, TheRecordedLanguageIsAppliedAndKeepsItsLine) {
    AddLanguage("English", EnglishFile);
    AddLanguage("Polski", PolishFile);
    AddIndexFile({"Language=Polski"});
    OpenWindow();
    EXPECT_EQ(List().Text(), "Polski");
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Ukryj Uruchom");
    EXPECT_EQ(IndexText(), "Language=Polski\r\n");
}

// When the recorded file is missing, English is applied instead, and the index file is rewritten
// to name it.
TEST_F(LanguageStepTest, ARecordedLanguageWithoutItsFileFallsBackToEnglish) {
    AddLanguage("English", EnglishFile);
    AddIndexFile({"Language=Deutsch"});
    OpenWindow();
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Hide Run");
    EXPECT_EQ(IndexText(), "Language=English\r\n");
}

// The key and the name both match whatever their case. The line is then rewritten as "Language="
// followed by the name as the file spells it.
TEST_F(LanguageStepTest, ARecordedNameInOtherCaseIsRecordedAsTheFileHasIt) {
    AddLanguage("English", EnglishFile);
    AddLanguage("Polski", PolishFile);
    AddIndexFile({"language=POLSKI"});
    OpenWindow();
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Ukryj Uruchom");
    EXPECT_EQ(IndexText(), "Language=Polski\r\n");
}

// Without any .svl file there is nothing to select, so ItemIndex stays -1, the built-in caption
// stays, and no index file is created.
TEST_F(LanguageStepTest, WithoutLanguageFilesNothingIsAppliedOrRecorded) {
    OpenWindow();
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(List().ItemIndex(), -1);
    EXPECT_EQ(CaptionOf("BoxNoRun"), BuiltInBoxNoRun);
    EXPECT_EQ(IndexText(), std::nullopt);
}

// When neither the recorded language nor English is found, nothing is selected or applied. The
// index file, including its other lines, stays as it was.
TEST_F(LanguageStepTest, WithoutEnglishOrTheRecordedLanguageTheIndexIsLeftAsItWas) {
    AddLanguage("Polski", PolishFile);
    AddIndexFile({"Language=Deutsch", "Other=1"});
    OpenWindow();
    EXPECT_EQ(Entries(), Lines{"Polski"});
    EXPECT_EQ(List().ItemIndex(), -1);
    EXPECT_EQ(CaptionOf("BoxNoRun"), BuiltInBoxNoRun);
    EXPECT_EQ(IndexText(), "Language=Deutsch\r\nOther=1\r\n");
}

// The first "Language" line counts, whatever its letter case.
TEST_F(LanguageStepTest, AChoiceKeepsTheOtherIndexLinesInTheirOrderAndPlace) {
    // At the start, the first Language line is the one used, so English is applied. Choosing
    // Polski rewrites that line in place with the key "Language". The later "Language=Polski" line
    // and the other lines stay where they were.
    AddLanguage("English", EnglishFile);
    AddLanguage("Polski", PolishFile);
    AddIndexFile({"First=1", "LANGUAGE=English", "Last=2", "Language=Polski"});
    OpenWindow();
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Hide Run");
    Choose("Polski");
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Ukryj Uruchom");
    EXPECT_EQ(IndexText(), "First=1\r\nLanguage=Polski\r\nLast=2\r\nLanguage=Polski\r\n");
}

// An index file without a Language line gets one appended after its existing lines.
TEST_F(LanguageStepTest, TheFirstChoiceAppendsTheLanguageLine) {
    AddLanguage("Polski", PolishFile);
    AddIndexFile({"Other=1"});
    OpenWindow();
    Choose("Polski");
    EXPECT_EQ(IndexText(), "Other=1\r\nLanguage=Polski\r\n");
}

// A file named ".svl" gives an empty language name, which sorts first. Choosing it removes the
// Language line altogether, so the next Read finds no recorded language, falls back to English and
// appends a new line.
TEST_F(LanguageStepTest, AFileNamedOnlySvlHasAnEmptyNameAndRemovesTheLanguageLine) {
    AddLanguage("English", EnglishFile);
    AddLanguage("", {"[BoxNoRun]", "Caption=Nameless"});
    AddIndexFile({"A=1", "Language=English", "B=2"});
    OpenWindow();
    EXPECT_EQ(Entries(), (Lines{"", "English"}));
    Choose("");
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Nameless");
    EXPECT_EQ(IndexText(), "A=1\r\nB=2\r\n");
    // The next Read falls back to English.
    Read();
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Hide Run");
    EXPECT_EQ(IndexText(), "A=1\r\nB=2\r\nLanguage=English\r\n");
}

// A switch applies only the lines the new file holds. BoxNoRun keeps the English caption rather
// than going back to the built-in one.
TEST_F(LanguageStepTest, SwitchingToALanguageThatLacksSomeTextsKeepsThoseOfTheFirst) {
    AddLanguage("English", EnglishFile);
    AddLanguage("Polski", {"[OProgramie]", "Caption=O programie"});
    OpenWindow();
    Choose("Polski");
    EXPECT_EQ(CaptionOf("OProgramie"), "O programie");
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Hide Run");
}

// A choice is written to the index before its file is read. A file that is gone by then is
// recorded, applies nothing and raises no error.
TEST_F(LanguageStepTest, AChosenFileDeletedSinceTheListWasBuiltIsRecordedAndAppliesNothing) {
    AddLanguage("English", EnglishFile);
    AddLanguage("Polski", PolishFile);
    OpenWindow();
    platform.files.RemoveFile(ProgramFolder + "Polski.svl");
    Choose("Polski");
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Hide Run");
    EXPECT_EQ(IndexText(), "Language=Polski\r\n");
}

// The click marks one change. After the switch the box is still checked and marked, the change
// count is still 1, the apply button stays enabled, and the page shown does not change.
TEST_F(LanguageStepTest, ASwitchTouchesNoSettingMarkOrSelection) {
    AddLanguage("English", EnglishFile);
    AddLanguage("Polski", PolishFile);
    OpenWindow();
    Click("BoxNoRun");
    auto& pages = Get<TPageControl>("PageControl1");
    Choose("Polski");
    EXPECT_TRUE(Get<TCheckBox>("BoxNoRun").Checked());
    EXPECT_TRUE(ChangeTracker::IsMarked(Get<TCheckBox>("BoxNoRun")));
    EXPECT_EQ(form->Changes().ChangeCount(), 1);
    EXPECT_TRUE(Get<TControl>("ZastosujButton").Enabled());
    EXPECT_EQ(pages.ActivePage()->Name(), "OProgramie");
}

// The file replaces all fourteen message texts. Closing with a pending change shows one box whose
// text is message text 2 and whose caption is message text 9, so the replaced texts are used at
// once.
TEST_F(LanguageStepTest, AReplacedMessageTextIsShownAtTheNextBoxWithoutARestart) {
    Lines file = {"[Strings]"};
    for (int i = 1; i <= MessageTexts::Count; ++i)
        file.push_back("Text " + std::to_string(i));
    AddLanguage("English", file);
    OpenWindow();
    Click("BoxNoRun");
    platform.messageBoxes.answers = {mb::IdCancel};
    form->Close();
    ASSERT_EQ(platform.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(platform.messageBoxes.shown[0].text, "Text 2");
    EXPECT_EQ(platform.messageBoxes.shown[0].caption, "Text 9");
}

// Re-applying the recorded language writes nothing, so a Read succeeds even where the
// index file can no longer be written.
TEST_F(LanguageStepTest, ReadingAgainAppliesTheSameLanguageAndWritesNothing) {
    // Writes to the index file are made to fail. A Read that shows no box can therefore have
    // written nothing, while it still sets BoxNoRun's caption again.
    AddLanguage("English", EnglishFile);
    AddIndexFile({"Language=English"});
    OpenWindow();
    platform.files.FailWritesTo(IndexFileName);
    Get<TCheckBox>("BoxNoRun").SetCaption("Changed");
    Read();
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Hide Run");
    EXPECT_TRUE(platform.messageBoxes.shown.empty());
}

TEST_F(LanguageStepTest, AFolderThatCannotBeWrittenKeepsTheChoiceInTheUsersOwnIndexFile) {
    // When the program folder is read-only, the user's own index file under the application data
    // folder is used. The Polski recorded in the program folder's index is not seen, so the start
    // shows English. The later choice is written to the user's file.
    const std::string ownIndex = platform.folders.applicationData + "Sorvanto\\srvt.ini";
    AddLanguage("English", EnglishFile);
    AddLanguage("Polski", PolishFile);
    AddIndexFile({"Language=Polski"});
    platform.files.MakeFolderReadOnly(ProgramFolder);
    OpenWindow();
    EXPECT_EQ(form->LanguagesPart().Index().IniFileName, ownIndex);
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Hide Run");
    Choose("Polski");
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Ukryj Uruchom");
    EXPECT_EQ(platform.files.Content(ownIndex), "Language=Polski\r\n");
    EXPECT_EQ(IndexText(), "Language=Polski\r\n");
    EXPECT_TRUE(platform.messageBoxes.shown.empty());
}

// Read goes on to the icons after a failed write. The failure is reported when the text
// first fails, not again at every Read (each Apply ends with one); a new choice tries again.
TEST_F(LanguageStepTest, AnIndexFileThatCannotBeWrittenIsReportedAndTheLanguageApplied) {
    AddLanguage("English", EnglishFile);
    AddLanguage("Polski", PolishFile);
    platform.files.FailWritesTo(IndexFileName);
    OpenWindow();
    // The box text names the full path of the index file that could not be created.
    ASSERT_EQ(platform.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(platform.messageBoxes.shown[0].text,
              "Cannot create file C:\\Program Files\\Sorvanto\\srvt.ini.");
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Hide Run");
    // The Read resets this flag, which shows it went on to the icons after the index write failed.
    // No second box appears for that Read.
    form->IconsPart().IconChanged[3] = true;
    Read();
    EXPECT_FALSE(form->IconsPart().IconChanged[3]);
    EXPECT_EQ(platform.messageBoxes.shown.size(), 1u);
    // A new choice tries the write again and shows a second box. The index file is still never
    // created.
    Choose("Polski");
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Ukryj Uruchom");
    EXPECT_EQ(platform.messageBoxes.shown.size(), 2u);
    EXPECT_FALSE(platform.files.Content(IndexFileName));
}

// The file is opened before anything is recorded. EFOpenError leaves both the caption and the
// index line as they were.
TEST_F(LanguageStepTest, AnUnreadableFileIsAnErrorBeforeAnythingIsRecordedOrApplied) {
    AddLanguage("English", EnglishFile);
    AddLanguage("Polski", PolishFile);
    OpenWindow();
    platform.files.MakeUnreadable(ProgramFolder + "Polski.svl");
    try {
        Choose("Polski");
        ADD_FAILURE() << "no error";
    } catch (const EFOpenError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open file C:\\Program Files\\Sorvanto\\Polski.svl");
    }
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Hide Run");
    EXPECT_EQ(IndexText(), "Language=English\r\n");
}

// The error ends the Read before the icons, and the first Read ends the window's creation.
TEST_F(LanguageStepTest, AFileEndingEarlyEndsTheReadWithTheTextsBeforeItApplied) {
    // The Strings section has one line where fourteen are needed, so reading stops at index 4. The
    // error appears as a box during the window's creation, after the earlier sections and the
    // index line were already written.
    AddLanguage("English", {"[BoxNoRun]", "Caption=Hide Run", "[Strings]", "Only one"});
    OpenWindow();
    ASSERT_EQ(platform.messageBoxes.shown.size(), 1u);
    EXPECT_EQ(platform.messageBoxes.shown[0].text, "List index out of bounds (4)");
    EXPECT_EQ(CaptionOf("BoxNoRun"), "Hide Run");
    EXPECT_EQ(texts[MsgWarning], "Only one");
    EXPECT_EQ(IndexText(), "Language=English\r\n");
    // A column width other than 200 shows that the icon step never ran.
    EXPECT_NE(Get<TListBox>("IconsListBox").ColumnWidth(), 200);
    // A later Read lets the same error escape, and the flag it would have reset stays set.
    form->IconsPart().IconChanged[3] = true;
    EXPECT_THROW(Read(), EStringListError);
    EXPECT_TRUE(form->IconsPart().IconChanged[3]);
}

} // namespace
