#pragma once
// The verbs run as the console program runs them, on fake services with the shipped
// language files beside the program, a profile file to give them, and what they printed.
#include "tests/settings/settings_fixture.h"
#include "tests/support/fake_platform.h"
#include "verbs/verbs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

class VerbsTest : public ::testing::Test {
protected:
    VerbsTest();

    inline static const std::string ProfileName = "C:\\Profiles\\biuro.svp";
    inline static const std::string ProgramFolder = "C:\\Program Files\\Sorvanto\\";
    inline static const std::string JournalFolder =
        "C:\\Users\\Ola\\AppData\\Local\\Sorvanto\\Undo";

    std::optional<int> Run(const std::vector<std::string>& arguments,
                           VerbFront front = VerbFront::Console);
    // Writes ProfileName, each line ended by CR LF.
    void WriteProfile(const std::vector<std::string>& lines);
    // A shipped language file put beside the program.
    void ShipLanguage(const std::string& fileName);
    std::vector<std::string> Journals() const { return platform.files.FilesIn(JournalFolder); }
    const std::vector<std::string>& Out() const { return platform.console.out; }
    const std::vector<std::string>& Errors() const { return platform.console.errors; }

    FakePlatform platform;
};
