#pragma once
// Stands in for the window of a control on a page that has not shown yet: the windows of a
// page's controls are made when it first shows, which spares the start the windows of every
// page but the first. Meanwhile the stand-in does what the model needs of a window: a label
// that fits its caption gets its size.
#include "platform/control.h"
#include "platform/control_view.h"
#include "platform/win32/view_context.h"

class PendingView final : public ControlView {
public:
    PendingView(TControl& control, ViewContext& context);

    void Changed(ViewChange what) override;

private:
    TControl& control_;
    ViewContext& context_;
};
