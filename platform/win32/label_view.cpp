/*
 * Draws a TLabel's caption itself, in the model's font and colours, and turns a press and release
 * inside the label into a click on the model. An auto-sized label is fitted to its caption before
 * its window is made, and again after each caption or font change. Painting fills the background,
 * then draws the text at the top, centre or bottom of the client area. When the label is disabled
 * the text is drawn twice to look engraved.
 */
#include "platform/win32/label_view.h"

#include "platform/win32/label_fit.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_classes.h"

LabelView::LabelView(TLabel& label, ViewContext& context)
    : ControlWindow(label, context), label_(label) {
    // Sized first, the window is made where it stays.
    FitLabelToCaption(label_, context_);
    CreateChild(window_class::Label, 0, 0, true);
}

void LabelView::Changed(ViewChange what) {
    ControlWindow::Changed(what);
    // A change of size reaches the window through the model, as any change of bounds does.
    if (what == ViewChange::Caption || what == ViewChange::Font)
        FitLabelToCaption(label_, context_);
}

void LabelView::Paint(HDC dc, const RECT& client) {
    // A transparent label takes its parent's colour, so it blends with whatever it sits on.
    TColor background = label_.Transparent() ? ParentColor() : label_.Color();
    FillRect(dc, &client, context_.Brushes().Get(background));
    HGDIOBJ oldFont = SelectObject(dc, FontHandle());
    SetBkMode(dc, TRANSPARENT);
    std::wstring text = Wide(label_.Caption());
    RECT r = client;
    // Non-top layouts measure the wrapped text first and move it down by the spare height: with a
    // client 40 high and text 16 high, spare is 24, so centre starts 12 down and bottom starts 24
    // down.
    if (label_.Layout() != TTextLayout::tlTop) {
        RECT measured = client;
        DrawTextW(dc, text.c_str(), -1, &measured, LabelTextFlags(label_) | DT_CALCRECT);
        int spare = (client.bottom - client.top) - (measured.bottom - measured.top);
        r.top += label_.Layout() == TTextLayout::tlCenter ? spare / 2 : spare;
    }
    if (label_.Enabled()) {
        SetTextColor(dc, ColorRef(label_.Font().Color()));
        DrawTextW(dc, text.c_str(), -1, &r, LabelTextFlags(label_));
    } else {
        // The engraved look of disabled text: a light copy one pixel down and right.
        RECT shifted = r;
        OffsetRect(&shifted, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawTextW(dc, text.c_str(), -1, &shifted, LabelTextFlags(label_));
        SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
        DrawTextW(dc, text.c_str(), -1, &r, LabelTextFlags(label_));
    }
    SelectObject(dc, oldFont);
}

// A press captures the mouse, so the release comes here even when it happens outside the label.
LRESULT LabelView::HandleMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_SETCURSOR:
        if (label_.Cursor() == TCursor::crHandPoint) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_LBUTTONDOWN:
        pressed_ = true;
        SetCapture(Handle());
        return 0;
    case WM_LBUTTONUP: {
        if (!pressed_)
            return 0;
        pressed_ = false;
        ReleaseCapture();
        RECT client;
        GetClientRect(Handle(), &client);
        // Coordinates are read as signed shorts, because under capture a release left of or above
        // the label gives negative values.
        POINT at{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
        // Only a release inside the client area counts as a click, so dragging off the label
        // cancels it.
        if (PtInRect(&client, at))
            label_.UserClick();
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Losing capture cancels the press, so a later release that nobody pressed here does not
        // click.
        pressed_ = false;
        return 0;
    default:
        break;
    }
    return ControlWindow::HandleMessage(message, w, l);
}
