#pragma once
// The name a message gives a setting control: what the user reads beside it.
#include <string>

class TControl;

// A check box's caption without its "&" marks; an edit's label, the first label sharing its
// panel; else the control's name.
std::string SettingCaption(const TControl& control);
