// The main window's Read and Apply run the steps of its other parts at their places: on
// the settings' accessor after the catalogue, the password and then the installed programs;
// after it, the icons.
#include "icons/shell_icons.h"
#include "settings/settings.h"
#include "tests/settings/recording_store.h"
#include "tests/settings/settings_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace paths;

class WindowStepsOrderTest : public SettingsTest {
protected:
    void SetUp() override {
        Put(HKLM, "Software\\SRVT\\SRVT", "Password", Sz("tajne"));
        Put(HKLM, CurrentVersion + "\\Uninstall\\Editor", "DisplayName", Sz("Editor"));
        Put(HKLM, Explorer + "\\Shell Icons", "3", Sz("shell32.dll,4"));
        platform.Replace(recording);
        SettingsTest::SetUp();
        recording.log.clear();
    }

    // Whose key each registry call names, each run of the same owner once: "password",
    // "programs", "icons", or "settings" for the catalogue's.
    std::vector<std::string> Owners() const {
        std::vector<std::string> owners;
        for (const std::string& line : recording.log) {
            if (line.find('\\') == std::string::npos)
                continue;
            std::string owner = OwnerOf(line);
            if (owners.empty() || owners.back() != owner)
                owners.push_back(owner);
        }
        return owners;
    }

    RecordingStore recording{platform.registry};

private:
    static std::string OwnerOf(const std::string& line) {
        auto names = [&](const std::string& part) { return line.find(part) != std::string::npos; };
        if (names("\\srvt"))
            return "password";
        if (names("\\uninstall"))
            return "programs";
        if (names("\\shell icons") || names("\\software\\classes\\clsid") ||
            (names("\\clsid\\{") && names("\\defaulticon")))
            return "icons";
        return "settings";
    }
};

TEST_F(WindowStepsOrderTest, ReadRunsThePasswordThenTheProgramsThenTheIcons) {
    Read();
    EXPECT_EQ(Owners(), (std::vector<std::string>{"settings", "password", "programs", "icons"}));
}

TEST_F(WindowStepsOrderTest, ApplyWritesThePasswordAfterTheSettingsAndTheIconsLast) {
    Click("BoxNoRun");
    Type("PasswordEdit", "x");
    form->IconsPart().ChangeSlot(0, "shell32.dll,3", std::nullopt);
    form->SettingsPart().WriteChanges(recording);
    EXPECT_EQ(Owners(), (std::vector<std::string>{"settings", "password", "icons"}));
}

} // namespace
