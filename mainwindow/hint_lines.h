#pragma once
// What the hint panel says over a setting: its hint, then what the running Windows and the
// machine's policies make of it, one line each.
#include <string>
#include <vector>

class MessageTexts;
class SettingTruth;
class TControl;
class TForm;

// The panel's text with the pointer over `underPointer`, whose hint (or its nearest
// enclosing control's) is `hint`: the truth is told of the setting the pointer is in.
std::string SettingHint(const TControl* underPointer, const std::string& hint,
                        const SettingTruth& truth, const MessageTexts& texts);
// The panel's text over each setting control of the window.
std::vector<std::string> EverySettingHint(const TForm& form, const SettingTruth& truth,
                                          const MessageTexts& texts);
