/*
 * Keeps a combo box's items and its selected index consistent and reports each change through
 * Changed. UserSelect is the path for a user's pick and adds OnChange, while the setters raise
 * only Changed.
 */
#include "platform/combo_box.h"

#include "platform/exceptions.h"
#include "platform/text_case.h"

int TComboBox::Add(const std::string& text) {
    int index = Count();
    // A sorted list inserts at the place SortedPosition gives under the current collation; an
    // unsorted one appends.
    if (sorted_)
        index = SortedPosition(items_, text, collation_);
    items_.insert(items_.begin() + index, text);
    // An item inserted at or before the selection moves it down one, so the same text stays
    // selected; -1, no selection, is never touched.
    if (itemIndex_ >= index)
        ++itemIndex_;
    Changed(ViewChange::Items);
    return index;
}

void TComboBox::Clear() {
    items_.clear();
    itemIndex_ = -1;
    Changed(ViewChange::Items);
}

int TComboBox::IndexOf(const std::string& text) const {
    for (int i = 0; i < Count(); ++i)
        if (SameTextIgnoringCase(items_[i], text))
            return i;
    return -1;
}

void TComboBox::SetItemIndex(int index) {
    // Any index out of range, such as 5 in a list of 3, becomes -1, no selection.
    if (index < -1 || index >= Count())
        index = -1;
    if (itemIndex_ != index) {
        itemIndex_ = index;
        Changed(ViewChange::ItemIndex);
    }
}

std::string TComboBox::Text() const {
    return itemIndex_ >= 0 ? items_[itemIndex_] : std::string();
}

void TComboBox::UserSelect(int index) {
    // A control the user cannot reach takes no pick, and OnChange does not run.
    if (!Reachable())
        return;
    SetItemIndex(index);
    if (OnChange)
        OnChange(this);
}

bool TComboBox::SetProperty(const std::string& name, const LayoutValue& v) {
    if (name == "Items")
        items_ = v.AsStringList();
    else if (name == "Sorted")
        sorted_ = v.AsBool();
    else if (name == "Style")
        style_ = v.AsEnum<TComboBoxStyle>({{"csDropDown", TComboBoxStyle::csDropDown},
                                           {"csDropDownList", TComboBoxStyle::csDropDownList}},
                                          "combo box style");
    else
        return TWinControl::SetProperty(name, v);
    return true;
}

bool TComboBox::BindEvent(const std::string& event, const std::string& handler,
                          const EventHandlers& handlers) {
    if (event == "OnChange")
        OnChange = handlers.Notify(handler);
    else
        return TWinControl::BindEvent(event, handler, handlers);
    return true;
}
