#pragma once
// A TLabel, painted by us: its caption in its font, wrapped, aligned and laid out as the
// model says. An auto-sized label is fitted to its caption whenever that or the font changes.
#include "platform/label.h"
#include "platform/win32/control_window.h"

class LabelView final : public ControlWindow {
public:
    LabelView(TLabel& label, ViewContext& context);

    void Changed(ViewChange what) override;

private:
    LRESULT HandleMessage(UINT message, WPARAM w, LPARAM l) override;
    void Paint(HDC dc, const RECT& client) override;

    TLabel& label_;
    bool pressed_ = false;
};
