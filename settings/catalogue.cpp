/*
 * Builds the table of every setting the program edits: each SettingRow ties a control's name to a
 * registry root, key and value, an encoding, the extra fields that encoding reads, and support
 * data on the Windows releases where the setting takes effect. Small builders start from a default
 * SettingRow and set only their own fields. Wrappers such as Works, ReadAfter, WithSecond and
 * CreatedWithFirstShortcut take a row by value and return it with one more field set, so they nest
 * around any builder. Catalogue builds the table once and returns the same vector afterwards, and
 * the three predicates classify a row or an encoding for callers.
 */
#include "settings/catalogue.h"

#include "settings/setting_keys.h"

namespace {

// Short names for the roots, release edges and verdicts keep each table row within a line or two;
// each one is just the enumerator or edge it is initialised with.
constexpr RootKey HKCU = RootKey::CurrentUser;
constexpr RootKey HKCR = RootKey::ClassesRoot;
constexpr RootKey HKLM = RootKey::LocalMachine;

// Each of these names one release through ReleaseEdge::Of, for the from and until bounds that
// Works stores in a row's support data.
constexpr ReleaseEdge W95 = ReleaseEdge::Of(WindowsRelease::Windows95);
constexpr ReleaseEdge W98 = ReleaseEdge::Of(WindowsRelease::Windows98);
constexpr ReleaseEdge WMe = ReleaseEdge::Of(WindowsRelease::WindowsMe);
constexpr ReleaseEdge W2000 = ReleaseEdge::Of(WindowsRelease::Windows2000);
constexpr ReleaseEdge WXP = ReleaseEdge::Of(WindowsRelease::WindowsXP);
constexpr ReleaseEdge WVista = ReleaseEdge::Of(WindowsRelease::WindowsVista);
constexpr ReleaseEdge W7 = ReleaseEdge::Of(WindowsRelease::Windows7);
constexpr ReleaseEdge W81 = ReleaseEdge::Of(WindowsRelease::Windows81);
constexpr ReleaseEdge W10 = ReleaseEdge::Of(WindowsRelease::Windows10);
// These three are built from a Kind alone and name no release. NoEditMenuBox uses NoRelease for
// both bounds, and rows whose bounds are not known use NotSaid, as FlexibleBinBox does for both.
constexpr ReleaseEdge Current{ReleaseEdge::Kind::Current};
constexpr ReleaseEdge NoRelease{ReleaseEdge::Kind::Never};
constexpr ReleaseEdge NotSaid{ReleaseEdge::Kind::Unknown};
// The verdicts fill the windows10 and windows11 arguments of Works, in that order.
constexpr Verdict Yes = Verdict::Yes;
constexpr Verdict Partly = Verdict::Partly;
constexpr Verdict No = Verdict::No;
constexpr Verdict Unknown = Verdict::Unknown;

// All 26 drive letters, one bit each.
constexpr std::uint32_t AllDrives = 0x3FFFFFF;

// Fills the five fields every row has and leaves all the others at SettingRow's defaults; each
// builder below starts from this and then sets only the fields its encoding reads.
SettingRow Row(std::string control, RootKey root, const std::string& key, std::string value,
               Encoding encoding) {
    SettingRow row;
    row.control = std::move(control);
    row.root = root;
    row.key = key;
    row.value = std::move(value);
    row.encoding = encoding;
    return row;
}

// Every policy flag goes under HKEY_CURRENT_USER with Encoding::PolicyFlag, so only the key
// differs between the groups. onValue defaults to 1, and NoDrivesBox is the one row in the table
// that passes another value, AllDrives. For example, Flag("BoxNoRun", pe, "NoRun") gives root
// HKCU, key pe, value NoRun and onValue 1.
SettingRow Flag(std::string control, const std::string& key, std::string value,
                std::uint32_t onValue = 1) {
    // Going through Row keeps the shared fields in one place; onValue is the only field Flag adds.
    SettingRow row = Row(std::move(control), HKCU, key, std::move(value), Encoding::PolicyFlag);
    row.onValue = onValue;
    return row;
}

// Stores a pair of texts for the ticked and unticked states. For DragFullWindowsBox, onText is "1"
// and offText is "0". IsShortcutBox passes two empty texts, RegDoneBox an empty offText, and
// BMPIconBox and DescriptiveIconsBox pass an empty value name with their texts.
SettingRow Text(std::string control, RootKey root, const std::string& key, std::string value,
                std::string onText, std::string offText, Encoding encoding = Encoding::TextFlag) {
    // The encoding parameter lets this builder serve five encodings: TextFlag by default, plus
    // AbsenceFlag, ClassIcon, PairedIcons and TwoPlaceText in the rows below.
    SettingRow row = Row(std::move(control), root, key, std::move(value), encoding);
    row.onText = std::move(onText);
    row.offText = std::move(offText);
    return row;
}

// The two bytes go into the same onValue and offValue fields that other rows use, widened to 32
// bits. Unlike Flag, the root is a parameter: LinkBox passes HKCU and FlexibleBinBox passes HKCR.
SettingRow FirstByte(std::string control, RootKey root, const std::string& key, std::string value,
                     std::uint32_t onByte, std::uint32_t offByte) {
    SettingRow row =
        Row(std::move(control), root, key, std::move(value), Encoding::BinaryFirstByte);
    // offValue is set only by this builder, so every other row keeps SettingRow's default for it.
    row.onValue = onByte;
    row.offValue = offByte;
    return row;
}

// The shell creates the value with the first shortcut the user makes.
SettingRow CreatedWithFirstShortcut(SettingRow row) {
    // Only LinkBox is wrapped this way, so every other row keeps the default whenValueMissing that
    // SettingRow gives it.
    row.whenValueMissing = Unapplied::ShortcutValueNotCreatedYet;
    return row;
}

// Every info tip row is a value named InfoTip in a class key under HKEY_CLASSES_ROOT, so only the
// control and the key vary, as with MyComputerEdit and k.MyComputer.
SettingRow InfoTip(std::string control, const std::string& classKey) {
    return Row(std::move(control), HKCR, classKey, "InfoTip", Encoding::InfoTip);
}

// Records another control's name in readAfter and changes nothing else; its only use ties
// NoDrivesBox to NoNetHoodBox, which sits earlier in the table.
SettingRow ReadAfter(SettingRow row, std::string control) {
    row.readAfter = std::move(control);
    return row;
}

SettingRow WithSecond(SettingRow row, const std::string& key, std::string value) {
    row.secondKey = key;
    row.secondValue = std::move(value);
    return row;
}

// The row with its support data; the note is Polish, the program's built-in language.
SettingRow Works(SettingRow row, ReleaseEdge from, ReleaseEdge until, Verdict windows10,
                 Verdict windows11, std::string note = {}) {
    // Attaches the support data as one SettingSupport and replaces any support data the row
    // already had. Rows given no note get an empty string, as NoClose does.
    row.support = SettingSupport{from, until, windows10, windows11, std::move(note)};
    return row;
}

// The vector keeps the rows in the order written, grouped by key: the shortcut byte, then the
// Explorer, Active Desktop, network, system and WinOldApp policies, then the desktop and window
// metric texts, the recycle bin, the info tips, the class icons and finally the HKLM texts.
std::vector<SettingRow> BuildCatalogue() {
    // Every key string comes from Keys(); the short aliases below only save repeating the member
    // names in the many rows that share a key.
    const SettingKeys& k = Keys();
    // pe, ad, net, sys and dos are the five policy keys that the Flag rows use, each one a
    // reference into the same SettingKeys.
    const std::string& pe = k.PoliciesExplorer;
    const std::string& ad = k.PoliciesActiveDesktop;
    const std::string& net = k.PoliciesNetwork;
    const std::string& sys = k.PoliciesSystem;
    const std::string& dos = k.PoliciesWinOldApp;
    // Each entry wraps its builder in Works, so every row carries support data. The bounds read as
    // from and until: NoFind runs from WXP to WXP, a single release; NoStartMenuSubFoldersBox ends
    // at W10, with Yes for Windows 10 and No for Windows 11; and NoEditMenuBox has NoRelease at
    // both ends.
    return {
        Works(CreatedWithFirstShortcut(FirstByte("LinkBox", HKCU, k.Explorer, "link", 0x00, 0x1E)),
              NotSaid, Current, Yes, Yes,
              "Usuwa dopisek 'skrót' z nazw nowych skrótów, ale tylko jeśli ta wartość istnieje; "
              "program nigdy jej nie tworzy."),

        Works(Flag("BoxNoRun", pe, "NoRun"), W2000, Current, Partly, Partly,
              "Menu Start nie ma już polecenia 'Uruchom'; podobno ustawienie nadal blokuje Win+R i "
              "psuje wklejanie ścieżek w Eksploratorze."),
        Works(
            Flag("BoxNoLogOff", pe, "NoLogOff"), W2000, Current, Partly, Partly,
            "Usuwa polecenie 'Wyloguj' tylko z ekranu Ctrl+Alt+Del; Menu Start nadal je zawiera."),
        Works(Flag("BoxNoFavoritesMenu", pe, "NoFavoritesMenu"), W2000, W7, No, No,
              "Od systemu Windows 8 Menu Start nie ma menu 'Ulubione', więc nie ma czego usuwać."),
        Works(Flag("BoxNoRecentDocsMenu", pe, "NoRecentDocsMenu"), W2000, W7, No, No,
              "Od systemu Windows 8 Menu Start nie ma menu 'Ostatnie elementy', a Microsoft uznał "
              "tę zasadę za przestarzałą."),
        Works(Flag("BoxNoFind", pe, "NoFind"), WXP, WXP, No, No,
              "Szablony administracyjne ograniczają to ustawienie do XP i Server 2003; "
              "wyszukiwanie w Menu Start systemu Windows 10/11 je ignoruje."),
        Works(Flag("BoxNoClose", pe, "NoClose"), W2000, Current, Yes, Yes),
        Works(Flag("BoxNoSetFolders", pe, "NoSetFolders"), W2000, W81, No, No,
              "Microsoft podaje, że ta zasada Menu Start nie działa od systemu Windows 10."),
        Works(Flag("BoxNoSetTaskbar", pe, "NoSetTaskbar"), W2000, Current, Yes, Yes),
        Works(Flag("BoxClearRecentDocsOnExit", pe, "ClearRecentDocsOnExit"), W2000, Current, Yes,
              Yes),
        Works(Flag("BoxNoRecentDocsHistory", pe, "NoRecentDocsHistory"), W2000, Current, Yes, Yes),
        Works(Flag("NoSaveSettingsBox", pe, "NoSaveSettings"), W2000, Current, Yes, Yes),
        Works(Flag("NoDesktopBox", pe, "NoDesktop"), W2000, Current, Yes, Yes),
        Works(Flag("NoNetHoodBox", pe, "NoNetHood"), W2000, Current, Yes, Yes),
        Works(Flag("NoAddPrinterBox", pe, "NoAddPrinter"), W2000, Current, Yes, Yes,
              "Blokuje dodawanie drukarek w klasycznym folderze 'Drukarki'; działania w aplikacji "
              "'Ustawienia' nie sprawdzono."),
        Works(Flag("NoDeletePrinterBox", pe, "NoDeletePrinter"), W2000, Current, Yes, Yes,
              "Blokuje usuwanie drukarek w klasycznym folderze 'Drukarki'; działania w aplikacji "
              "'Ustawienia' nie sprawdzono."),
        Works(Flag("NoStartMenuSubFoldersBox", pe, "NoStartMenuSubFolders"), W2000, W10, Yes, No,
              "Szablony administracyjne wymieniają Windows 10, ale nie Windows 11, więc należy się "
              "liczyć z tym, że w Windows 11 ustawienie nie działa."),
        Works(Flag("NoPrinterTabsBox", pe, "NoPrinterTabs"), W95, WMe, No, No,
              "Tylko Windows 9x: okna drukarek w systemach z rodziny NT nie mają stron, które "
              "ukrywało to ustawienie."),
        Works(ReadAfter(Flag("NoDrivesBox", pe, "NoDrives", AllDrives), "NoNetHoodBox"), W2000,
              Current, Yes, Yes,
              "Ukrywa tylko ikony dysków; dyski nadal można otworzyć, wpisując ścieżkę."),
        Works(Flag("NoActiveDesktopBox", pe, "NoActiveDesktop"), W2000, WXP, No, No,
              "Active Desktop usunięto w systemie Vista, więc nie ma już czego wyłączać."),
        Works(Flag("NoActiveDesktopChangesBox", pe, "NoActiveDesktopChanges"), W2000, WXP, No, No,
              "Active Desktop usunięto w systemie Vista, więc nie ma już czego blokować."),
        Works(Flag("NoChangeStartMenuBox", pe, "NoChangeStartMenu"), W2000, Current, Partly, Partly,
              "Teraz blokuje układ Menu Start (bez przypinania i przestawiania); menu kontekstowe "
              "Menu Start podlegają osobnej zasadzie."),
        Works(
            Flag("NoDevMgrUpdateBox", pe, "NoDevMgrUpdate"), W98, WMe, No, No,
            "Tylko Windows 98/Me; w Windows 10/11 wyszukiwaniem sterowników steruje inna zasada."),
        Works(Flag("NoDriveTypeAutoRunBox", pe, "NoDriveTypeAutoRun"), W2000, Current, Partly,
              Partly,
              "Wartość jest odczytywana, ale 1 obejmuje tylko dyski nieznanego typu, więc "
              "autoodtwarzanie płyt CD pozostaje włączone; wartość w HKLM ma pierwszeństwo."),
        Works(Flag("NoEditMenuBox", pe, "NoEditMenu"), NoRelease, NoRelease, No, No,
              "Nie wiadomo, by jakakolwiek wersja Windows odczytywała tę wartość."),
        Works(Flag("NoFileMenuBox", pe, "NoFileMenu"), W2000, Current, Partly, Partly,
              "Dotyczy tylko Eksploratora plików (Internet Explorer został wycofany); wpływu na "
              "wstążkę i pasek poleceń nie sprawdzono."),
        Works(Flag("NoFolderOptionsBox", pe, "NoFolderOptions"), W2000, Current, Yes, Yes),
        Works(Flag("NoHelpBox", pe, "NoHelp"), NoRelease, NoRelease, No, No,
              "Windows z rodziny NT odczytuje wartość o innej nazwie, a Menu Start nie ma "
              "polecenia 'Pomoc' od systemu Windows 8."),
        Works(Flag("NoInternetIconBox", pe, "NoInternetIcon"), W2000, NotSaid, No, No,
              "W Windows 10/11 nie ma ikony 'Internet Explorer' na pulpicie, więc nie ma czego "
              "ukrywać."),
        Works(Flag("NoNetConnectDisconnectBox", pe, "NoNetConnectDisconnect"), W2000, Current, Yes,
              Yes),
        Works(Flag("NoTrayContextMenuBox", pe, "NoTrayContextMenu"), W2000, Current, Yes, Yes),
        Works(Flag("NoViewContextMenuBox", pe, "NoViewContextMenu"), W2000, Current, Yes, Yes),
        Works(Flag("NoSetActiveDesktopBox", pe, "NoSetActiveDesktop"), W98, NotSaid, No, No,
              "Nie ma już ani Active Desktop, ani podmenu 'Ustawienia' w Menu Start."),
        Works(Flag("NoStartBannerBox", pe, "NoStartBanner"), W95, W95, No, No,
              "Napis 'Kliknij tutaj, aby rozpocząć' zniknął po Windows 95; sama ta wartość nie "
              "daje teraz żadnego widocznego efektu."),
        Works(Flag("EnforceShellExtensionSecurityBox", pe, "EnforceShellExtensionSecurity"), W2000,
              WVista, No, No,
              "Szablony administracyjne nadal wymieniają to ustawienie, ale od systemu Windows 7 "
              "niezatwierdzone rozszerzenia powłoki i tak są ładowane."),
        Works(Flag("NoWindowsUpdateBox", pe, "NoWindowsUpdate"), W2000, W81, No, No,
              "Windows 10/11 ignoruje to ustawienie i zamiast niego używa osobnej zasady usługi "
              "Windows Update."),

        Works(Flag("NoAddingComponentsBox", ad, "NoAddingComponents"), W2000, WXP, No, No,
              "Komponenty Active Desktop usunięto w systemie Vista, więc nie ma już czego "
              "ograniczać."),
        Works(Flag("NoDeletingComponentsBox", ad, "NoDeletingComponents"), W2000, WXP, No, No,
              "Komponenty Active Desktop usunięto w systemie Vista, więc nie ma już czego "
              "ograniczać."),
        Works(Flag("NoEditingComponentsBox", ad, "NoEditingComponents"), W2000, WXP, No, No,
              "Komponenty Active Desktop usunięto w systemie Vista, więc nie ma już czego "
              "ograniczać."),
        Works(Flag("NoClosingComponentsBox", ad, "NoClosingComponents"), W2000, WXP, No, No,
              "Komponenty Active Desktop usunięto w systemie Vista, więc nie ma już czego "
              "ograniczać."),
        Works(Flag("NoHTMLWallPaperBox", ad, "NoHTMLWallPaper"), W2000, WXP, No, No,
              "Tapeta HTML była częścią Active Desktop, który usunięto w systemie Vista."),
        Works(Flag("NoChangingWallPaperBox", ad, "NoChangingWallPaper"), W2000, Current, Yes, Yes),
        Works(Flag("NoCloseDragDropBandsBox", ad, "NoCloseDragDropBands"), W98, W98, No, No,
              "Od Windows 2000 i Me ta wartość jest odczytywana z klucza Policies\\Explorer, a nie "
              "stąd; Windows 11 nie ma pasków narzędzi na pasku zadań."),
        Works(Flag("NoMovingBandsBox", ad, "NoMovingBands"), W98, W98, No, No,
              "Od Windows 2000 i Me ta wartość jest odczytywana z klucza Policies\\Explorer, a nie "
              "stąd; Windows 11 nie ma pasków narzędzi na pasku zadań."),

        Works(Flag("NoEntireNetworkBox", net, "NoEntireNetwork"), W2000, WXP, No, No,
              "Od systemu Vista folder 'Sieć' nie ma pozycji 'Cała sieć', którą można by ukryć."),
        Works(Flag("NoNetSetupBox", net, "NoNetSetup"), W95, WMe, No, No,
              "Tylko Windows 9x: aplet 'Sieć' Panelu sterowania z Windows 9x nie istnieje w "
              "systemach z rodziny NT."),
        Works(Flag("NoNetSetupIDPageBox", net, "NoNetSetupIDPage"), W95, WMe, No, No,
              "Tylko Windows 9x: aplet 'Sieć' Panelu sterowania z Windows 9x nie istnieje w "
              "systemach z rodziny NT."),
        Works(Flag("NoNetSetupSecurityPageBox", net, "NoNetSetupSecurityPage"), W95, WMe, No, No,
              "Tylko Windows 9x: aplet 'Sieć' Panelu sterowania z Windows 9x nie istnieje w "
              "systemach z rodziny NT."),
        Works(Flag("NoFileSharingControlBox", net, "NoFileSharingControl"), W95, WMe, No, No,
              "Tylko Windows 9x: aplet 'Sieć' Panelu sterowania z Windows 9x nie istnieje w "
              "systemach z rodziny NT."),
        Works(Flag("NoPrintSharingControlBox", net, "NoPrintSharingControl"), W95, WMe, No, No,
              "Tylko Windows 9x: aplet 'Sieć' Panelu sterowania z Windows 9x nie istnieje w "
              "systemach z rodziny NT."),
        Works(Flag("NoWorkgroupContentsBox", net, "NoWorkgroupContents"), W95, WMe, No, No,
              "Tylko Windows 9x; późniejsza zasada dla systemów NT używa innej wartości i działała "
              "tylko do XP włącznie."),

        Works(Flag("DisableRegistryToolsBox", sys, "DisableRegistryTools"), W2000, Current, Yes,
              Yes,
              "Blokuje tylko Edytor rejestru; programy korzystające z API rejestru, w tym ten, "
              "nadal działają."),
        Works(Flag("NoDispCPLBox", sys, "NoDispCPL"), W2000, Current, Partly, Partly,
              "Blokuje klasyczny aplet 'Ekran' Panelu sterowania; nie sprawdzono, czy strona "
              "'Ekran' w aplikacji 'Ustawienia' się do tego stosuje."),
        Works(Flag("NoDispBackgroundPageBox", sys, "NoDispBackgroundPage"), W2000, Current, Partly,
              Partly,
              "Teraz zamiast tego blokuje okno 'Ustawienia ikon pulpitu'; do zablokowania tapety "
              "potrzebna jest inna wartość."),
        Works(Flag("NoDispScrSavPageBox", sys, "NoDispScrSavPage"), W2000, Current, Yes, Yes),
        Works(Flag("NoDispAppearancePageBox", sys, "NoDispAppearancePage"), W2000, Current, Partly,
              Partly,
              "Teraz blokuje stronę ustawień kolorów; nie sprawdzono, czy strona 'Kolory' w "
              "aplikacji 'Ustawienia' się do tego stosuje."),
        Works(Flag("NoDispSettingsPageBox", sys, "NoDispSettingsPage"), W2000, WXP, No, No,
              "Od systemu Vista nie ma już wielostronicowego okna 'Właściwości: Ekran', więc nie "
              "ma strony do ukrycia."),
        Works(Flag("NoSecCPLBox", sys, "NoSecCPL"), W95, WMe, No, No,
              "Tylko Windows 9x: aplet 'Hasła' Panelu sterowania nie istnieje w systemach z "
              "rodziny NT."),
        Works(Flag("NoPwdPageBox", sys, "NoPwdPage"), W95, WMe, No, No,
              "Tylko Windows 9x: strony apletu 'Hasła' Panelu sterowania z Windows 9x nie istnieją "
              "w systemach z rodziny NT."),
        Works(Flag("NoAdminPageBox", sys, "NoAdminPage"), W95, WMe, No, No,
              "Tylko Windows 9x: strony apletu 'Hasła' Panelu sterowania z Windows 9x nie istnieją "
              "w systemach z rodziny NT."),
        Works(Flag("NoProfilePageBox", sys, "NoProfilePage"), W95, WMe, No, No,
              "Tylko Windows 9x: strony apletu 'Hasła' Panelu sterowania z Windows 9x nie istnieją "
              "w systemach z rodziny NT."),
        Works(Flag("NoDevMgrPageBox", sys, "NoDevMgrPage"), W95, WMe, No, No,
              "Tylko Windows 9x: strony właściwości systemu z Windows 9x, które ukrywało to "
              "ustawienie, nie istnieją w systemach z rodziny NT."),
        Works(Flag("NoConfigPageBox", sys, "NoConfigPage"), W95, WMe, No, No,
              "Tylko Windows 9x: strony właściwości systemu z Windows 9x, które ukrywało to "
              "ustawienie, nie istnieją w systemach z rodziny NT."),
        Works(Flag("NoFileSysPageBox", sys, "NoFileSysPage"), W95, WMe, No, No,
              "Tylko Windows 9x: strony właściwości systemu z Windows 9x, które ukrywało to "
              "ustawienie, nie istnieją w systemach z rodziny NT."),
        Works(Flag("NoVirtMemPageBox", sys, "NoVirtMemPage"), W95, WMe, No, No,
              "Tylko Windows 9x: strony właściwości systemu z Windows 9x, które ukrywało to "
              "ustawienie, nie istnieją w systemach z rodziny NT."),

        Works(Flag("DisabledBox", dos, "Disabled"), W95, WMe, No, No,
              "Tylko Windows 9x; w Windows 10/11 wiersz polecenia blokuje inna zasada."),
        Works(Flag("NoRealModeBox", dos, "NoRealMode"), W95, W98, No, No,
              "Tryb MS-DOS istniał tylko w Windows 95/98, więc w Windows 10/11 nie ma czego "
              "ukrywać."),

        Works(Row("EditMenuShowDelay", HKCU, k.Desktop, "MenuShowDelay", Encoding::TrimmedEditText),
              W2000, Current, Yes, Yes,
              "Działa od następnego zalogowania i zmienia głównie menu kontekstowe, bo Menu Start "
              "nie ma podmenu."),
        Works(Text("PaintDesktopVersionBox", HKCU, k.Desktop, "PaintDesktopVersion", "1", "0"),
              NotSaid, NotSaid, Unknown, Unknown),
        Works(Text("DragFullWindowsBox", HKCU, k.Desktop, "DragFullWindows", "1", "0"), W2000,
              Current, Yes, Yes),
        Works(Text("FontSmoothingBox", HKCU, k.Desktop, "FontSmoothing", "1", "0"), NotSaid,
              Current, Partly, Partly,
              "Odznaczenie wyłącza wygładzanie, ale zaznaczenie zapisuje 1, co Windows z rodziny "
              "NT podobno traktuje jako wyłączenie."),

        Works(Text("ShellIconSizeBox", HKCU, k.WindowMetrics, "Shell Icon Size", "48", "32"),
              NotSaid, NotSaid, Unknown, Unknown),
        Works(Text("MinAnimateBox", HKCU, k.WindowMetrics, "MinAnimate", "1", "0"), W2000, Current,
              Yes, Yes,
              "Obejmuje tylko animację minimalizowania i maksymalizowania; animacje menu i list "
              "ustawia się gdzie indziej."),
        Works(Text("ShellIconBPPBox", HKCU, k.WindowMetrics, "Shell Icon BPP", "16", "4"), W2000,
              NotSaid, Unknown, Unknown),

        Works(FirstByte("FlexibleBinBox", HKCR, k.RecycleBinShellFolder, "Attributes", 0x70, 0x40),
              NotSaid, NotSaid, Unknown, Unknown),

        Works(InfoTip("MyComputerEdit", k.MyComputer), NotSaid, Current, Yes, Yes,
              "Wymaga uprawnień administratora; 32-bitowa wersja programu w 64-bitowym systemie "
              "Windows zapisuje tam, gdzie 64-bitowy Eksplorator nie zagląda."),
        Works(InfoTip("MyDocumentsEdit", k.MyDocuments), NotSaid, NotSaid, Unknown, Unknown),
        Works(InfoTip("NetworkEdit", k.Network), NotSaid, WXP, No, No,
              "Od systemu Vista ikona 'Sieć' jest innym obiektem powłoki, więc system pokazuje "
              "inną podpowiedź niż ta."),
        Works(InfoTip("RecycleEdit", k.RecycleBin), NotSaid, Current, Yes, Yes,
              "Wymaga uprawnień administratora; 32-bitowa wersja programu w 64-bitowym systemie "
              "Windows zapisuje tam, gdzie 64-bitowy Eksplorator nie zagląda."),
        Works(InfoTip("InternetExplorerEdit", k.InternetExplorer), NotSaid, NotSaid, No, No,
              "W Windows 10/11 nie ma elementu 'Internet Explorer' na pulpicie, więc ta podpowiedź "
              "nigdy się nie pojawia."),
        Works(InfoTip("InternetEdit", k.Internet), NotSaid, NotSaid, Unknown, Unknown),
        Works(InfoTip("PrintersEdit", k.Printers), NotSaid, NotSaid, Unknown, Unknown),
        Works(InfoTip("ControlPanelEdit", k.ControlPanel), NotSaid, Current, Yes, Yes,
              "Wymaga uprawnień administratora; 32-bitowa wersja programu w 64-bitowym systemie "
              "Windows zapisuje tam, gdzie 64-bitowy Eksplorator nie zagląda."),
        Works(InfoTip("DialUpNetworkingEdit", k.DialUpNetworking), NotSaid, NotSaid, Unknown,
              Unknown),
        Works(InfoTip("BriefcaseEdit", k.Briefcase), NotSaid, NotSaid, No, No,
              "Windows 10/11 nie oferuje już 'Aktówki', więc ta podpowiedź nie ma gdzie się "
              "pojawić."),
        Works(InfoTip("TasksEdit", k.Tasks), NotSaid, NotSaid, Unknown, Unknown),

        Works(Text("IsShortcutBox", HKCR, k.LnkFile, "IsShortcut", "", "", Encoding::AbsenceFlag),
              NotSaid, Current, Partly, Partly,
              "Usunięcie tej wartości ukrywa strzałki skrótów, ale podobno psuje przypinanie i "
              "inne operacje na skrótach."),
        Works(
            Text("BMPIconBox", HKCR, k.BmpExtension, "", "%1", "PBRUSH.EXE,0", Encoding::ClassIcon),
            NotSaid, NotSaid, Unknown, Unknown),
        Works(WithSecond(Text("DescriptiveIconsBox", HKCR, k.CplFileIcon, "", "%1",
                              "shell32.dll,-154", Encoding::PairedIcons),
                         k.DllFileIcon, ""),
              NotSaid, Current, Yes, Yes,
              "Wymaga uprawnień administratora; odznaczenie ustawia ogólną ikonę z shell32, a nie "
              "oryginalną ikonę Windows 10/11."),

        Works(Row("RegisteredOwnerEdit", HKLM, k.CurrentVersion, "RegisteredOwner",
                  Encoding::EditText),
              W95, WMe, No, No,
              "Windows z rodziny NT przechowuje nazwę właściciela w innym kluczu, więc zmiana "
              "nigdzie nie jest widoczna."),
        Works(Row("RegisteredOrganizationEdit", HKLM, k.CurrentVersion, "RegisteredOrganization",
                  Encoding::EditText),
              W95, WMe, No, No,
              "Windows z rodziny NT przechowuje nazwę organizacji w innym kluczu, więc zmiana "
              "nigdzie nie jest widoczna."),
        Works(Row("InstallPathEdit", HKLM, k.Setup, "SourcePath", Encoding::EditText), NotSaid,
              NotSaid, Unknown, Unknown),
        Works(Row("IETitleEdit", HKLM, k.InternetExplorerMain, "Window Title",
                  Encoding::EditTextOrDelete),
              NotSaid, W10, No, No,
              "Tego tytułu używał tylko Internet Explorer; w Windows 10 został wycofany, a w "
              "Windows 11 go nie ma."),
        // "@" is a value of that name, not the key's default value.
        Works(WithSecond(Text("RegDoneBox", HKLM, k.CurrentVersion, "RegDone", "1", "",
                              Encoding::TwoPlaceText),
                         k.RegWiz, "@"),
              W98, WMe, No, No,
              "Znaczniki rejestracji z Windows 98/Me; nie wiadomo, by cokolwiek w Windows 10/11 je "
              "odczytywało."),
    };
}

} // namespace

