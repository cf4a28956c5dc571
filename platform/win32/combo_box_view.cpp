/*
 * Shows a TComboBox as a system COMBOBOX. The constructor fills the window through an ItemsMirror
 * and selects the model's index, Changed repeats either step when items or index change, and
 * Reflected passes the user's choice to the model and shows the model's index back.
 */
#include "platform/win32/combo_box_view.h"

namespace {

// A combo box window's height includes its dropped-down list.
constexpr int ListHeight = 200;

} // namespace

ComboBoxView::ComboBoxView(TComboBox& combo, ViewContext& context)
    : ControlWindow(combo, context), combo_(combo) {
    DWORD style = WS_VSCROLL | WS_TABSTOP;
    // A drop-down list has no editable field; the other styles get an edit field that scrolls
    // sideways as text is typed.
    style |= combo.Style() == TComboBoxStyle::csDropDownList ? CBS_DROPDOWNLIST
                                                             : CBS_DROPDOWN | CBS_AUTOHSCROLL;
    CreateChild(L"COMBOBOX", style, 0, false);
    items_.Show(Handle(), combo.Items());
    ShowSelection();
}

void ComboBoxView::Changed(ViewChange what) {
    switch (what) {
    case ViewChange::Items:
        // DrawnText is the joined items, so the font is updated before the new items are inserted.
        ShowFontForText();
        items_.Show(Handle(), combo_.Items());
        ShowSelection();
        break;
    case ViewChange::ItemIndex:
        ShowSelection();
        break;
    default:
        ControlWindow::Changed(what);
    }
}

RECT ComboBoxView::WindowBounds() const {
    RECT r = DeviceBounds();
    r.bottom += context_.Dpi().ToDevice(ListHeight);
    return r;
}

std::string ComboBoxView::DrawnText() const {
    return Joined(combo_.Items());
}

void ComboBoxView::ShowSelection() const {
    Send(CB_SETCURSEL, static_cast<WPARAM>(combo_.ItemIndex()));
}

std::optional<LRESULT> ComboBoxView::Reflected(UINT message, WPARAM w, LPARAM) {
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(w) == CBN_SELCHANGE) {
            combo_.UserSelect(static_cast<int>(Send(CB_GETCURSEL)));
            // The model may refuse or change the choice, so its index is shown again.
            ShowSelection();
            return 0;
        }
        return std::nullopt;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
        return ColorAnswer(w, combo_.Color());
    default:
        return std::nullopt;
    }
}
