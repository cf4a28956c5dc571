#pragma once
// The texts that tell the truth about a setting in the window's language: those a language
// file gives, else the built-in ones.
#include "settings/support_texts.h"

#include <string>

class MessageTexts;
class SettingTruth;

SupportTexts CurrentSupportTexts(const MessageTexts& texts);
// The control's note in the window's language; "" for a control without one.
std::string CurrentNote(const MessageTexts& texts, const SettingTruth& truth,
                        const std::string& control);
