#include "platform/win32/pending_view.h"

#include "platform/win32/label_fit.h"
#include "platform/win32/page_control_view.h"

namespace {

void FitIfLabel(TControl& control, ViewContext& context) {
    if (auto* label = dynamic_cast<TLabel*>(&control))
        FitLabelToCaption(*label, context);
}

} // namespace

PendingView::PendingView(TControl& control, ViewContext& context)
    : control_(control), context_(context) {
    FitIfLabel(control_, context_);
}

void PendingView::Changed(ViewChange what) {
    if (what == ViewChange::Caption || what == ViewChange::Font)
        FitIfLabel(control_, context_);
    if (auto* page = dynamic_cast<TTabSheet*>(&control_); page && what == ViewChange::Caption)
        PageControlView::ShowCaptionOf(*page);
}
