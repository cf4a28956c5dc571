/*
 * Shows a TForm as a top-level window. The model's border style, border icons and form style
 * become window styles, and its client size in model units becomes an outer window size at the
 * device DPI. Window messages are turned back into model calls: closing, resizing, minimum size
 * and focus. Changes to visibility go through ShowOrHide, which centres the form on its first
 * showing when the model asks for that. The constructor registers the view with the context and
 * the destructor removes it, after which it detaches and destroys the icons.
 */
#include "platform/win32/form_view.h"

#include "platform/win32/tab_order.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_classes.h"

#include <algorithm>

namespace {

// A shortcut set to run minimised or maximised says so here, and only ShowWindow obeys.
bool StartAsksForAShowState() {
    STARTUPINFOW start{};
    start.cb = sizeof start;
    GetStartupInfoW(&start);
    // SW_SHOWNORMAL and SW_SHOW count as no request, so only states such as minimised or maximised
    // send ShowOrHide to ShowWindow.
    return (start.dwFlags & STARTF_USESHOWWINDOW) && start.wShowWindow != SW_SHOWNORMAL &&
           start.wShowWindow != SW_SHOW;
}

} // namespace

FormView::FormView(TForm& form, ViewContext& context) : ControlWindow(form, context), form_(form) {
    const DpiScale& dpi = context_.Dpi();
    SIZE outer = OuterSize();
    WindowCreation creation;
    creation.className = window_class::Form;
    creation.text = Wide(form.Caption());
    creation.style = Style();
    creation.exStyle = ExStyle();
    // The model's position is scaled to device pixels, and OuterSize adds the caption and frame to
    // the client size.
    creation.bounds = {dpi.ToDevice(form.Left()), dpi.ToDevice(form.Top()),
                       dpi.ToDevice(form.Left()) + outer.cx, dpi.ToDevice(form.Top()) + outer.cy};
    creation.instance = context_.Instance();
    paintsItself_ = true;
    CreateOwn(creation);
    // Takes the metric indexes, not sizes, and loads MAINICON at the system's large or small icon
    // size.
    auto mainIcon = [&](int width, int height) {
        return static_cast<HICON>(LoadImageW(context_.Instance(), L"MAINICON", IMAGE_ICON,
                                             GetSystemMetrics(width), GetSystemMetrics(height), 0));
    };
    bigIcon_ = mainIcon(SM_CXICON, SM_CYICON);
    smallIcon_ = mainIcon(SM_CXSMICON, SM_CYSMICON);
    if (bigIcon_)
        Send(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_));
    if (smallIcon_)
        Send(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_));
    context_.AddForm(this);
}

FormView::~FormView() {
    context_.RemoveForm(this);
    // The icons are taken off the window first, so the window never holds a handle that has
    // already been destroyed.
    Send(WM_SETICON, ICON_BIG, 0);
    Send(WM_SETICON, ICON_SMALL, 0);
    if (bigIcon_)
        DestroyIcon(bigIcon_);
    if (smallIcon_)
        DestroyIcon(smallIcon_);
}

void FormView::Changed(ViewChange what) {
    if (what == ViewChange::Visible)
        ShowOrHide();
    else
        ControlWindow::Changed(what);
}

// bsNone gives a bare popup and ignores BorderIcons; bsDialog returns early with at most a system
// menu.
DWORD FormView::Style() const {
    DWORD style = WS_CLIPCHILDREN;
    TFormBorderStyle border = form_.BorderStyle();
    TBorderIcons icons = form_.BorderIcons();
    switch (border) {
    case TFormBorderStyle::bsNone:
        return style | WS_POPUP;
    case TFormBorderStyle::bsSingle:
        style |= WS_CAPTION;
        break;
    case TFormBorderStyle::bsSizeable:
        style |= WS_CAPTION | WS_THICKFRAME;
        break;
    case TFormBorderStyle::bsDialog:
        // A dialog frame has neither a minimise nor a maximise box.
        return style | WS_CAPTION | ((icons & biSystemMenu) ? WS_SYSMENU : 0);
    }
    // For single and sizeable borders each icon adds its own box. For example, bsSizeable with
    // biSystemMenu and biMinimize gives WS_CLIPCHILDREN | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU
    // | WS_MINIMIZEBOX.
    if (icons & biSystemMenu)
        style |= WS_SYSMENU;
    if (icons & biMinimize)
        style |= WS_MINIMIZEBOX;
    if (icons & biMaximize)
        style |= WS_MAXIMIZEBOX;
    return style;
}

DWORD FormView::ExStyle() const {
    // WS_EX_CONTROLPARENT lets dialog-style navigation reach the controls inside child containers.
    DWORD exStyle = WS_EX_CONTROLPARENT;
    if (form_.FormStyle() == TFormStyle::fsStayOnTop)
        exStyle |= WS_EX_TOPMOST;
    if (form_.BorderStyle() == TFormBorderStyle::bsDialog)
        exStyle |= WS_EX_DLGMODALFRAME;
    return exStyle;
}

