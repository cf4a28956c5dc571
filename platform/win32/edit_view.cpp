#include "platform/win32/edit_view.h"

#include "platform/win32/wide_text.h"

namespace {

// Below this height the 3D edge would clip the text of the 17-pixel setting edits.
constexpr int ThinBorderBelow = 21;

} // namespace

EditView::EditView(TEdit& edit, ViewContext& context) : ControlWindow(edit, context), edit_(edit) {
    DWORD style = ES_AUTOHSCROLL | WS_TABSTOP;
    DWORD exStyle = 0;
    if (edit.Height() < ThinBorderBelow)
        style |= WS_BORDER;
    else
        exStyle |= WS_EX_CLIENTEDGE;
    if (edit.PasswordChar())
        style |= ES_PASSWORD;
    if (edit.ReadOnly())
        style |= ES_READONLY;
    CreateChild(L"EDIT", style, exStyle, false);
    if (edit.PasswordChar())
        Send(EM_SETPASSWORDCHAR, edit.PasswordChar());
    Send(EM_LIMITTEXT, static_cast<WPARAM>(edit.MaxLength()));
    ShowModelText();
}

void EditView::Changed(ViewChange what) {
    switch (what) {
    case ViewChange::Text:
        ShowFontForText();
        ShowModelText();
        break;
    case ViewChange::ReadOnly:
        Send(EM_SETREADONLY, edit_.ReadOnly());
        Redraw();
        break;
    default:
        ControlWindow::Changed(what);
    }
}

std::string EditView::DrawnText() const {
    return edit_.Text();
}

void EditView::ShowModelText() {
    // The user's own typing comes back as the same text: leave the caret where it is.
    std::wstring text = Wide(edit_.Text());
    if (Text() == text)
        return;
    showingModelText_ = true;
    SetText(text);
    showingModelText_ = false;
}

LRESULT EditView::HandleMessage(UINT message, WPARAM w, LPARAM l) {
    if (message == WM_CHAR) {
        // The handler may swallow or change the key, or make the edit read-only, which the
        // window has taken on by the time it processes the key.
        char16_t key = edit_.KeyPress(static_cast<char16_t>(w));
        if (key == 0)
            return 0;
        return CallDefault(message, key, l);
    }
    return ControlWindow::HandleMessage(message, w, l);
}

std::optional<LRESULT> EditView::Reflected(UINT message, WPARAM w, LPARAM) {
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(w) == EN_CHANGE && !showingModelText_) {
            edit_.TextEditedByUser(Narrow(Text()));
            ShowFontForText();
            return 0;
        }
        return std::nullopt;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
        // A read-only edit asks with WM_CTLCOLORSTATIC; it keeps the model's colours.
        return ColorAnswer(w, edit_.Color());
    default:
        return std::nullopt;
    }
}
