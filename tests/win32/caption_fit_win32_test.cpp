// Every shipped language as the screen shows it, measured with the controls' real fonts at
// the screen's DPI: every caption fits its control, the tabs take no more rows than the
// Polish ones, every text of the icon list fits its column, and the hint panel holds the
// longest hint each setting can show.
#include "tests/support/fake_platform.h"
#include "tests/win32/screen_dpi_process.h"
#include "tests/win32/started_program.h"

#include "i18n/language_file.h"
#include "i18n/message_texts.h"
#include "mainwindow/form1.h"
#include "mainwindow/hint_lines.h"
#include "mainwindow/setting_truth.h"
#include "platform/application.h"
#include "platform/combo_box.h"
#include "platform/label.h"
#include "platform/list_box.h"
#include "platform/page_control.h"
#include "platform/panel.h"
#include "platform/string_list.h"
#include "platform/win32/control_window.h"
#include "platform/win32/font_cache.h"
#include "platform/win32/label_fit.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_system.h"
#include "settings/catalogue.h"
#include "settings/settings.h"

#include "platform/win32/windows_api.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

const wchar_t* const PolishFile = L"Polski.svl";

// The language files beside the test exe, where the build puts them as beside the program.
std::vector<std::wstring> ShippedLanguages() {
    std::vector<std::wstring> files;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(BesideThisProgram(L"*.svl").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return files;
    do {
        files.push_back(found.cFileName);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::wstring> TranslatedLanguages() {
    std::vector<std::wstring> files = ShippedLanguages();
    std::erase(files, PolishFile);
    return files;
}

std::wstring Stem(const std::wstring& file) {
    return file.substr(0, file.rfind(L'.'));
}

// A test's name may hold ASCII letters and digits only: a language named in another script
// goes by its place among the shipped ones.
std::string NameOfLanguage(const std::wstring& file) {
    std::string name;
    for (wchar_t c : Stem(file))
        if ((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'))
            name += static_cast<char>(c);
    if (!name.empty())
        return name;
    std::vector<std::wstring> files = ShippedLanguages();
    return "Language" + std::to_string(std::find(files.begin(), files.end(), file) - files.begin());
}

std::vector<std::string> ShippedLines(const std::wstring& file) {
    TStringList lines;
    lines.SetText(FileBytes(BesideThisProgram(file.c_str())).value_or(""));
    return lines.Lines();
}

// The main window with real windows over the test's doubles, so that the registry and the
// running release are the test's; shown in one language, chosen as a user chooses it.
class LanguageWindow {
public:
    LanguageWindow(const std::wstring& languageFile, WindowsRelease release) {
        fakes.windowsVersion.release = release;
        std::optional<std::string> bytes = FileBytes(BesideThisProgram(languageFile.c_str()));
        EXPECT_TRUE(bytes) << Narrow(languageFile) << " is not beside the tests";
        const std::string language = Narrow(Stem(languageFile));
        fakes.files.AddFile("C:\\Program Files\\Sorvanto\\" + language + ".svl",
                            bytes.value_or(""));
        form = app.CreateForm<TForm1>(texts);
        form->Show();
        auto& list = Get<TComboBox>("LanguageComboBox");
        if (list.Text() != language)
            list.UserSelect(list.IndexOf(language));
        Settle();
        EXPECT_EQ(list.Text(), language);
    }

    void Settle() {
        for (int round = 0; round < 3; ++round) {
            windows.ProcessMessages(app);
            Sleep(10);
        }
    }
    void Read() {
        form->SettingsPart().OdczytajButtonClick(nullptr);
        Settle();
    }
    template <class T> T& Get(const char* name) const { return FindAs<T>(*form, name); }

    // The size a text takes in a control's font; `width` limits the lines of wrapped text.
    SIZE Measure(const TControl& control, const std::string& text, UINT flags, int width = 0) {
        HWND window = WindowOf(control);
        HDC dc = GetDC(window);
        HGDIOBJ old = SelectObject(dc, fonts.Get(control.Font(), text));
        RECT r{0, 0, width, 0};
        std::wstring wide = Wide(text);
        DrawTextW(dc, wide.c_str(), -1, &r, flags | DT_CALCRECT);
        SelectObject(dc, old);
        ReleaseDC(window, dc);
        return {r.right, r.bottom};
    }
    SIZE ClientOf(const TControl& control) const {
        RECT r;
        GetClientRect(WindowOf(control), &r);
        return {r.right, r.bottom};
    }
    // Where a control's window is, in screen pixels.
    RECT PlaceOf(const TControl& control) const {
        RECT r;
        GetWindowRect(WindowOf(control), &r);
        return r;
    }
    // What a check box leaves for its text: the box, and half a digit's width before it.
    int CheckBoxTextRoom(const TControl& box) {
        int glyph = std::max(GetSystemMetrics(SM_CXMENUCHECK), dpi.ToDevice(12) + 1);
        return ClientOf(box).cx - glyph - Measure(box, "0", DT_SINGLELINE).cx / 2;
    }

    FakePlatform fakes;
    Win32WindowSystem windows{GetModuleHandleW(nullptr)};
    TApplication app{fakes.Replace(windows).Services()};
    MessageTexts texts;
    TForm1* form = nullptr;
    DpiScale dpi = DpiScale::OfScreen();
    FontCache fonts{dpi};
};

// A test in a language at a DPI: true when the screen is at another DPI and the test has run
// in a process of its own that sees it at that one.
bool RanAtOtherScreenDpi(int dpi) {
    if (ScreenDpi() == dpi)
        return false;
    if (StartedForScreenDpi()) {
        ADD_FAILURE() << "started for " << dpi << " DPI, the screen has " << ScreenDpi();
    } else {
        EXPECT_EQ(RunCurrentTestAtScreenDpi(dpi), 0ul)
            << "the run at " << dpi << " DPI failed; its output is above";
    }
    return true;
}

using LanguageAtDpi = std::tuple<std::wstring, int>;

std::string LanguageTestName(const testing::TestParamInfo<LanguageAtDpi>& info) {
    const auto& [language, dpi] = info.param;
    return NameOfLanguage(language) + "At" + std::to_string(dpi) + "Dpi";
}

auto AtBothDpis(const std::vector<std::wstring>& languages) {
    return testing::Combine(testing::ValuesIn(languages), testing::Values(96, 144));
}

// The window on Windows 10, made only where the test runs at the screen's DPI.
class EveryLanguage : public testing::TestWithParam<LanguageAtDpi> {
protected:
    void SetUp() override {
        const auto& [language, dpi] = GetParam();
        if (!RanAtOtherScreenDpi(dpi))
            window = std::make_unique<LanguageWindow>(language, WindowsRelease::Windows10);
    }
    std::unique_ptr<LanguageWindow> window;
};

TEST_P(EveryLanguage, EveryCaptionFitsItsControl) {
    if (!window)
        return;
    LanguageWindow& w = *window;
    // A page's controls get their windows when it first shows.
    auto& pages = w.Get<TPageControl>("PageControl1");
    for (int i = 0; i < pages.PageCount(); ++i)
        pages.SetActivePageIndex(i);
    w.Settle();
    for (TComponent* component : w.form->Components()) {
        auto* control = dynamic_cast<TControl*>(component);
        if (!control || control->Caption().empty() || !WindowOf(*control))
            continue;
        const std::string& caption = control->Caption();
        SIZE room = w.ClientOf(*control);
        SCOPED_TRACE(control->Name() + ": " + caption);
        if (control->ClassNameIs("TCheckBox")) {
            EXPECT_LE(w.Measure(*control, caption, DT_SINGLELINE).cx, w.CheckBoxTextRoom(*control));
        } else if (control->ClassNameIs("TSpeedButton")) {
            EXPECT_LE(w.Measure(*control, caption, DT_SINGLELINE).cx, room.cx - 4);
        } else if (control->ClassNameIs("TGroupBox")) {
            EXPECT_LE(w.Measure(*control, caption, DT_SINGLELINE).cx,
                      room.cx - 2 * w.dpi.ToDevice(8));
        } else if (auto* label = dynamic_cast<TLabel*>(control); label && label->WordWrap()) {
            EXPECT_LE(w.Measure(*label, caption, DT_WORDBREAK, room.cx).cy, room.cy);
        } else if (label && !label->AutoSize()) {
            EXPECT_LE(w.Measure(*label, caption, DT_SINGLELINE).cx, room.cx);
        } else if (label) {
            // A label fits its text itself: it must stay inside its parent and clear of the
            // controls beside it (the bottom row's label of its buttons).
            TWinControl& parent = *label->Parent();
            EXPECT_LE(label->Left() + label->Width(), parent.Width());
            for (TControl* sibling : parent.Controls()) {
                TRect a = label->BoundsRect(), b = sibling->BoundsRect();
                bool overlap =
                    a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
                EXPECT_TRUE(sibling == label || !sibling->Visible() || !overlap)
                    << "overlaps " << sibling->Name();
            }
        }
    }
}

// The list draws "N. " and the item's text 36 pixels into each column of 200.
TEST_P(EveryLanguage, EveryIconListTextFitsItsColumn) {
    if (!window)
        return;
    LanguageWindow& w = *window;
    auto& list = w.Get<TListBox>("IconsListBox");
    ASSERT_GT(list.Count(), 0);
    for (int i = 0; i < list.Count(); ++i) {
        std::string line = std::to_string(i) + ". " + list.Items()[i];
        EXPECT_LE(w.dpi.ToDevice(36) + w.Measure(list, line, DT_SINGLELINE | DT_NOPREFIX).cx,
                  w.dpi.ToDevice(200))
            << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryLanguage, AtBothDpis(ShippedLanguages()), LanguageTestName);

// The layouts are made for the Polish captions.
using EveryTranslation = EveryLanguage;

// More rows of tabs would take their height from every page.
TEST_P(EveryTranslation, TakesNoMoreRowsOfTabsThanThePolish) {
    if (!window)
        return;
    LanguageWindow& w = *window;
    HWND tabs = WindowOf(w.Get<TPageControl>("PageControl1"));
    LRESULT translatedRows = SendMessageW(tabs, TCM_GETROWCOUNT, 0, 0);
    ApplyLanguageFile(*w.form, w.texts, ShippedLines(PolishFile));
    w.Settle();
    ASSERT_EQ(w.Get<TTabSheet>("OProgramie").Caption(), "O programie");
    EXPECT_LE(translatedRows, SendMessageW(tabs, TCM_GETROWCOUNT, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryTranslation, AtBothDpis(TranslatedLanguages()),
                         LanguageTestName);

// What HKEY_LOCAL_MACHINE holds for every setting that has a machine policy; the hint names
// a value that is neither on nor off as it stands, "0xFFFFFFFF (4294967295)" the widest.
enum class MachineValues { None, On, Off, Widest };

void PutMachineValues(MemoryRegistryStore& registry, MachineValues values) {
    for (const SettingRow& row : Catalogue()) {
        if (!HasMachinePolicy(row) || values == MachineValues::None)
            continue;
        std::uint32_t value = values == MachineValues::On    ? row.onValue
                              : values == MachineValues::Off ? row.offValue
                                                             : 0xFFFFFFFFu;
        registry.Put(RootKey::LocalMachine, row.key, row.value, RegistryValue::DWord(value));
    }
}

const char* NameOf(MachineValues values) {
    switch (values) {
    case MachineValues::None:
        return "no machine policy";
    case MachineValues::On:
        return "machine policies on";
    case MachineValues::Off:
        return "machine policies off";
    case MachineValues::Widest:
        return "machine policies at 0xFFFFFFFF";
    }
    return "";
}

// What the hint panel shows over every control that has a hint: its own, and over a setting
// its support status with the note and its machine-policy line.
std::vector<std::string> EveryShownHint(const LanguageWindow& w) {
    const SettingTruth& truth = w.form->Truth();
    std::vector<std::string> hints = EverySettingHint(*w.form, truth, w.texts);
    for (TComponent* component : w.form->Components())
        if (auto* control = dynamic_cast<TControl*>(component); control && !control->Hint().empty())
            hints.push_back(SettingHint(control, GetLongHint(control->Hint()), truth, w.texts));
    return hints;
}

void ExpectEveryHintFits(LanguageWindow& w) {
    auto& label = w.Get<TLabel>("LabelHint");
    SIZE room = w.ClientOf(label);
    std::string clipped;
    for (const std::string& hint : EveryShownHint(w))
        if (int height = w.Measure(label, hint, LabelTextFlags(label), room.cx).cy;
            height > room.cy)
            clipped += std::to_string(height) + " pixels high: " + hint + "\n";
    EXPECT_EQ(clipped, "") << "the panel's label is " << room.cy << " pixels high";
    // The panel holds its label and lies between the tabs and the bottom row.
    RECT text = w.PlaceOf(label), panel = w.PlaceOf(w.Get<TPanel>("Panel2"));
    EXPECT_LE(text.bottom, panel.bottom);
    EXPECT_LE(w.PlaceOf(w.Get<TPageControl>("PageControl1")).bottom, panel.top);
    EXPECT_LE(panel.bottom, w.PlaceOf(w.Get<TControl>("CloseButton")).top);
}

class HintPanel : public testing::TestWithParam<LanguageAtDpi> {};

// Grown for the longest hint, the panel takes its lines from the window's height, not from
// the tabs. Windows 10 shows most notes; the other releases name themselves and differ in
// a few settings.
TEST_P(HintPanel, HoldsTheLongestHintOfEverySetting) {
    const auto& [language, dpi] = GetParam();
    if (RanAtOtherScreenDpi(dpi))
        return;
    std::optional<int> pagesHeight;
    for (WindowsRelease release :
         {WindowsRelease::Windows7, WindowsRelease::Windows8, WindowsRelease::Windows81,
          WindowsRelease::Windows10, WindowsRelease::Windows11}) {
        LanguageWindow w(language, release);
        for (MachineValues values :
             {MachineValues::None, MachineValues::On, MachineValues::Off, MachineValues::Widest}) {
            SCOPED_TRACE(ReleaseName(release) + ", " + NameOf(values));
            PutMachineValues(w.fakes.registry, values);
            w.Read();
            ExpectEveryHintFits(w);
            int height = w.Get<TPageControl>("PageControl1").Height();
            EXPECT_EQ(height, pagesHeight.value_or(height));
            pagesHeight = height;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, HintPanel, AtBothDpis(ShippedLanguages()), LanguageTestName);

} // namespace
