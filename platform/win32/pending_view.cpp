#include "platform/win32/pending_view.h"

#include "platform/win32/control_window.h"
#include "platform/win32/label_fit.h"
#include "platform/win32/page_control_view.h"
#include "platform/win32/view_factory.h"

namespace {

void FitIfLabel(TControl& control, ViewContext& context) {
    if (auto* label = dynamic_cast<TLabel*>(&control))
        FitLabelToCaption(*label, context);
}

// A form that shows, or a page that shows on a page control that has its window, gets its
// windows in place of its stand-ins, the caller's among them: only `control` and `context`,
// which outlive it, may be used afterwards. False when the control still waits.
bool MakeWindowsOnShow(TControl& control, ViewContext& context) {
    if (auto* form = dynamic_cast<TForm*>(&control)) {
        CreateFormViews(*form, context);
        // A form's window is made hidden.
        form->View()->Changed(ViewChange::Visible);
        return true;
    }
    auto* page = dynamic_cast<TTabSheet*>(&control);
    if (page && page->PageControl() && WindowOf(*page->PageControl())) {
        CreatePageViews(*page, context);
        return true;
    }
    return false;
}

} // namespace

PendingView::PendingView(TControl& control, ViewContext& context)
    : control_(control), context_(context) {
    FitIfLabel(control_, context_);
}

void PendingView::Changed(ViewChange what) {
    if (what == ViewChange::Visible && control_.Visible() && MakeWindowsOnShow(control_, context_))
        return;
    if (what == ViewChange::Caption || what == ViewChange::Font)
        FitIfLabel(control_, context_);
    if (auto* page = dynamic_cast<TTabSheet*>(&control_); page && what == ViewChange::Caption)
        PageControlView::ShowCaptionOf(*page);
}
