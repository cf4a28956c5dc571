// The Registry.pol export of a profile: the header, then one record per value Apply writes
// under a Policies key of HKEY_CURRENT_USER, a deletion as "**del."; everything else listed.
#include "platform/registry_store.h"
#include "tests/support/registry_pol_reader.h"
#include "tests/verbs/export_fixture.h"
#include "verbs/profile_export.h"

namespace {

const std::string Policies = "Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\";

std::string DWord(std::uint32_t number) {
    return RegistryValue::DWord(number).data;
}

// A REG_SZ's bytes with its terminating NUL.
std::string Utf16(const std::string& ascii) {
    std::string bytes;
    for (char c : ascii + '\0')
        bytes += {c, '\0'};
    return bytes;
}

class ExportPolTest : public ExportTest {
protected:
    void SetUp() override { ShipEnglish(); }
};

TEST_F(ExportPolTest, HoldsAPolicyValueForEveryPolicySettingOnOrOff) {
    std::vector<std::string> icons(39, "C:\\a.ico,0");
    ProfileExport exported = PolExportOf(ProfileOf({{"BoxNoRun", "1"},
                                                    {"DragFullWindowsBox", "1"},
                                                    {"BoxNoClose", "0"},
                                                    {"NoDrivesBox", "1"},
                                                    {"NoChangingWallPaperBox", "1"},
                                                    {"NoEntireNetworkBox", "0"},
                                                    {"DisableRegistryToolsBox", "1"},
                                                    {"EditMenuShowDelay", "300"},
                                                    {"DisabledBox", "0"}},
                                                   icons));
    ASSERT_GE(exported.content.size(), 8u);
    EXPECT_EQ(exported.content.substr(0, 8), std::string("PReg\x01\x00\x00\x00", 8));
    // In Apply's order, whatever the profile's.
    const PolFileRecord expected[] = {
        {Policies + "Explorer", "NoRun", 4, DWord(1)},
        {Policies + "Explorer", "**del.NoClose", 1, Utf16(" ")},
        {Policies + "Explorer", "NoDrives", 4, DWord(0x3FFFFFF)},
        {Policies + "ActiveDesktop", "NoChangingWallPaper", 4, DWord(1)},
        {Policies + "Network", "**del.NoEntireNetwork", 1, Utf16(" ")},
        {Policies + "System", "DisableRegistryTools", 4, DWord(1)},
        {Policies + "WinOldApp", "**del.Disabled", 1, Utf16(" ")},
    };
    EXPECT_EQ(ReadRegistryPol(exported.content),
              std::vector<PolFileRecord>(std::begin(expected), std::end(expected)));

    const std::string why = ": left out: not kept under a Policies key";
    ASSERT_EQ(exported.leftOut.size(), 2u + 39u);
    EXPECT_EQ(exported.leftOut[0], "Start Menu / Submenu display delay" + why);
    EXPECT_EQ(exported.leftOut[1], "Desktop / Show window contents while dragging" + why);
    EXPECT_EQ(exported.leftOut[2], "Icons / My Computer" + why);
}

// The rows that change one byte of the machine's value are not under a Policies key either.
TEST_F(ExportPolTest, AProfileWithoutPolicySettingsHoldsTheHeaderOnly) {
    ProfileExport exported = PolExportOf(ProfileOf({{"LinkBox", "1"}, {"MinAnimateBox", "0"}}));
    EXPECT_EQ(exported.content, std::string("PReg\x01\x00\x00\x00", 8));
    EXPECT_EQ(exported.leftOut.size(), 2u);
}

} // namespace