SIZE FormView::OuterSize() const {
    const DpiScale& dpi = context_.Dpi();
    RECT r{0, 0, dpi.ToDevice(form_.ClientWidth()), dpi.ToDevice(form_.ClientHeight())};
    // The client rectangle grows by the frame and caption of the same styles the window is created
    // with, with no menu bar.
    AdjustWindowRectEx(&r, Style(), FALSE, ExStyle());
    return {r.right - r.left, r.bottom - r.top};
}

void FormView::Place() {
    const DpiScale& dpi = context_.Dpi();
    RECT client;
    GetClientRect(Handle(), &client);
    // Nothing happens when the client area already has the model's size; otherwise only the size
    // changes, not the position or the z-order.
    if (client.right == dpi.ToDevice(form_.ClientWidth()) &&
        client.bottom == dpi.ToDevice(form_.ClientHeight()))
        return;
    SIZE outer = OuterSize();
    SetWindowPos(Handle(), nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormView::ShowOrHide() {
    if (!form_.Visible()) {
        ShowWindow(Handle(), SW_HIDE);
        return;
    }
    // The form is centred only the first time it is shown, so a form the user has moved keeps its
    // place when it is hidden and shown again.
    if (!shownBefore_ && form_.Position() == TPosition::poScreenCenter)
        CentreOnWorkArea();
    shownBefore_ = true;
    if (StartAsksForAShowState()) {
        ShowWindow(Handle(), SW_SHOW);
        return;
    }
    // ShowWindow has Wine erase every child window before it returns; shown this way the
    // erasing waits for the first paint, which follows at once and erases them anyway.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_DEFERERASE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

void FormView::CentreOnWorkArea() {
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT outer;
    GetWindowRect(Handle(), &outer);
    int width = outer.right - outer.left, height = outer.bottom - outer.top;
    // Example: a work area from 0 to 1920 across and 0 to 1040 down, with an 800 x 600 window,
    // gives left 560 and top 220.
    int left = work.left + (work.right - work.left - width) / 2;
    int top = work.top + (work.bottom - work.top - height) / 2;
    // A window larger than the work area would get a negative offset, so the clamp keeps its
    // top-left corner, and with it the caption, inside the work area.
    SetWindowPos(Handle(), nullptr, std::max(left, static_cast<int>(work.left)),
                 std::max(top, static_cast<int>(work.top)), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TWinControl* FormView::FocusTarget() const {
    // The model's pointer is only trusted while the control still belongs to the form.
    TWinControl* active = form_.ActiveControl();
    const auto& owned = form_.Components();
    if (active && std::find(owned.begin(), owned.end(), active) != owned.end() &&
        CanTakeFocusNow(*active))
        return active;
    // Otherwise the form's first tab stop is used, or null when the form has none.
    return NextTabStop(form_, nullptr, true);
}

void FormView::RestoreFocus() {
    TWinControl* target = FocusTarget();
    HWND window = target ? WindowOf(*target) : nullptr;
    // Without a control to focus the form keeps the keys itself, so Alt+letter still works.
    if (!window)
        window = Handle();
    // The check also ends the recursion: focusing the form itself sends it WM_SETFOCUS, which
    // calls RestoreFocus again, and that call finds the focus already in place.
    if (GetFocus() != window)
        SetFocus(window);
}

void FormView::Paint(HDC dc, const RECT& client) {
    FillRect(dc, &client, context_.Brushes().Get(form_.Color()));
}

LRESULT FormView::HandleMessage(UINT message, WPARAM w, LPARAM l) {
    const DpiScale& dpi = context_.Dpi();
    switch (message) {
    case WM_CLOSE:
        // The model decides: OnClose may keep the window, and a main form ends the program.
        form_.Close();
        return 0;
    case WM_SIZE:
        // A minimised window reports a client size of zero; skipping it keeps the model's size for
        // when the window is restored.
        if (w != SIZE_MINIMIZED)
            form_.SetClientSize(dpi.ToModel(LOWORD(l)), dpi.ToModel(HIWORD(l)));
        return 0;
    case WM_GETMINMAXINFO: {
        auto* limits = reinterpret_cast<MINMAXINFO*>(l);
        // Only positive minimums are applied; zero leaves the system's own minimum tracking size.
        if (form_.MinOuterWidth() > 0)
            limits->ptMinTrackSize.x = dpi.ToDevice(form_.MinOuterWidth());
        if (form_.MinOuterHeight() > 0)
            limits->ptMinTrackSize.y = dpi.ToDevice(form_.MinOuterHeight());
        return 0;
    }
    case WM_ACTIVATE:
        // HIWORD(w) is nonzero when the window is activated while minimised. Focus is restored
        // only on a normal activation; every other case goes on to the default handling.
        if (LOWORD(w) != WA_INACTIVE && !HIWORD(w)) {
            RestoreFocus();
            return 0;
        }
        break;
    case WM_SETFOCUS:
        // When the form window itself gets the focus, it hands it on to the remembered control or
        // the first one.
        RestoreFocus();
        return 0;
    default:
        break;
    }
    return ControlWindow::HandleMessage(message, w, l);
}