// Returns one shared table, so references to its rows stay valid for the rest of the run.
const std::vector<SettingRow>& Catalogue() {
    // C++ runs this initialiser only once, even when first calls race; later calls skip
    // BuildCatalogue and return the same vector.
    static const std::vector<SettingRow> rows = BuildCatalogue();
    return rows;
}

bool HasMachinePolicy(const SettingRow& row) {
    return row.root == RootKey::CurrentUser && row.encoding == Encoding::PolicyFlag &&
           row.key.starts_with(Keys().Policies);
}

// True for the four encodings listed and false for any other, including an encoding added to the
// enum later, which falls to the default.
bool HoldsEdit(Encoding encoding) {
    switch (encoding) {
    case Encoding::EditText:
    case Encoding::InfoTip:
    case Encoding::TrimmedEditText:
    case Encoding::EditTextOrDelete:
        return true;
    default:
        return false;
    }
}

// True for InfoTip, ClassIcon, PairedIcons and TwoPlaceText; every other encoding, including
// PolicyFlag, TextFlag and BinaryFirstByte, gives false. InfoTip is the one encoding for which
// both this and HoldsEdit are true.
bool OpensOwnKeys(Encoding encoding) {
    switch (encoding) {
    case Encoding::InfoTip:
    case Encoding::ClassIcon:
    case Encoding::PairedIcons:
    case Encoding::TwoPlaceText:
        return true;
    default:
        return false;
    }
}
