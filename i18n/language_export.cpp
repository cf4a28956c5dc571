#include "i18n/language_file.h"

#include "i18n/message_texts.h"
#include "platform/control.h"
#include "platform/list_box.h"

namespace {

// The classes whose caption the export writes; a panel's hint only.
bool ExportsCaption(const TComponent& component) {
    for (const char* name : {"TLabel", "TSpeedButton", "TCheckBox", "TGroupBox", "TTabSheet"})
        if (component.ClassNameIs(name))
            return true;
    return false;
}

// What a control's section holds: a caption line, a hint line, a note line and the icon
// list's items, each only where the control's class or its note calls for it.
struct SectionLines {
    bool caption = false;
    bool hint = false;
    bool note = false;
    bool items = false;
};

SectionLines LinesFor(const TControl& control, const MessageTexts& texts) {
    SectionLines lines;
    lines.caption = ExportsCaption(control);
    lines.items = control.ClassNameIs("TListBox") && control.Name() == IconListName;
    lines.hint = lines.caption || lines.items || control.ClassNameIs("TPanel");
    lines.note = texts.HasNote(control.Name());
    return lines;
}

} // namespace

std::vector<std::string> ExportLanguageFile(const TComponent& form, const MessageTexts& texts) {
    std::vector<std::string> lines;
    for (const TComponent* component : form.Components()) {
        const auto* control = dynamic_cast<const TControl*>(component);
        if (!control || control->Name() == ComposedLabelName)
            continue;
        SectionLines section = LinesFor(*control, texts);
        if (!section.hint && !section.note)
            continue;
        lines.push_back("[" + control->Name() + "]");
        if (section.caption)
            lines.push_back("Caption=" + control->Caption());
        if (section.hint)
            lines.push_back("Hint=" + control->Hint());
        if (section.note)
            lines.push_back("Note=" + texts.Note(control->Name()));
        if (section.items)
            for (const std::string& item : static_cast<const TListBox*>(control)->Items())
                lines.push_back(item);
    }
    lines.push_back("[Strings]");
    for (int i = 1; i <= MessageTexts::Count; ++i)
        lines.push_back(texts[static_cast<MessageText>(i)]);
    lines.push_back("[Texts]");
    for (const auto& [key, text] : texts.NamedInOrder())
        lines.push_back(key + "=" + text);
    return lines;
}
