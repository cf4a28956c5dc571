#include "platform/win32/pending_view.h"

#include "platform/win32/label_fit.h"
#include "platform/win32/page_control_view.h"
#include "platform/win32/view_factory.h"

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
    if (auto* form = dynamic_cast<TForm*>(&control_);
        form && what == ViewChange::Visible && form->Visible()) {
        // The form's own windows take the place of this stand-in, which is gone afterwards:
        // only the form and the context, which outlive it, are used from here on.
        ViewContext& context = context_;
        CreateFormViews(*form, context);
        form->View()->Changed(ViewChange::Visible);
        return;
    }
    if (what == ViewChange::Caption || what == ViewChange::Font)
        FitIfLabel(control_, context_);
    if (auto* page = dynamic_cast<TTabSheet*>(&control_); page && what == ViewChange::Caption)
        PageControlView::ShowCaptionOf(*page);
}
