/*
 * Declares a bevel, a graphic control that only stores a shape and a style, which the layout can
 * set through SetProperty.
 */
#pragma once
// TBevel: decoration without a window of its own.
#include "platform/control.h"

class TBevel : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    std::string_view ClassName() const override { return "TBevel"; }

    TBevelShape Shape() const { return shape_; }
    TBevelStyle Style() const { return style_; }

    bool SetProperty(const std::string& name, const LayoutValue& value) override;

private:
    // The defaults when the layout names neither: a lowered box.
    TBevelShape shape_ = TBevelShape::bsBox;
    TBevelStyle style_ = TBevelStyle::bsLowered;
};
