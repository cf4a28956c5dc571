/*
 * Holds the per-session resources the views share and tracks the forms that have windows. The
 * measuring DC is made on first request and deleted with the context.
 */
#include "platform/win32/view_context.h"

#include "platform/win32/form_view.h"

#include <algorithm>

ViewContext::~ViewContext() {
    if (measuringDc_)
        DeleteDC(measuringDc_);
}

HDC ViewContext::MeasuringDc() {
    if (!measuringDc_)
        measuringDc_ = CreateCompatibleDC(nullptr);
    return measuringDc_;
}

void ViewContext::RemoveForm(FormView* form) {
    // Removes every entry for the form; a form that is not listed changes nothing.
    forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
}

FormView* ViewContext::FormOfWindow(HWND topLevel) const {
    for (FormView* form : forms_)
        if (topLevel && form->Handle() == topLevel)
            return form;
    return nullptr;
}
