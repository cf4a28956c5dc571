// The steps the parts of the main window add to Read and Apply.
#include "mainwindow/form1.h"

#include "app/password/password_option.h"
#include "i18n/languages.h"
#include "icons/shell_icons.h"
#include "mainwindow/truth_view.h"
#include "programs/installed_programs.h"
#include "settings/machine_policies.h"
#include "settings/read_apply_steps.h"

// Each place runs its steps in the order of this list:
// Read, on the accessor at HKEY_LOCAL_MACHINE after the catalogue: the machine's policies,
//   the password, then the installed programs;
// Read, after the accessor is released: the language, then the icons (marks cleared, read),
//   then what the window shows of the settings' truth, in that language;
// Apply, on the accessor at HKEY_LOCAL_MACHINE after the catalogue: the password;
// Apply, after the accessor is released: the changed icons.
ReadApplySteps TForm1::Form1Steps() {
    ReadApplySteps steps;
    steps.Join(MachinePolicies::Steps(), machinePolicies_);
    steps.Join(PasswordOption::Steps(), password_);
    steps.Join(InstalledPrograms::Steps(), programs_);
    steps.Join(Languages::Steps(), languages_);
    steps.Join(ShellIcons::Steps(), icons_);
    steps.Join(TruthView::Steps(), truthView_);
    return steps;
}
