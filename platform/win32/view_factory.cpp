/*
 * Builds the view tree for a form or a page. Each control gets the view that matches its model
 * class, or a PendingView while its page is hidden. Children are created in tab order, depth
 * first, so their windows stack without reordering.
 */
#include "platform/win32/view_factory.h"

#include "platform/exceptions.h"
#include "platform/win32/bevel_view.h"
#include "platform/win32/button_view.h"
#include "platform/win32/check_box_view.h"
#include "platform/win32/combo_box_view.h"
#include "platform/win32/edit_view.h"
#include "platform/win32/form_view.h"
#include "platform/win32/group_box_view.h"
#include "platform/win32/image_view.h"
#include "platform/win32/label_view.h"
#include "platform/win32/list_box_view.h"
#include "platform/win32/page_control_view.h"
#include "platform/win32/panel_view.h"
#include "platform/win32/pending_view.h"
#include "platform/win32/speed_button_view.h"
#include "platform/win32/tab_order.h"
#include "platform/win32/tab_sheet_view.h"

#include <memory>

namespace {

// Gives the control a View only when it is of type Control, so callers can chain attempts with ||.
template <class Control, class View> bool TryCreate(TControl& control, ViewContext& context) {
    auto* typed = dynamic_cast<Control*>(&control);
    if (!typed)
        return false;
    control.SetView(std::make_unique<View>(*typed, context));
    return true;
}

void CreateView(TControl& control, ViewContext& context) {
    // The first matching type wins, so a class must be tried before any base class of it that
    // appears in the list.
    bool created = TryCreate<TCheckBox, CheckBoxView>(control, context) ||
                   TryCreate<TButton, ButtonView>(control, context) ||
                   TryCreate<TEdit, EditView>(control, context) ||
                   TryCreate<TLabel, LabelView>(control, context) ||
                   TryCreate<TSpeedButton, SpeedButtonView>(control, context) ||
                   TryCreate<TBevel, BevelView>(control, context) ||
                   TryCreate<TImage, ImageView>(control, context) ||
                   TryCreate<TPanel, PanelView>(control, context) ||
                   TryCreate<TGroupBox, GroupBoxView>(control, context) ||
                   TryCreate<TTabSheet, TabSheetView>(control, context) ||
                   TryCreate<TPageControl, PageControlView>(control, context) ||
                   TryCreate<TListBox, ListBoxView>(control, context) ||
                   TryCreate<TComboBox, ComboBoxView>(control, context);
    // A control of a class with no matching view is an error rather than something to skip.
    if (!created)
        throw EInvalidOperation("No window for a " + std::string(control.ClassName()));
}

} // namespace

void CreateFormViews(TForm& form, ViewContext& context) {
    // The form gets its view before any of its children get theirs.
    form.SetView(std::make_unique<FormView>(form, context));
    CreateChildViews(form, context);
}

void CreatePendingViews(TControl& control, ViewContext& context) {
    control.SetView(std::make_unique<PendingView>(control, context));
    if (auto* windowed = dynamic_cast<TWinControl*>(&control))
        for (TControl* child : windowed->Controls())
            CreatePendingViews(*child, context);
}

void CreateChildViews(TWinControl& parent, ViewContext& context) {
    // A new child window goes beneath its siblings: made here in tab order, every time all
    // of them, they stand in it with nothing to move.
    for (TControl* child : ChildrenInTabOrder(parent)) {
        // A hidden page and its controls are skipped; the page builds their windows later, when it
        // first shows.
        if (auto* page = dynamic_cast<TTabSheet*>(child); page && !page->Visible()) {
            // A page that waits since the form was loaded keeps its stand-ins, labels fitted.
            if (!dynamic_cast<PendingView*>(page->View()))
                CreatePendingViews(*page, context);
            continue;
        }
        CreateView(*child, context);
        // Windowed children get their own children's views straight away, depth first.
        if (auto* windowed = dynamic_cast<TWinControl*>(child))
            CreateChildViews(*windowed, context);
    }
}

void CreatePageViews(TTabSheet& page, ViewContext& context) {
    CreateView(page, context);
    CreateChildViews(page, context);
}
