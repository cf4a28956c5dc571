/*
 * Shows a TTabSheet as a container window filled with the sheet's colour. It also passes each
 * caption change on to its page control's tab.
 */
#include "platform/win32/tab_sheet_view.h"

#include "platform/win32/page_control_view.h"
#include "platform/win32/window_classes.h"

TabSheetView::TabSheetView(TTabSheet& sheet, ViewContext& context)
    : ControlWindow(sheet, context), sheet_(sheet) {
    CreateChild(window_class::Container, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, true);
}

void TabSheetView::Changed(ViewChange what) {
    ControlWindow::Changed(what);
    // The base class handles the change first; a caption change is then copied to the tab.
    if (what == ViewChange::Caption)
        PageControlView::ShowCaptionOf(sheet_);
}

void TabSheetView::Paint(HDC dc, const RECT& client) {
    FillRect(dc, &client, context_.Brushes().Get(sheet_.Color()));
}
