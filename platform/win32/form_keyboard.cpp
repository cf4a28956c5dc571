/*
 * Handles a form's keys before the focused control sees them. Tab and Shift+Tab move the focus
 * along the tab order. Ctrl+Tab, Ctrl+PageDown and Ctrl+PageUp turn the form's page control. Enter
 * clicks the focused button or else goes to the form. Alt+letter presses a speed button's
 * accelerator. A true result means the key was used here.
 */
#include "platform/win32/form_keyboard.h"

#include "platform/button.h"
#include "platform/page_control.h"
#include "platform/speed_button.h"
#include "platform/win32/combo_box_view.h"
#include "platform/win32/tab_order.h"

namespace {

// The high bit of GetKeyState is set while the key was down when the current message was queued.
bool IsDown(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

// Reports Tab as used even when there is no next tab stop, so a Tab key never reaches the control;
// Shift reverses the direction.
bool MoveFocus(TForm& form) {
    if (TWinControl* next = NextTabStop(form, form.ActiveControl(), !IsDown(VK_SHIFT)))
        next->SetFocus();
    return true;
}

// The focus goes to the first control of the page now showing, in the order Tab takes; the
// page control keeps it when the page has none.
bool TurnPage(TForm& form, bool forward) {
    TPageControl* pages = PageControlToTurn(form);
    if (!pages)
        return false;
    // The focus moves only when UserSelectNextPage reports success and a page is showing; the key
    // counts as used either way.
    if (pages->UserSelectNextPage(forward) && pages->ActivePage()) {
        TWinControl* first = NextTabStop(*pages->ActivePage(), nullptr, true);
        (first ? first : pages)->SetFocus();
    }
    return true;
}

// With Ctrl held, Shift turns Ctrl+Tab backwards; any other Ctrl key is left to the control.
bool HandleControlKey(TForm& form, WPARAM key) {
    switch (key) {
    case VK_TAB:
        return TurnPage(form, !IsDown(VK_SHIFT));
    case VK_NEXT:
        return TurnPage(form, true);
    case VK_PRIOR:
        return TurnPage(form, false);
    default:
        return false;
    }
}

bool PressEnter(TForm& form) {
    ControlWindow* focused = ControlWindow::FromHandle(GetFocus());
    // While a combo box's drop-down list is open, Enter is left to the combo box so it can take
    // the item.
    if (auto* combo = dynamic_cast<ComboBoxView*>(focused); combo && combo->ListIsOpen())
        return false;
    if (auto* button = focused ? dynamic_cast<TButton*>(&focused->Control()) : nullptr)
        button->UserClick();
    else
        form.UserPressEnter();
    return true;
}

} // namespace

bool HandleFormKey(const MSG& message, FormView& view) {
    TForm& form = view.Form();
    if (message.message == WM_SYSCHAR)
        return PressSpeedButtonAccelerator(form, static_cast<char32_t>(message.wParam));
    // Only plain key-down messages are handled here; anything pressed with Alt goes on to the
    // system.
    if (message.message != WM_KEYDOWN || IsDown(VK_MENU))
        return false;
    if (IsDown(VK_CONTROL))
        return HandleControlKey(form, message.wParam);
    if (message.wParam == VK_TAB)
        return MoveFocus(form);
    if (message.wParam == VK_RETURN)
        return PressEnter(form);
    return false;
}
