/*
 * Builds the hint panel's text over a setting: the control's hint joined with the lines the
 * setting truth adds about the running Windows and the machine's policies. SettingHint walks from
 * the control under the pointer up through its parents, and EverySettingHint does the same for
 * each setting control the form holds.
 */
#include "mainwindow/hint_lines.h"

#include "i18n/message_texts.h"
#include "mainwindow/language_support_texts.h"
#include "mainwindow/setting_truth.h"
#include "platform/application.h"
#include "platform/control.h"
#include "platform/form.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\r\n") + line;
    return text;
}

std::string HintOf(const TControl& control) {
    for (const TControl* c = &control; c; c = c->Parent())
        if (!c->Hint().empty())
            return GetLongHint(c->Hint());
    return "";
}

} // namespace

std::string SettingHint(const TControl* underPointer, const std::string& hint,
                        const SettingTruth& truth, const MessageTexts& texts) {
    // More lines than this means the truth added something for this control; otherwise the walk
    // tries the enclosing control and, at the top, falls back to the bare hint.
    const std::size_t ownLines = hint.empty() ? 0 : 1;
    SupportTexts current = LanguageSupportTexts(texts);
    for (const TControl* c = underPointer; c; c = c->Parent()) {
        std::vector<std::string> lines =
            truth.HintLines(c->Name(), hint, texts.Note(c->Name()), current);
        if (lines.size() > ownLines)
            return Joined(lines);
    }
    return hint;
}

std::vector<std::string> EverySettingHint(const TForm& form, const SettingTruth& truth,
                                          const MessageTexts& texts) {
    std::vector<std::string> hints;
    for (const ControlSupport& entry : SettingTruth::EveryControl())
        if (auto* control = dynamic_cast<const TControl*>(form.FindComponent(entry.control)))
            hints.push_back(SettingHint(control, HintOf(*control), truth, texts));
    return hints;
}
