/*
 * Keeps the picker's strip in step with the dialog. A file not shown yet fills the strip with all
 * of its icons, compared ignoring case, and the cell the user selects becomes the choice.
 */
#include "icons/dialogs/icon_picker_hook.h"

#include "platform/services.h"
#include "platform/text_case.h"

TIcon IconPickerHook::ChosenIcon() const {
    return choice_ < 0 ? TIcon() : pictures_[choice_];
}

void IconPickerHook::Opened(IconStrip& /*strip*/) {
    shownFile_.reset();
    pictures_.clear();
    choice_ = -1;
}

void IconPickerHook::SelectionChanged(IconStrip& strip, const std::string& path) {
    // The dialog repeats the notice of a selection it has told already.
    if (!Shows(path))
        Fill(strip, path);
}

void IconPickerHook::CellSelected(int cell) {
    // A cell outside the pictures clears the choice: with 3 pictures, cell 3 or cell -1 gives -1.
    choice_ = cell >= 0 && cell < static_cast<int>(pictures_.size()) ? cell : -1;
}

void IconPickerHook::CellDoubleClicked(IconStrip& strip) {
    strip.PressOk();
}

bool IconPickerHook::FileConfirmed(IconStrip& strip, const std::string& path) {
    if (Shows(path))
        return true;
    Fill(strip, path);
    return false;
}

bool IconPickerHook::Shows(const std::string& path) const {
    return shownFile_ && SameTextIgnoringCase(path, *shownFile_);
}

void IconPickerHook::Fill(IconStrip& strip, const std::string& path) {
    shownFile_ = path;
    // Reads every icon of the file in one run, from index 0 to the file's count.
    pictures_ = icons_.ExtractRun(path, 0, icons_.Count(path));
    choice_ = -1;
    strip.Show(pictures_);
}
