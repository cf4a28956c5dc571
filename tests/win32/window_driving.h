#pragma once
// What the Wine tests of the main window do as its user: let the event loop run, bring a
// control's tab to the front, and click a speed button.
#include "platform/win32/windows_api.h"

class TApplication;
class TControl;
class Win32WindowSystem;

// Handles the waiting messages as the event loop does, in a few rounds 10 ms apart, then its
// idle step.
void PumpMessages(Win32WindowSystem& windows, TApplication& app);
// Brings the tab that holds `control` to the front, as a click on the tab would.
void ShowTabOf(TControl& control);

enum class Delivery {
    // The click has been handled when the call returns.
    Send,
    // The click waits for the next pump, so that a button that opens a modal dialog can be
    // pressed while another thread works the dialog.
    Post,
};
// A click of the mouse on a speed button's window.
void ClickSpeedButton(HWND button, Delivery delivery);
