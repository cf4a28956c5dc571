/*
 * Gives the model's sorted lists the system's locale order, and walks a control tree to hand that
 * comparison to each sorted list and combo box in it.
 */
#include "platform/win32/collation.h"

#include "platform/combo_box.h"
#include "platform/list_box.h"
#include "platform/win32/wide_text.h"

#include "platform/win32/windows_api.h"

int CompareLikeSortedList(const std::string& a, const std::string& b) {
    std::wstring wa = Wide(a), wb = Wide(b);
    // CompareStringW returns 1, 2 or 3 for less, equal or greater; subtracting CSTR_EQUAL gives
    // -1, 0 or 1, and a failed call's 0 comes out as -2, read as less.
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, wa.c_str(),
                          static_cast<int>(wa.size()), wb.c_str(), static_cast<int>(wb.size())) -
           CSTR_EQUAL;
}

void UseSystemOrder(TWinControl& root) {
    for (TControl* child : root.Controls()) {
        if (auto* list = dynamic_cast<TListBox*>(child); list && list->Sorted())
            list->SetCollation(&CompareLikeSortedList);
        if (auto* combo = dynamic_cast<TComboBox*>(child); combo && combo->Sorted())
            combo->SetCollation(&CompareLikeSortedList);
        if (auto* windowed = dynamic_cast<TWinControl*>(child))
            UseSystemOrder(*windowed);
    }
}
