#pragma once
// Gives the controls of a form their windows: parents before children, each parent's
// children stacked in tab order. The controls of a page that has not shown yet get
// stand-ins; the page's view makes their windows when it first shows.
#include "platform/form.h"
#include "platform/win32/view_context.h"

// The windows of every control inside `parent`, which has its own window already, but for
// those inside pages that wait.
void CreateChildViews(TWinControl& parent, ViewContext& context);
