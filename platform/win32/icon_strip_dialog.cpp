/*
 * Runs the child dialog hooked into the common open dialog. The hook forwards messages to the
 * IconStripDialog named in the open record's custom data. That object fills an owner-drawn list
 * box with one empty item per picture and draws each cell from cells_. Strip selections, double
 * clicks, the open dialog's selection changes and its OK are reported to IconStripEvents, which
 * may refuse the confirmed file. Errors go to the owner's application, or to a message box when
 * there is no owner.
 */
#include "platform/win32/icon_strip_dialog.h"

#include "platform/application.h"
#include "platform/form.h"
#include "platform/win32/icon_image.h"
#include "platform/win32/wide_text.h"

namespace {

// A cell is the 32-pixel picture plus a 1-pixel inset on each side: 32 + 2 × 1 = 34.
constexpr int CellSize = 34;
constexpr int PictureSize = 32;
constexpr int PictureInset = 1;

// The picture blended with the highlight colour, exactly as an image list draws its
// focused image.
void DrawFocused(HDC dc, int x, int y, HICON icon) {
    // A one-image list is built for each draw, because ILD_FOCUS blending is done by
    // ImageList_Draw; the list is destroyed straight after.
    HIMAGELIST single = ImageList_Create(PictureSize, PictureSize, ILC_MASK | ILC_COLOR32, 1, 0);
    if (!single)
        return;
    // Replacing at -1 appends the icon and returns its index, 0 for the only image; on failure it
    // returns -1 and nothing is drawn.
    if (ImageList_ReplaceIcon(single, -1, icon) == 0)
        ImageList_Draw(single, 0, dc, x, y, ILD_FOCUS);
    ImageList_Destroy(single);
}

} // namespace

UINT_PTR CALLBACK IconStripDialog::HookProcedure(HWND dialog, UINT message, WPARAM w, LPARAM l) {
    // The strip is measured before the dialog is initialised.
    if (message == WM_MEASUREITEM) {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
        // Other owner-drawn controls of the open dialog are left to its default handling.
        if (measure->CtlID != StripId)
            return FALSE;
        measure->itemHeight = CellSize;
        return TRUE;
    }
    Dialog* initialising = nullptr;
    // Only WM_INITDIALOG carries the object, in the record's lCustData; later messages pass null
    // to Route.
    if (message == WM_INITDIALOG)
        initialising = reinterpret_cast<Dialog*>(reinterpret_cast<OPENFILENAMEW*>(l)->lCustData);
    return static_cast<UINT_PTR>(Route(initialising, dialog, message, w, l));
}

