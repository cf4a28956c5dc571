/*
 * Reads and writes settings whose registry encoding is not a plain value. One kind is a flag held
 * as the presence of a REG_SZ, one is an icon reached through a file-class name, and one is a
 * setting spread over two keys. Each write step consults the box's change mark, so an unmarked box
 * writes nothing. Each step opens a key, acts on it and closes it before opening the next.
 */
#include "settings/shell_class_steps.h"

#include "platform/check_box.h"
#include "platform/registry.h"
#include "settings/catalogue.h"
#include "settings/change_tracker.h"
#include "settings/key_opening.h"
#include "settings/setting_keys.h"

#include <optional>

namespace {

// The default value of a key.
const std::string DefaultValue;

// Only REG_SZ counts; a missing value or one of any other type gives nullopt, so ReadString only
// ever meets a string.
std::optional<std::string> StringValue(TRegistry& registry, const std::string& name) {
    if (registry.GetDataType(name) != TRegDataType::rdString)
        return std::nullopt;
    return registry.ReadString(name);
}

// A missing or non-string value never equals the text, even when the text is empty.
bool HoldsText(TRegistry& registry, const std::string& name, const std::string& text) {
    return StringValue(registry, name) == text;
}

const std::string& TextFor(const TCheckBox& box, const SettingRow& row) {
    return box.Checked() ? row.onText : row.offText;
}

} // namespace

void ReadAbsenceFlag(TRegistry& registry, TCheckBox& box, const std::string& name) {
    // A value of another type ticks the box just as a missing one does.
    box.SetChecked(registry.GetDataType(name) != TRegDataType::rdString);
}

void WriteAbsenceFlagIfChanged(TRegistry& registry, const TCheckBox& box,
                               const std::string& offText, const std::string& name) {
    if (!ChangeTracker::IsMarked(box))
        return;
    if (box.Checked())
        registry.DeleteValue(name);
    else
        registry.WriteString(name, offText);
}

void ReadClassIcon(TRegistry& registry, TCheckBox& box, const SettingRow& row) {
    // When the row's key cannot be opened, the box keeps its earlier state.
    if (!OpenToRead(registry, row.key))
        return;
    auto className = StringValue(registry, row.value);
    // The key is closed before the class key is opened, so the exit leaves no key open.
    registry.CloseKey();
    if (!className || className->empty())
        return;
    if (!OpenToRead(registry, DefaultIconKey(*className)))
        return;
    // For a class named "cplfile", this reads the default value of "cplfile\\DefaultIcon";
    // anything but the on-text, a missing value included, unticks the box.
    box.SetChecked(HoldsText(registry, DefaultValue, row.onText));
    registry.CloseKey();
}

std::optional<Unapplied> WriteClassIconIfChanged(TRegistry& registry, const TCheckBox& box,
                                                 const SettingRow& row) {
    const bool marked = ChangeTracker::IsMarked(box);
    // The row's key is opened even for an unmarked box, but a failure is reported only for a
    // marked one.
    if (!OpenToWrite(registry, row.key))
        return marked ? std::optional(Unapplied::KeyUnavailable) : std::nullopt;
    std::optional<std::string> className;
    if (marked)
        className = StringValue(registry, row.value);
    registry.CloseKey();
    if (!marked)
        return std::nullopt;
    // An empty or non-string class name yields NoFileClass, and nothing is written.
    if (!className || className->empty())
        return Unapplied::NoFileClass;
    if (!OpenToWrite(registry, DefaultIconKey(*className)))
        return Unapplied::KeyUnavailable;
    registry.WriteString(DefaultValue, TextFor(box, row));
    registry.CloseKey();
    return std::nullopt;
}

void ReadPairedIcons(TRegistry& registry, TCheckBox& box, const SettingRow& row) {
    bool first = false;
    // first stays false when the first key is missing, so the box can then only be unticked.
    if (OpenToRead(registry, row.key)) {
        first = HoldsText(registry, row.value, row.onText);
        registry.CloseKey();
    }
    // When the second key is missing, the box is left as it was.
    if (OpenToRead(registry, row.secondKey)) {
        box.SetChecked(HoldsText(registry, row.secondValue, row.onText) && first);
        registry.CloseKey();
    }
}

std::optional<Unapplied> WritePairedIconsIfChanged(TRegistry& registry, const TCheckBox& box,
                                                   const SettingRow& row) {
    if (!ChangeTracker::IsMarked(box))
        return std::nullopt;
    const std::string& text = TextFor(box, row);
    bool bothWritten = true;
    // The loop still tries the second key after the first fails, so one key may end up written and
    // the other not; either failure reports KeyUnavailable.
    for (const auto& [key, value] :
         {std::pair(&row.key, &row.value), std::pair(&row.secondKey, &row.secondValue)}) {
        if (!OpenToWrite(registry, *key)) {
            bothWritten = false;
            continue;
        }
        registry.WriteString(*value, text);
        registry.CloseKey();
    }
    return bothWritten ? std::nullopt : std::optional(Unapplied::KeyUnavailable);
}
