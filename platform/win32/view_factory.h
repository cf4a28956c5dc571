#pragma once
// Gives the controls of a form their windows: parents before children, each parent's
// children stacked in tab order. A page that is not showing, and everything on it, gets
// stand-ins; its page control's view makes their windows when it first shows.
#include "platform/form.h"
#include "platform/page_control.h"
#include "platform/win32/view_context.h"

// The windows of every control inside `parent`, which has its own window already, but for
// the pages that wait and what is on them.
void CreateChildViews(TWinControl& parent, ViewContext& context);
// The windows of a page that waited and of everything on it.
void CreatePageViews(TTabSheet& page, ViewContext& context);