void IconStripDialog::Show(const std::vector<TIcon>& pictures) {
    // Items added with redraw on cost more than the icons themselves.
    SendMessageW(strip_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(strip_, LB_RESETCONTENT, 0, 0);
    cells_ = pictures;
    SendMessageW(strip_, LB_INITSTORAGE, cells_.size(), static_cast<LPARAM>(cells_.size()));
    // Each item is an empty placeholder; when it is drawn, its index picks the picture from
    // cells_.
    for (std::size_t i = 0; i < cells_.size(); ++i)
        SendMessageW(strip_, LB_ADDSTRING, 0, 0);
    // Redraw is switched back on and the whole strip invalidated, so it repaints once for the new
    // items.
    SendMessageW(strip_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(strip_, nullptr, TRUE);
}

void IconStripDialog::PressOk() {
    // The OK button belongs to the open dialog, which is the parent of this child dialog.
    SendMessageW(GetDlgItem(GetParent(Handle()), IDOK), BM_CLICK, 0, 0);
}

INT_PTR IconStripDialog::HandleMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case WM_INITDIALOG:
        strip_ = GetDlgItem(Handle(), StripId);
        // The column width makes each column of the multi-column list exactly one cell wide.
        SendMessageW(strip_, LB_SETCOLUMNWIDTH, CellSize, 0);
        SetFocus(strip_);
        events_.Opened(*this);
        // Returns FALSE because the focus was set to the strip here; TRUE would let the dialog
        // move the focus to its default control.
        return FALSE;
    case WM_DRAWITEM:
        if (w != StripId)
            return FALSE;
        DrawCell(*reinterpret_cast<const DRAWITEMSTRUCT*>(l));
        return TRUE;
    case WM_NOTIFY:
        return Notified(*reinterpret_cast<const NMHDR*>(l), l);
    case WM_COMMAND:
        if (LOWORD(w) != StripId)
            return FALSE;
        if (HIWORD(w) == LBN_SELCHANGE) {
            // LB_GETCURSEL gives -1 when nothing is selected, and that value is passed on
            // unchanged.
            events_.CellSelected(static_cast<int>(SendMessageW(strip_, LB_GETCURSEL, 0, 0)));
            return TRUE;
        }
        if (HIWORD(w) == LBN_DBLCLK) {
            events_.CellDoubleClicked(*this);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

INT_PTR IconStripDialog::Notified(const NMHDR& header, LPARAM l) {
    if (header.code == CDN_SELCHANGE) {
        events_.SelectionChanged(*this, SelectedPath());
    } else if (header.code == CDN_FILEOK) {
        // The record's buffer, not CDM_GETFILEPATH: Wine doubles a typed absolute path there.
        const OPENFILENAMEW& record = *reinterpret_cast<const OFNOTIFYW*>(l)->lpOFN;
        if (!events_.FileConfirmed(*this, Narrow(record.lpstrFile))) {
            // A nonzero message result refuses the file, and the open dialog stays open.
            SetMessageResult(1);
            return TRUE;
        }
    }
    return FALSE;
}

std::string IconStripDialog::SelectedPath() const {
    HWND open = GetParent(Handle());
    // The first call, without a buffer, gives the length including the terminator; the second
    // fills the string, which is then cut at its first null.
    LRESULT length = SendMessageW(open, CDM_GETFILEPATH, 0, 0);
    if (length <= 0)
        return std::string();
    std::wstring path(static_cast<std::size_t>(length), L'\0');
    SendMessageW(open, CDM_GETFILEPATH, path.size(), reinterpret_cast<LPARAM>(path.data()));
    path.resize(wcslen(path.c_str()));
    return Narrow(path);
}

void IconStripDialog::DrawCell(const DRAWITEMSTRUCT& item) const {
    // An empty list draws item -1, and a change of focus alone needs no new picture.
    if (item.itemID == static_cast<UINT>(-1) ||
        (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) == 0)
        return;
    bool selected = (item.itemState & ODS_SELECTED) != 0;
    RECT cell{item.rcItem.left, item.rcItem.top, item.rcItem.left + CellSize,
              item.rcItem.top + CellSize};
    // The background is filled before the picture is checked, so a selected cell without a picture
    // still shows highlighted.
    FillRect(item.hDC, &cell, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.itemID >= cells_.size())
        return;
    auto* picture = dynamic_cast<const Win32IconImage*>(cells_[item.itemID].Image());
    if (!picture)
        return;
    int x = cell.left + PictureInset, y = cell.top + PictureInset;
    // A selected picture is blended with the highlight colour; all other pictures are drawn
    // plainly at 32 pixels.
    if (selected)
        DrawFocused(item.hDC, x, y, picture->Handle());
    else
        DrawIconEx(item.hDC, x, y, picture->Handle(), PictureSize, PictureSize, 0, nullptr,
                   DI_NORMAL);
}

void IconStripDialog::ReportError(const std::exception& error) {
    // Without an owner the error shows in a message box over this dialog, with an empty title.
    if (owner_)
        owner_->Application().HandleException(error);
    else
        MessageBoxW(Handle(), Wide(error.what()).c_str(), L"", MB_OK | MB_ICONERROR);
}
