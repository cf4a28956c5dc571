/*
 * Shows a TPageControl as a system tab control with one tab per page, inserted in page order so
 * tab and page indices match. Tab clicks go to the model, and the tab control then shows the
 * model's active page. After creation, each placement and each caption change, the display area
 * the control leaves for its pages is measured and handed to the model as insets in model units.
 */
#include "platform/win32/page_control_view.h"

#include "platform/win32/wide_text.h"

#include "platform/win32/windows_api.h"

PageControlView::PageControlView(TPageControl& pages, ViewContext& context)
    : ControlWindow(pages, context), pages_(pages) {
    DWORD style = WS_CLIPCHILDREN | WS_TABSTOP;
    if (pages.MultiLine())
        style |= TCS_MULTILINE;
    if (pages.HotTrack())
        style |= TCS_HOTTRACK;
    CreateChild(WC_TABCONTROLW, style, WS_EX_CONTROLPARENT, false);
    for (int i = 0; i < pages.PageCount(); ++i) {
        std::wstring caption = Wide(pages.Page(i)->Caption());
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        // The caption string outlives the Send, and the control keeps its own copy of the text.
        item.pszText = caption.data();
        Send(TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    ShowActivePage();
    TellDisplayInsets();
}

void PageControlView::Changed(ViewChange what) {
    if (what == ViewChange::ActivePage)
        ShowActivePage();
    else
        ControlWindow::Changed(what);
}

std::string PageControlView::DrawnText() const {
    std::string captions;
    for (int i = 0; i < pages_.PageCount(); ++i)
        captions += pages_.Page(i)->Caption() + '\n';
    return captions;
}

void PageControlView::ShowActivePage() const {
    Send(TCM_SETCURSEL, static_cast<WPARAM>(pages_.ActivePageIndex()));
}

void PageControlView::ShowTabCaption(int index) {
    // An index outside the pages, such as that of a page on no control, is ignored.
    if (index < 0 || index >= pages_.PageCount())
        return;
    std::wstring caption = Wide(pages_.Page(index)->Caption());
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption.data();
    Send(TCM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    ShowFontForText();
    // A longer caption, or another font, can add a row of tabs.
    TellDisplayInsets();
}

void PageControlView::ShowCaptionOf(const TTabSheet& page) {
    if (!page.PageControl())
        return;
    // The cast fails while the page control still has a PendingView, so a waiting control gets no
    // tab update.
    if (auto* tabs = dynamic_cast<PageControlView*>(page.PageControl()->View()))
        tabs->ShowTabCaption(page.PageIndex());
}

void PageControlView::Place() {
    ControlWindow::Place();
    TellDisplayInsets();
}

// TCM_ADJUSTRECT with FALSE shrinks the client rectangle to the display area. A client of
// 0,0,200,100 with a display of 4,26,196,96 gives device insets of 4, 26, 4 and 4, which are then
// scaled to model units.
void PageControlView::TellDisplayInsets() {
    RECT client;
    GetClientRect(Handle(), &client);
    RECT display = client;
    Send(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    const DpiScale& dpi = context_.Dpi();
    pages_.SetDisplayInsets(
        dpi.ToModel(display.left - client.left), dpi.ToModel(display.top - client.top),
        dpi.ToModel(client.right - display.right), dpi.ToModel(client.bottom - display.bottom));
}

std::optional<LRESULT> PageControlView::Reflected(UINT message, WPARAM, LPARAM l) {
    if (message != WM_NOTIFY || reinterpret_cast<NMHDR*>(l)->code != TCN_SELCHANGE)
        return std::nullopt;
    pages_.UserSelectTab(static_cast<int>(Send(TCM_GETCURSEL)));
    // The model may refuse the change; the tabs show its page either way.
    ShowActivePage();
    return 0;
}
