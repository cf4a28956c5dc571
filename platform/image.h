#pragma once
// TImage: a picture without a window of its own.
#include "platform/control.h"

#include <string>

class TImage : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    std::string_view ClassName() const override { return "TImage"; }

    // The bitmap resource the picture comes from.
    const std::string& Picture() const { return picture_; }
    bool Center() const { return center_; }

    bool SetProperty(const std::string& name, const LayoutValue& value) override;

private:
    std::string picture_;
    bool center_ = false;
};
