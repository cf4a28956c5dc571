/*
 * Helpers that act as a user of the Win32 window system: they run its message loop in paced
 * rounds, select each tab sheet enclosing a control, and send or post a left-button press and
 * release.
 */
#include "tests/win32/window_driving.h"

#include "platform/application.h"
#include "platform/page_control.h"
#include "platform/win32/window_system.h"

#include <utility>

void PumpMessages(Win32WindowSystem& windows, TApplication& app) {
    for (int round = 0; round < 3; ++round) {
        windows.ProcessMessages(app);
        Sleep(10);
    }
    windows.ProcessMessages(app);
}

void ShowTabOf(TControl& control) {
    // Walks every parent, so nested page controls each bring their own sheet forward.
    for (TControl* c = &control; c; c = c->Parent())
        if (auto* sheet = dynamic_cast<TTabSheet*>(c); sheet && sheet->PageControl())
            sheet->PageControl()->UserSelectTab(sheet->PageIndex());
}

void ClickSpeedButton(HWND button, Delivery delivery) {
    // The click lands at client point (4, 4), inside the button.
    const LPARAM at = MAKELPARAM(4, 4);
    for (auto [message, keys] : {std::pair<UINT, WPARAM>{WM_LBUTTONDOWN, MK_LBUTTON},
                                 std::pair<UINT, WPARAM>{WM_LBUTTONUP, 0}}) {
        if (delivery == Delivery::Post)
            PostMessageW(button, message, keys, at);
        else
            SendMessageW(button, message, keys, at);
    }
}
