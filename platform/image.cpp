/*
 * Maps the Picture and Center layout properties onto TImage's fields and passes every other name
 * to TGraphicControl.
 */
#include "platform/image.h"

bool TImage::SetProperty(const std::string& name, const LayoutValue& v) {
    if (name == "Picture")
        picture_ = v.AsString();
    else if (name == "Center")
        center_ = v.AsBool();
    else
        return TGraphicControl::SetProperty(name, v);
    return true;
}
