#pragma once
// Profiles for the export tests, and a window that reads back what a store holds.
#include "i18n/message_texts.h"
#include "mainwindow/form1.h"
#include "platform/application.h"
#include "platform/string_list.h"
#include "tests/support/fake_platform.h"
#include "verbs/profile_export.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A setting line of a profile, "Name=value".
struct ProfileLine {
    std::string name;
    std::string value;
};

TStringList ProfileOf(const std::vector<ProfileLine>& settings,
                      const std::vector<std::string>& iconLocations = {});

// A main window made over `platform` as the program makes it; its first Read shows what the
// platform's registry holds.
class ReadBack {
public:
    explicit ReadBack(FakePlatform& platform);
    bool Ticked(const std::string& box) const;
    const std::string& Text(const std::string& edit) const;
    const std::vector<std::string>& IconLocations() const;

private:
    MessageTexts texts_;
    std::unique_ptr<TApplication> app_;
    TForm1* form_ = nullptr;
};

class ExportTest : public ::testing::Test {
protected:
    // Makes the exports' texts English, as the program's own folder does.
    void ShipEnglish();
    // The exports as the verbs make them: the profile loaded into a verb's window over no
    // registry, which raises at a bad line.
    ProfileExport RegExportOf(const TStringList& profile);
    ProfileExport PolExportOf(const TStringList& profile);

    FakePlatform platform;
};
