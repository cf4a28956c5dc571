/*
 * Reads and writes a check box that is kept as the same text in two registry places, opening each
 * key itself and closing it before moving on.
 */
#include "settings/reg_done_steps.h"

#include "platform/check_box.h"
#include "platform/registry.h"
#include "settings/catalogue.h"
#include "settings/change_tracker.h"
#include "settings/key_opening.h"
#include "settings/text_flag_steps.h"

void ReadTwoPlaceText(TRegistry& registry, TCheckBox& box, const SettingRow& row) {
    if (OpenToRead(registry, row.key)) {
        ReadTextFlag(registry, box, row.onText, row.value);
        registry.CloseKey();
    }
    // A tick from the first value ends the read; otherwise the second value may still tick the
    // box, so the on-text in either place shows the box as ticked.
    if (box.Checked())
        return;
    if (OpenToRead(registry, row.secondKey)) {
        ReadTextFlag(registry, box, row.onText, row.secondValue);
        registry.CloseKey();
    }
}

std::optional<Unapplied> WriteTwoPlaceTextIfChanged(TRegistry& registry, const TCheckBox& box,
                                                    const SettingRow& row) {
    const std::string& text = box.Checked() ? row.onText : row.offText;
    bool bothOpened = true;
    for (const auto& [key, value] :
         {std::pair(&row.key, &row.value), std::pair(&row.secondKey, &row.secondValue)}) {
        // A key that fails to open is skipped, so the other place is still written.
        if (!OpenToWrite(registry, *key)) {
            bothOpened = false;
            continue;
        }
        WriteTextIfChanged(registry, box, text, *value);
        registry.CloseKey();
    }
    if (bothOpened || !ChangeTracker::IsMarked(box))
        return std::nullopt;
    return Unapplied::KeyUnavailable;
}
