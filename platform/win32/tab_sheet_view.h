#pragma once
// A TTabSheet: a container over its page control's display area, filled with its colour.
// Its caption is the text of its tab. The windows of its controls are made when the page
// first shows, just before it appears; until then its controls have stand-ins.
#include "platform/page_control.h"
#include "platform/win32/control_window.h"

class TabSheetView final : public ControlWindow {
public:
    TabSheetView(TTabSheet& sheet, ViewContext& context);

    void Changed(ViewChange what) override;
    // Whether the page has not shown yet, so its controls wait for their windows.
    bool ControlsWait() const { return controlsWait_; }

private:
    void Paint(HDC dc, const RECT& client) override;

    TTabSheet& sheet_;
    bool controlsWait_;
};
