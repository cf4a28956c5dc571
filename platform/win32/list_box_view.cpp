/*
 * Shows a TListBox as a system LISTBOX and keeps the window's items, selection and column width in
 * step with the model. The user's selections and double-clicks go back to the model. In owner-draw
 * style each item is drawn through a canvas in model units, either by the model's OnDrawItem
 * handler or as plain text.
 */
#include "platform/win32/list_box_view.h"

#include "platform/win32/gdi_canvas.h"
#include "platform/win32/wide_text.h"

ListBoxView::ListBoxView(TListBox& list, ViewContext& context)
    : ControlWindow(list, context), list_(list) {
    bool ownerDraw = list.Style() == TListBoxStyle::lbOwnerDrawFixed;
    DWORD style = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_TABSTOP;
    // A list with columns scrolls sideways; one without scrolls up and down.
    style |= list.Columns() != 0 ? LBS_MULTICOLUMN | WS_HSCROLL : WS_VSCROLL;
    if (ownerDraw)
        style |= LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
    CreateChild(L"LISTBOX", style, WS_EX_CLIENTEDGE, false);
    // WM_MEASUREITEM came during creation, before this view was attached to the window.
    if (ownerDraw)
        Send(LB_SETITEMHEIGHT, 0, context_.Dpi().ToDevice(list.ItemHeight()));
    // The items are copied before the selection is set, since LB_SETCURSEL can only select an item
    // that is already there.
    items_.Show(Handle(), list.Items());
    ShowColumnWidth();
    ShowSelection();
}

void ListBoxView::Changed(ViewChange what) {
    switch (what) {
    case ViewChange::Items:
        // The font is set before the items are replaced.
        ShowFontForText();
        items_.Show(Handle(), list_.Items());
        ShowSelection();
        break;
    case ViewChange::ItemIndex:
        ShowSelection();
        break;
    case ViewChange::Style:
        ShowColumnWidth();
        break;
    default:
        ControlWindow::Changed(what);
    }
}

std::string ListBoxView::DrawnText() const {
    return Joined(list_.Items());
}

void ListBoxView::ShowSelection() const {
    // An ItemIndex of -1 becomes an all-ones WPARAM, which the list box reads as no selection.
    Send(LB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()));
}

void ListBoxView::ShowColumnWidth() const {
    // A width of zero or less leaves the list box's own column width.
    if (list_.ColumnWidth() > 0)
        Send(LB_SETCOLUMNWIDTH, static_cast<WPARAM>(context_.Dpi().ToDevice(list_.ColumnWidth())));
}

void ListBoxView::DrawItem(const DRAWITEMSTRUCT& item) {
    GdiCanvas canvas(item.hDC, context_);
    canvas.Font().Assign(list_.Font());
    const DpiScale& dpi = context_.Dpi();
    // The item's device rectangle is turned into model units, the units the canvas and the model's
    // handler work in.
    TRect rect{dpi.ToModel(item.rcItem.left), dpi.ToModel(item.rcItem.top),
               dpi.ToModel(item.rcItem.right), dpi.ToModel(item.rcItem.bottom)};
    bool selected = (item.itemState & ODS_SELECTED) != 0;
    canvas.SetBrushColor(selected ? clHighlight : list_.Color());
    if (selected)
        canvas.Font().SetColor(clHighlightText);
    int index = static_cast<int>(item.itemID);
    // itemID can fall outside the items, for instance when an empty list draws its focus; only the
    // background is filled then.
    if (index >= 0 && index < list_.Count()) {
        TOwnerDrawState state = (selected ? odSelected : 0u) |
                                ((item.itemState & ODS_FOCUS) ? odFocused : 0u) |
                                ((item.itemState & ODS_DISABLED) ? odDisabled : 0u);
        if (list_.OnDrawItem) {
            list_.DrawItem(index, rect, state, canvas);
        } else {
            canvas.FillRect(rect);
            canvas.TextOut(rect.Left + 2, rect.Top, list_.Items()[index]);
        }
    } else {
        canvas.FillRect(rect);
    }
    // The focus rectangle is drawn last, in device units, over whatever the item drew.
    if (item.itemState & ODS_FOCUS)
        DrawFocusRect(item.hDC, &item.rcItem);
}

std::optional<LRESULT> ListBoxView::Reflected(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(w) == LBN_SELCHANGE) {
            // The model's index is shown again afterwards, so the window keeps whatever selection
            // the model settled on.
            list_.UserSelect(static_cast<int>(Send(LB_GETCURSEL)));
            ShowSelection();
            return 0;
        }
        if (HIWORD(w) == LBN_DBLCLK) {
            list_.UserDblClick();
            return 0;
        }
        return std::nullopt;
    case WM_MEASUREITEM:
        // The item height is scaled to device pixels, as in the constructor's LB_SETITEMHEIGHT.
        reinterpret_cast<MEASUREITEMSTRUCT*>(l)->itemHeight =
            static_cast<UINT>(context_.Dpi().ToDevice(list_.ItemHeight()));
        return TRUE;
    case WM_DRAWITEM:
        DrawItem(*reinterpret_cast<DRAWITEMSTRUCT*>(l));
        return TRUE;
    case WM_CTLCOLORLISTBOX:
        return ColorAnswer(w, list_.Color());
    default:
        return std::nullopt;
    }
}
