#include "platform/win32/label_fit.h"

#include "platform/win32/wide_text.h"

UINT LabelTextFlags(const TLabel& label) {
    UINT flags = DT_EXPANDTABS;
    if (label.WordWrap())
        flags |= DT_WORDBREAK;
    switch (label.Alignment()) {
    case TAlignment::taLeftJustify:
        flags |= DT_LEFT;
        break;
    case TAlignment::taCenter:
        flags |= DT_CENTER;
        break;
    case TAlignment::taRightJustify:
        flags |= DT_RIGHT;
        break;
    }
    return flags;
}

void FitLabelToCaption(TLabel& label, ViewContext& context) {
    if (!label.AutoSize())
        return;
    const DpiScale& dpi = context.Dpi();
    // A window of our label class draws on a DC like the screen's, so a DC like the screen's
    // measures alike for a label with a window and one still waiting for it.
    HDC dc = context.MeasuringDc();
    HGDIOBJ oldFont = SelectObject(dc, context.Fonts().Get(label.Font(), label.Caption()));
    RECT r{0, 0, label.WordWrap() ? dpi.ToDevice(label.Width()) : 0, 0};
    // DrawText measures an empty caption as nothing; a label keeps one line's height.
    std::wstring text = label.Caption().empty() ? L" " : Wide(label.Caption());
    DrawTextW(dc, text.c_str(), -1, &r, LabelTextFlags(label) | DT_CALCRECT);
    SelectObject(dc, oldFont);
    // A TrueType face standing in for the bitmap one may reach past the last advance width;
    // a little room keeps its last letter whole.
    constexpr int OverhangRoom = 2;
    int width = label.WordWrap() ? r.right : r.right + OverhangRoom;
    label.SetBounds(label.Left(), label.Top(), dpi.ToModel(width), dpi.ToModel(r.bottom));
}
