/*
 * Reads a bevel's Shape and Style from layout values, mapping each enumerator's name to its value,
 * and passes every other property on to TGraphicControl.
 */
#include "platform/bevel.h"

bool TBevel::SetProperty(const std::string& name, const LayoutValue& v) {
    if (name == "Shape")
        shape_ = v.AsEnum<TBevelShape>({{"bsBox", TBevelShape::bsBox},
                                        {"bsFrame", TBevelShape::bsFrame},
                                        {"bsLeftLine", TBevelShape::bsLeftLine},
                                        {"bsRightLine", TBevelShape::bsRightLine},
                                        {"bsTopLine", TBevelShape::bsTopLine},
                                        {"bsBottomLine", TBevelShape::bsBottomLine}},
                                       "bevel shape");
    else if (name == "Style")
        style_ = v.AsEnum<TBevelStyle>(
            {{"bsLowered", TBevelStyle::bsLowered}, {"bsRaised", TBevelStyle::bsRaised}},
            "bevel style");
    else
        return TGraphicControl::SetProperty(name, v);
    // Returns true for the two properties handled here; for any other name the result is whatever
    // the base class answers.
    return true;
}
