/*
 * Sends one bound row to the read or write step of its encoding and unpacks the row's fields into
 * that step's arguments. Write steps that can fail to reach their value return the reason; the
 * plain ones fall through with no reason. IsMarked gives the change mark that the walk checks for
 * rows whose key did not open.
 */
#include "settings/row_steps.h"

#include "settings/binary_byte_steps.h"
#include "settings/bound_rows.h"
#include "settings/catalogue.h"
#include "settings/edit_steps.h"
#include "settings/flag_steps.h"
#include "settings/reg_done_steps.h"
#include "settings/shell_class_steps.h"
#include "settings/text_flag_steps.h"

#include "platform/check_box.h"
#include "platform/edit.h"
#include "settings/change_tracker.h"

namespace {

std::uint8_t Byte(std::uint32_t value) {
    // Only the low eight bits survive, so 0x101 becomes 1.
    return static_cast<std::uint8_t>(value);
}

} // namespace

void ReadRow(TRegistry& registry, const BoundRow& b) {
    const SettingRow& r = *b.row;
    switch (r.encoding) {
    // Box encodings dereference b.box and edit encodings b.edit, so each row's bound control must
    // match its encoding.
    case Encoding::PolicyFlag:
        return ReadFlag(registry, *b.box, r.onValue, r.value);
    case Encoding::TextFlag:
        return ReadTextFlag(registry, *b.box, r.onText, r.value);
    // The three edit encodings differ only in how they write, so they share one read.
    case Encoding::EditText:
    case Encoding::TrimmedEditText:
    case Encoding::EditTextOrDelete:
        return ReadEditText(registry, *b.edit, r.value);
    case Encoding::InfoTip:
        return ReadInfoTip(registry, *b.edit, r.key, r.value);
    case Encoding::BinaryFirstByte:
        return ReadFirstByteFlag(registry, *b.box, Byte(r.onValue), r.value);
    case Encoding::AbsenceFlag:
        return ReadAbsenceFlag(registry, *b.box, r.value);
    case Encoding::ClassIcon:
        return ReadClassIcon(registry, *b.box, r);
    case Encoding::PairedIcons:
        return ReadPairedIcons(registry, *b.box, r);
    case Encoding::TwoPlaceText:
        return ReadTwoPlaceText(registry, *b.box, r);
    }
}

std::optional<Unapplied> ApplyRow(TRegistry& registry, const BoundRow& b) {
    const SettingRow& r = *b.row;
    switch (r.encoding) {
    case Encoding::PolicyFlag:
        WriteFlagIfChanged(registry, *b.box, r.onValue, r.value);
        break;
    case Encoding::TextFlag:
        // The tick chooses between the on-text and the off-text before the write step runs.
        WriteTextIfChanged(registry, *b.box, b.box->Checked() ? r.onText : r.offText, r.value);
        break;
    case Encoding::EditText:
        WriteEditIfChanged(registry, *b.edit, r.value);
        break;
    case Encoding::TrimmedEditText:
        WriteTrimmedEditIfChanged(registry, *b.edit, r.value);
        break;
    case Encoding::EditTextOrDelete:
        WriteEditOrDeleteIfChanged(registry, *b.edit, r.value);
        break;
    case Encoding::InfoTip:
        return WriteInfoTipIfChanged(registry, *b.edit, r.key, r.value);
    case Encoding::BinaryFirstByte:
        return WriteFirstByteIfChanged(registry, *b.box, Byte(r.onValue), Byte(r.offValue), r.value,
                                       r.whenValueMissing);
    case Encoding::AbsenceFlag:
        WriteAbsenceFlagIfChanged(registry, *b.box, r.offText, r.value);
        break;
    case Encoding::ClassIcon:
        return WriteClassIconIfChanged(registry, *b.box, r);
    case Encoding::PairedIcons:
        return WritePairedIconsIfChanged(registry, *b.box, r);
    case Encoding::TwoPlaceText:
        return WriteTwoPlaceTextIfChanged(registry, *b.box, r);
    }
    // The plain-value encodings have no failure to report once their key is open.
    return std::nullopt;
}

bool IsMarked(const BoundRow& b) {
    if (b.box)
        return ChangeTracker::IsMarked(*b.box);
    // An edit's mark sits on its parent panel, as in the edit steps; an edit with no parent counts
    // as unmarked.
    return b.edit->Parent() && ChangeTracker::IsMarked(*b.edit->Parent());
}
