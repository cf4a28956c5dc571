/*
 * Ties a Window object to its HWND through GWLP_USERDATA and sends every message through the
 * static Procedure to the virtual HandleMessage. A window of our own class is bound at WM_NCCREATE
 * through the creation parameter. A system control is created first and then subclassed by
 * swapping its procedure, which CallDefault keeps calling. Detach undoes the binding, at
 * WM_NCDESTROY or in the destructor. Handler exceptions stop in Dispatch and go to ReportError.
 */
#include "platform/win32/window.h"

#include "platform/exceptions.h"

#include <string>

Window::~Window() {
    if (!hwnd_)
        return;
    // The derived object is gone already: none of the destruction messages may reach it.
    HWND hwnd = hwnd_;
    Detach();
    DestroyWindow(hwnd);
}

Window* Window::FromHandle(HWND hwnd) {
    // Only a window whose procedure is ours keeps a Window pointer in GWLP_USERDATA; another
    // window's user data may mean anything.
    if (!hwnd ||
        GetWindowLongPtrW(hwnd, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&Window::Procedure))
        return nullptr;
    return reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

std::wstring Window::Text() const {
    // The +1 leaves room for the null that GetWindowTextW writes; the string then shrinks to the
    // count it copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Window::Redraw() const {
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

namespace {

HWND CreateFrom(const WindowCreation& c, void* creationParameter) {
    const RECT& r = c.bounds;
    HWND hwnd = CreateWindowExW(c.exStyle, c.className, c.text.c_str(), c.style, r.left, r.top,
                                r.right - r.left, r.bottom - r.top, c.parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), c.instance,
                                creationParameter);
    if (!hwnd)
        throw Exception("Error creating window");
    return hwnd;
}

} // namespace

void Window::CreateOwn(const WindowCreation& c) {
    // Procedure attaches `this` at WM_NCCREATE and keeps the handle.
    CreateFrom(c, this);
}

void Window::CreateSubclassed(const WindowCreation& c) {
    hwnd_ = CreateFrom(c, nullptr);
    // The object is stored before the procedure is swapped, so the first message that Procedure
    // sees already finds it.
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Window::Procedure)));
}

LRESULT Window::HandleMessage(UINT message, WPARAM w, LPARAM l) {
    return CallDefault(message, w, l);
}

LRESULT Window::CallDefault(UINT message, WPARAM w, LPARAM l) {
    if (original_)
        return CallWindowProcW(original_, hwnd_, message, w, l);
    return DefWindowProcW(hwnd_, message, w, l);
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    Window* self = nullptr;
    if (message == WM_NCCREATE) {
        self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        if (self) {
            self->hwnd_ = hwnd;
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        }
    } else {
        self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    }
    // A window of our class with no object, as after Detach, gets DefWindowProc.
    if (!self)
        return DefWindowProcW(hwnd, message, w, l);
    LRESULT result = self->Dispatch(message, w, l);
    // WM_NCDESTROY is the window's last message; detaching then leaves hwnd_ null, so the
    // destructor does not destroy the window a second time.
    if (message == WM_NCDESTROY)
        self->Detach();
    return result;
}

LRESULT Window::Dispatch(UINT message, WPARAM w, LPARAM l) {
    try {
        return HandleMessage(message, w, l);
    } catch (const std::exception& error) {
        Report(error);
    } catch (...) {
        Report(Exception("Unexpected error"));
    }
    // A handler that failed answers 0.
    return 0;
}

void Window::Report(const std::exception& error) noexcept {
    // Nothing is left to tell when the error box itself fails.
    try {
        ReportError(error);
    } catch (...) {
    }
}

void Window::Detach() {
    if (original_)
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    original_ = nullptr;
    hwnd_ = nullptr;
}
