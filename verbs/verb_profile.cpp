#include "verbs/verb_profile.h"

#include "icons/shell_icons.h"
#include "mainwindow/form1.h"
#include "mainwindow/verb_texts.h"
#include "profiles/profiles.h"
#include "settings/support_texts.h"
#include "verbs/verb_session.h"

namespace {

bool IsPasswordControl(const TForm1& form, const std::string& name) {
    const TComponent* component = form.FindComponent(name);
    return component && (component->Name() == "PasswordBox" || component->Name() == "PasswordEdit");
}

// The lines the verbs pass on to the loader, in the loader's own reading of them: a line
// with "=" names a control, a line that opens the icon section takes the slots' lines after
// it as they stand, and every other line is passed over by the loader anyway.
TStringList VerbLines(VerbSession& session, const TStringList& lines) {
    TForm1& form = session.Form();
    Console& console = session.Services().console;
    const int slotLines = static_cast<int>(form.IconsPart().IconChanged.size());
    TStringList kept;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string& line = lines[i];
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            kept.Add(line);
            if (OpensIconSection(line))
                for (int slot = 0; slot < slotLines && i + 1 < lines.Count(); ++slot)
                    kept.Add(lines[++i]);
            continue;
        }
        const std::string name = line.substr(0, equals);
        if (IsPasswordControl(form, name))
            console.Error(FillIn(session.Text(verb_text::PasswordLineIgnored), {{"name", name}}));
        else if (!form.ProfilesPart().IsSettingControl(name))
            console.Error(FillIn(session.Text(verb_text::UnknownName), {{"name", name}}));
        else
            kept.Add(line);
    }
    return kept;
}

} // namespace

TStringList LoadVerbProfile(VerbSession& session, const std::string& file) {
    TStringList loaded;
    session.Form().ProfilesPart().LoadProfileFile(file, [&](TStringList& lines) {
        lines = VerbLines(session, lines);
        loaded = lines;
    });
    return loaded;
}
