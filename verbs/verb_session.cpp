/*
 * Builds a verb's application and never-shown main window over the user's registry or an empty
 * one, with boxes printed to the console, and checks a given password against the stored one.
 */
#include "verbs/verb_session.h"

#include "app/password/stored_password.h"
#include "mainwindow/form1.h"
#include "mainwindow/verb_texts.h"

Platform VerbServices(const Platform& p, RegistryStore& registry, MessageBoxes& boxes,
                      Console& console) {
    // The order must match the field order of Platform, which is initialised by braces.
    return {registry,      boxes,     p.files, p.shell,          p.icons, p.windows, p.processes,
            p.fileDialogs, p.folders, p.clock, p.windowsVersion, console, p.exeName};
}

// Members are built in declaration order, so emptyRegistry_, boxes_ and texts_ exist before
// application_ takes references to them and CreateForm uses texts_.
VerbSession::VerbSession(const Platform& platform, SessionRegistry registry)
    : boxes_(platform.console),
      application_(VerbServices(
          platform, registry == SessionRegistry::User ? platform.registry : emptyRegistry_, boxes_,
          platform.console)) {
    application_.SetTitle("Sorvanto");
    form_ = application_.CreateForm<TForm1>(texts_, Form1Use::Verb);
}

std::optional<std::string>
VerbSession::PasswordRefusal(const std::optional<std::string>& given) const {
    std::optional<std::string> stored = ReadStoredPassword(Services().registry);
    if (!stored)
        return std::nullopt;
    // With a password stored, a missing `given` and a wrong one are refused with different texts;
    // the comparison is exact, letter case included.
    if (!given)
        return Text(verb_text::PasswordMissing);
    if (*given != *stored)
        return Text(verb_text::PasswordWrong);
    return std::nullopt;
}
