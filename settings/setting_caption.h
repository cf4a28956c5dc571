#pragma once
// The name a message gives a setting control: what the user reads beside it.
#include <string>

class TControl;

// A caption as the user reads it: "&&" stands for one "&", a single "&" only marks the next
// letter.
std::string WithoutAccelerators(const std::string& caption);

// A check box's caption without its "&" marks; an edit's label, the first label sharing its
// panel, without the colon it may end in; else the control's name.
std::string SettingCaption(const TControl& control);
// The caption of the tab a control stands on, without its "&" marks; "" off the tabs.
std::string TabCaptionOf(const TControl& control);
// "<tab caption> / <setting caption>", as a line about one setting names it.
std::string SettingPlace(const TControl& control);
