/*
 * Checks PathIn64BitView, which turns a path asked for in a given root and view into the path the
 * store really keeps it under.
 */
#include "platform/registry_view.h"

#include <gtest/gtest.h>

namespace {

TEST(PathIn64BitView, OnlyMachineSoftwareOfThe32BitViewMovesUnderWow6432Node) {
    struct Case {
        RootKey root;
        RegistryView view;
        const char* path;
        const char* real;
    };
    const RootKey hklm = RootKey::LocalMachine;
    const RegistryView bits32 = RegistryView::Bits32;
    // Only LocalMachine in Bits32 with a first part of "Software", in any letter case, gets
    // WOW6432Node inserted after that part, and the moved path loses its leading, trailing and
    // doubled backslashes. A path already under Wow6432Node or under Software\\Classes stays as
    // given, and so does a look-alike such as "SoftwareX".
    const Case cases[] = {
        {hklm, bits32, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Программа",
         "Software\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Программа"},
        {hklm, bits32, "SOFTWARE\\X", "SOFTWARE\\WOW6432Node\\X"},
        {hklm, bits32, "Software", "Software\\WOW6432Node"},
        {hklm, bits32, "\\Software\\\\X\\", "Software\\WOW6432Node\\X"},
        {hklm, bits32, "Software\\Wow6432Node\\X", "Software\\Wow6432Node\\X"},
        {hklm, bits32, "Software\\Classes\\.txt", "Software\\Classes\\.txt"},
        {hklm, bits32, "SoftwareX\\Y", "SoftwareX\\Y"},
        {hklm, bits32, "System\\CurrentControlSet", "System\\CurrentControlSet"},
        {hklm, bits32, "", ""},
        {hklm, RegistryView::Bits64, "Software\\X", "Software\\X"},
        {RootKey::CurrentUser, bits32, "Software\\X", "Software\\X"},
        {RootKey::ClassesRoot, bits32, "Software\\X", "Software\\X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PathIn64BitView(c.root, c.view, c.path), c.real);
    }
}

} // namespace
