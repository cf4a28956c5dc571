#pragma once
// TSpeedButton: a flat button that never takes the focus; Alt and the underlined letter of
// its caption press it.
#include "platform/control.h"

class TSpeedButton : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    std::string_view ClassName() const override { return "TSpeedButton"; }

    bool Flat() const { return flat_; }

    bool SetProperty(const std::string& name, const LayoutValue& value) override;

private:
    bool flat_ = false;
};

// The accelerator letter of a caption ("Z&amknij" gives 'A'), upper-cased, in any script; 0
// for none. "&&" stands for a plain ampersand.
char32_t AcceleratorOf(const std::string& caption);
// Alt and `typed` pressed over `form`: clicks the first speed button the user can reach whose
// accelerator is that letter, in either case. Returns whether one was clicked.
bool PressSpeedButtonAccelerator(const TComponent& form, char32_t typed);
