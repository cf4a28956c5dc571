#pragma once
// Stands in for the window of a form or a page that has not shown yet, and of every control
// on it: the stand-in of the form or the page makes their windows when it first shows (a
// page once its page control has a window). Meanwhile the stand-in does what the model needs
// of a window: a label that fits its caption gets its size, and a page's caption goes to
// its tab.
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
