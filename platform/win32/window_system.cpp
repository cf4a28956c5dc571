/*
 * Runs the program's message loop on Win32 and gives forms their windows. Each queued message is
 * first offered to the keyboard handling of the form that owns its top-level window, and only then
 * translated and dispatched. The idle step updates the hint from the pointer whenever the queue
 * runs empty and on a 100 ms thread timer. Errors in either step go to the application's
 * HandleException rather than ending the loop.
 */
#include "platform/win32/window_system.h"

#include "platform/application.h"
#include "platform/exceptions.h"
#include "platform/form.h"
#include "platform/win32/collation.h"
#include "platform/win32/form_keyboard.h"
#include "platform/win32/form_view.h"
#include "platform/win32/hint_tracking.h"
#include "platform/win32/view_factory.h"
#include "platform/win32/window_classes.h"

#include "platform/win32/windows_api.h"

#include <memory>

namespace {

constexpr UINT IdleIntervalMs = 100;

template <class Step> void Guarded(TApplication& application, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        application.HandleException(error);
    } catch (...) {
        application.HandleException(Exception("Unexpected error"));
    }
}

} // namespace

Win32WindowSystem::Win32WindowSystem(HINSTANCE instance)
    : context_(instance, DpiScale::OfScreen()) {
    // The tab and standard common control classes must be registered before any such control is
    // created.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    RegisterWindowClasses(instance);
}

void Win32WindowSystem::CreateViews(TForm& form) {
    UseSystemOrder(form);
    // A form that waits to be shown gets its windows then, in their final state: whatever
    // its OnCreate changes costs no window work.
    if (!form.Visible()) {
        CreatePendingViews(form, context_);
        return;
    }
    CreateFormViews(form, context_);
    form.View()->Changed(ViewChange::Visible);
}

void Win32WindowSystem::Run(TApplication& application) {
    // A thread timer with no window posts to this queue, so the idle step repeats every 100 ms
    // even while GetMessage would otherwise wait.
    UINT_PTR timer = SetTimer(nullptr, 0, IdleIntervalMs, nullptr);
    MSG message;
    for (;;) {
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE))
            Idle(application);
        BOOL got = GetMessageW(&message, nullptr, 0, 0);
        // 0 is WM_QUIT and -1 an error; both end the loop.
        if (got == 0 || got == -1)
            break;
        if (message.message == WM_TIMER && !message.hwnd && message.wParam == timer)
            Idle(application);
        else
            Handle(application, message);
    }
    KillTimer(nullptr, timer);
}

void Win32WindowSystem::Quit() {
    PostQuitMessage(0);
}

// Empties the queue without waiting, then runs one idle step.
void Win32WindowSystem::ProcessMessages(TApplication& application) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        Handle(application, message);
    Idle(application);
}

void Win32WindowSystem::Handle(TApplication& application, MSG& message) {
    bool handled = false;
    // GA_ROOT finds the top-level window, so a key sent to any control reaches its form's
    // handling. A true answer keeps the message from TranslateMessage and dispatch.
    if (FormView* form = context_.FormOfWindow(GetAncestor(message.hwnd, GA_ROOT)))
        Guarded(application, [&] { handled = HandleFormKey(message, *form); });
    if (handled)
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Win32WindowSystem::Idle(TApplication& application) {
    Guarded(application, [&] { UpdateHintFromPointer(application, context_); });
}
