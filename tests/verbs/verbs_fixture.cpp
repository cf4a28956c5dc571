/*
 * Runs verbs on the fixture's fake platform and ships English beside the program for every test.
 * Each Run clears the captured console first, so Out and Errors hold only that run's lines.
 */
#include "tests/verbs/verbs_fixture.h"

#include <fstream>
#include <iterator>

VerbsTest::VerbsTest() {
    ShipLanguage("English.svl");
}

std::optional<int> VerbsTest::Run(const std::vector<std::string>& arguments, VerbFront front) {
    platform.console.out.clear();
    platform.console.errors.clear();
    return RunVerb(platform.Services(), arguments, front);
}

void VerbsTest::WriteProfile(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    platform.files.AddFile(ProfileName, bytes);
}

// The file is read in binary so that its CR LF line ends reach the fake file unchanged.
void VerbsTest::ShipLanguage(const std::string& fileName) {
    std::ifstream in(std::string(SORVANTO_RESOURCE_DIR) + fileName, std::ios::binary);
    platform.files.AddFile(ProgramFolder + fileName,
                           std::string(std::istreambuf_iterator<char>(in), {}));
}
