#pragma once
// The marks a setting's caption carries, seen without hovering: italic where the running
// Windows ignores the setting, underlined where a machine policy decides it. Both are font
// styles, so the caption's text stays, the colours of the change marks stay theirs (blue
// shows over either), and a Read, which resets the colours, leaves them be.
#include "platform/types.h"

class TForm;
class SettingTruth;

inline constexpr TFontStyles NoEffectMark = fsItalic;
inline constexpr TFontStyles MachinePolicyMark = fsUnderline;

// Gives every setting control of the window the marks the truth calls for, and takes them
// from those that no longer need them.
void MarkSettingTruth(TForm& form, const SettingTruth& truth);
