#pragma once
// Gives a form and its controls their windows: parents before children, each parent's
// children stacked in tab order. A form that has not shown yet, and a page that is not
// showing, get stand-ins for themselves and everything on them; the windows are made when
// the form, or the page, first shows.
#include "platform/form.h"
#include "platform/page_control.h"
#include "platform/win32/view_context.h"

// The windows of a form and of its controls, but for the pages that wait.
void CreateFormViews(TForm& form, ViewContext& context);
// Stand-ins for a control and everything inside it.
void CreatePendingViews(TControl& control, ViewContext& context);
// The windows of every control inside `parent`, which has its own window already, but for
// the pages that wait and what is on them.
void CreateChildViews(TWinControl& parent, ViewContext& context);
// The windows of a page that waited and of everything on it.
void CreatePageViews(TTabSheet& page, ViewContext& context);
