/*
 * Base window of a model control. CreateChild builds the window from the model's state, and
 * Changed carries later model changes into it. HandleMessage first offers a child's notifications
 * to that child's view through ReflectToChild, then paints windows of the program's own classes
 * and tells the form about focus. shownFont_ records the font last sent, so ShowFontForText only
 * sends WM_SETFONT when the text needs another font.
 */
#include "platform/win32/control_window.h"

#include "platform/application.h"
#include "platform/form.h"
#include "platform/win32/wide_text.h"

ControlWindow* ControlWindow::FromHandle(HWND hwnd) {
    // Null when the handle's Window is not a control's view.
    return dynamic_cast<ControlWindow*>(Window::FromHandle(hwnd));
}

HWND WindowOf(const TControl& control) {
    auto* view = dynamic_cast<ControlWindow*>(control.View());
    return view ? view->Handle() : nullptr;
}

void ControlWindow::Changed(ViewChange what) {
    switch (what) {
    case ViewChange::Bounds:
        Place();
        break;
    case ViewChange::Visible:
        // SW_SHOWNA shows the control without activating its window.
        ShowWindow(Handle(), control_.Visible() ? SW_SHOWNA : SW_HIDE);
        break;
    case ViewChange::Enabled:
        EnableWindow(Handle(), control_.Enabled());
        Redraw();
        break;
    case ViewChange::Caption:
        if (MirrorsCaption()) {
            ShowFontForText();
            SetText(Wide(control_.Caption()));
            Redraw();
        }
        break;
    case ViewChange::Font:
        // An explicit font change always resends WM_SETFONT and refreshes shownFont_ for
        // ShowFontForText.
        shownFont_ = FontHandle();
        Send(WM_SETFONT, reinterpret_cast<WPARAM>(shownFont_), TRUE);
        Redraw();
        break;
    case ViewChange::Color:
    case ViewChange::Repaint:
        Redraw();
        break;
    case ViewChange::Focus:
        // An inactive form keeps the choice in the model and applies it on activation.
        if (TakesFocus() && !HasFocus() && GetActiveWindow() == GetAncestor(Handle(), GA_ROOT))
            SetFocus(Handle());
        break;
    default:
        break;
    }
}

std::optional<LRESULT> ControlWindow::Reflected(UINT, WPARAM, LPARAM) {
    return std::nullopt;
}

void ControlWindow::CreateChild(const wchar_t* className, DWORD style, DWORD exStyle,
                                bool ownClass) {
    WindowCreation creation;
    creation.className = className;
    if (MirrorsCaption())
        creation.text = Wide(control_.Caption());
    creation.style = style | WS_CHILD | WS_CLIPSIBLINGS | (control_.Visible() ? WS_VISIBLE : 0) |
                     (control_.Enabled() ? 0 : WS_DISABLED);
    creation.exStyle = exStyle;
    creation.bounds = WindowBounds();
    // A control with no parent, or whose parent has no view window, gets a null parent.
    creation.parent = control_.Parent() ? WindowOf(*control_.Parent()) : nullptr;
    creation.id = context_.NextControlId();
    creation.instance = context_.Instance();
    paintsItself_ = ownClass;
    if (ownClass)
        CreateOwn(creation);
    else
        CreateSubclassed(creation);
    // The first font is sent without a redraw request.
    shownFont_ = FontHandle();
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(shownFont_), FALSE);
}

LRESULT ControlWindow::HandleMessage(UINT message, WPARAM w, LPARAM l) {
    // A notification about a child is answered by that child's view; only when the view declines
    // does this window handle it.
    if (auto reflected = ReflectToChild(message, w, l))
        return *reflected;
    if (paintsItself_) {
        // Returning 1 reports the background as erased, so Paint draws all of it.
        if (message == WM_ERASEBKGND)
            return 1;
        if (message == WM_PAINT || message == WM_PRINTCLIENT)
            return HandlePaint(message, w);
    }
    if (message == WM_SETFOCUS && TakesFocus()) {
        // The default handling runs first, so the window already has the focus when the form is
        // told which control holds it.
        LRESULT result = CallDefault(message, w, l);
        auto* self = dynamic_cast<TWinControl*>(&control_);
        if (TForm* form = control_.ParentForm(); form && self)
            form->FocusControl(self);
        return result;
    }
    return CallDefault(message, w, l);
}

void ControlWindow::ReportError(const std::exception& error) {
    if (TForm* form = control_.ParentForm())
        form->Application().HandleException(error);
}

void ControlWindow::ShowFontForText() {
    HFONT wanted = FontHandle();
    // Same handle: no WM_SETFONT and no redraw.
    if (wanted == shownFont_)
        return;
    shownFont_ = wanted;
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(wanted), TRUE);
}

std::string ControlWindow::Joined(const std::vector<std::string>& texts) {
    std::string all;
    // Each text ends in a newline: {"a","b"} gives "a\nb\n", and an empty list gives "".
    for (const std::string& text : texts)
        all += text + '\n';
    return all;
}

void ControlWindow::Place() {
    RECT r = WindowBounds();
    SetWindowPos(Handle(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT ControlWindow::DeviceBounds() const {
    const DpiScale& dpi = context_.Dpi();
    TRect r = control_.BoundsRect();
    return {dpi.ToDevice(r.Left), dpi.ToDevice(r.Top), dpi.ToDevice(r.Right),
            dpi.ToDevice(r.Bottom)};
}

TColor ControlWindow::ParentColor() const {
    // A control without a parent uses its own colour.
    return control_.Parent() ? control_.Parent()->Color() : control_.Color();
}

LRESULT ControlWindow::ColorAnswer(WPARAM w, TColor background) const {
    auto dc = reinterpret_cast<HDC>(w);
    SetTextColor(dc, ColorRef(control_.Font().Color()));
    SetBkColor(dc, ColorRef(background));
    return reinterpret_cast<LRESULT>(context_.Brushes().Get(background));
}

LRESULT ControlWindow::HandlePaint(UINT message, WPARAM w) {
    RECT client;
    GetClientRect(Handle(), &client);
    // WM_PRINTCLIENT brings its own device context in w; WM_PAINT needs BeginPaint and EndPaint to
    // validate the region.
    if (message == WM_PRINTCLIENT) {
        Paint(reinterpret_cast<HDC>(w), client);
        return 0;
    }
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    Paint(dc, client);
    EndPaint(Handle(), &paint);
    return 0;
}

std::optional<LRESULT> ControlWindow::ReflectToChild(UINT message, WPARAM w, LPARAM l) {
    HWND child = nullptr;
    switch (message) {
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
        child = reinterpret_cast<HWND>(l);
        break;
    case WM_NOTIFY:
        // WM_NOTIFY names its sender in the NMHDR header that l points to.
        child = reinterpret_cast<NMHDR*>(l)->hwndFrom;
        break;
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(l);
        // Menu items are not child windows, so owner-drawn menus get the usual handling.
        if (item->CtlType != ODT_MENU)
            child = item->hwndItem;
        break;
    }
    case WM_MEASUREITEM: {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(l);
        if (item->CtlType != ODT_MENU)
            child = GetDlgItem(Handle(), static_cast<int>(item->CtlID));
        break;
    }
    default:
        return std::nullopt;
    }
    ControlWindow* view = FromHandle(child);
    // A sender without a view, or this window itself, gets the usual handling.
    if (!view || view == this)
        return std::nullopt;
    return view->Reflected(message, w, l);
}
