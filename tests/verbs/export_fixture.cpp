/*
 * Builds profile text lists and reads back a main window's controls, and runs the .reg and
 * Registry.pol exports the way the verbs do. ExportTest first copies the English text file into
 * the fake file system, then each export loads the profile into a VerbSession's form and hands
 * that form to the export function.
 */
#include "tests/verbs/export_fixture.h"

#include "icons/shell_icons.h"
#include "platform/check_box.h"
#include "platform/edit.h"
#include "profiles/profiles.h"
#include "verbs/verb_session.h"

#include <fstream>
#include <sstream>

// "[Profile]" always comes first, and "[Ikony]" with its locations is added only when any are
// given.
TStringList ProfileOf(const std::vector<ProfileLine>& settings,
                      const std::vector<std::string>& iconLocations) {
    TStringList profile;
    profile.Add("[Profile]");
    for (const ProfileLine& line : settings)
        profile.Add(line.name + "=" + line.value);
    if (!iconLocations.empty()) {
        profile.Add("[Ikony]");
        for (const std::string& location : iconLocations)
            profile.Add(location);
    }
    return profile;
}

ReadBack::ReadBack(FakePlatform& platform)
    : app_(std::make_unique<TApplication>(platform.Services())) {
    app_->SetTitle("Sorvanto");
    form_ = app_->CreateForm<TForm1>(texts_);
}

bool ReadBack::Ticked(const std::string& box) const {
    return FindAs<TCheckBox>(*form_, box).Checked();
}

const std::string& ReadBack::Text(const std::string& edit) const {
    return FindAs<TEdit>(*form_, edit).Text();
}

const std::vector<std::string>& ReadBack::IconLocations() const {
    return form_->IconsPart().IconLocations;
}

void ExportTest::ShipEnglish() {
    // The file is read whole in binary. The assertion fails when the file is missing or empty, and
    // it returns from this helper only.
    std::ifstream in(std::string(SORVANTO_RESOURCE_DIR) + "English.svl", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    ASSERT_FALSE(bytes.str().empty());
    platform.files.AddFile("C:\\Program Files\\Sorvanto\\English.svl", bytes.str());
}

namespace {

ProfileExport ExportOf(FakePlatform& platform, const TStringList& profile,
                       ProfileExport (*exportFile)(TForm1&, const TStringList&)) {
    // The session is made with no registry, so the export reflects only what the profile sets on
    // the form.
    VerbSession session(platform.Services(), SessionRegistry::None);
    session.Form().ProfilesPart().ApplyProfile(profile);
    return exportFile(session.Form(), profile);
}

} // namespace

ProfileExport ExportTest::RegExportOf(const TStringList& profile) {
    return ExportOf(platform, profile, ExportRegFile);
}

ProfileExport ExportTest::PolExportOf(const TStringList& profile) {
    return ExportOf(platform, profile, ExportPolFile);
}
