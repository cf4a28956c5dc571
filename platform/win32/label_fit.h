#pragma once
// The size of a label that fits its caption: its text measured in its font on the screen,
// so the model has it whether or not the label has a window yet.
#include "platform/label.h"
#include "platform/win32/view_context.h"

#include "platform/win32/windows_api.h"

// The DrawText flags of a label's text: tabs expanded, words wrapped, aligned.
UINT LabelTextFlags(const TLabel& label);
// Gives a label that fits its caption the size of it; a label of fixed size is left alone.
void FitLabelToCaption(TLabel& label, ViewContext& context);
