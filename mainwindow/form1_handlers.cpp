// The handler names the main window's layout may use.
#include "mainwindow/form1.h"

#include "app/password/password_option.h"
#include "i18n/languages.h"
#include "icons/shell_icons.h"
#include "mainwindow/truth_view.h"
#include "platform/handler_table.h"
#include "profiles/profiles.h"
#include "programs/installed_programs.h"
#include "settings/settings.h"

namespace {

// Built once on first use and shared by every window: each name the layout may use is bound to a
// TForm1 member, grouped by kind of event, with the close event kept apart because its handler
// also takes the close action.
const HandlerTable<TForm1>& WindowHandlers() {
    static const HandlerTable<TForm1> table{
        .notify = {{"FormCreate", &TForm1::FormCreate},
                   {"FormDestroy", &TForm1::FormDestroy},
                   {"FormResize", &TForm1::FormResize},
                   {"CloseButtonClick", &TForm1::CloseButtonClick},
                   {"WebPageLabelClick", &TForm1::WebPageLabelClick}},
        .close = {{"FormClose", &TForm1::FormClose}}};
    return table;
}

} // namespace

JoinedHandlers TForm1::Form1Handlers() {
    JoinedHandlers handlers("main window");
    // The window's own table is joined first, bound to this window itself; each following table is
    // bound through the member pointer that owns that part.
    handlers.Join(WindowHandlers(), *this);
    handlers.Join(Settings::Handlers(), settings_);
    handlers.Join(PasswordOption::Handlers(), password_);
    handlers.Join(ShellIcons::Handlers(), icons_);
    handlers.Join(InstalledPrograms::Handlers(), programs_);
    handlers.Join(Profiles::Handlers(), profiles_);
    handlers.Join(Languages::Handlers(), languages_);
    handlers.Join(TruthView::Handlers(), truthView_);
    return handlers;
}
