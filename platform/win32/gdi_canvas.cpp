/*
 * Carries out the canvas's drawing calls on a device context. Every coordinate goes through the
 * DPI scale. Each text call first selects the cached font that fits that text's script. The
 * destructor selects the font that was current when the canvas was made, so no cached font is left
 * selected in a DC the caller keeps.
 */
#include "platform/win32/gdi_canvas.h"

#include "platform/icon.h"
#include "platform/win32/icon_image.h"
#include "platform/win32/wide_text.h"

namespace {

// Icons are 32 model pixels square; at 192 DPI that is 64 device pixels.
constexpr int IconSize = 32;

} // namespace

GdiCanvas::GdiCanvas(HDC dc, ViewContext& context)
    : dc_(dc), context_(context), originalFont_(GetCurrentObject(dc, OBJ_FONT)) {}

GdiCanvas::~GdiCanvas() {
    SelectObject(dc_, originalFont_);
}

// The font depends on the text, so it is selected again for each string measured or drawn.
void GdiCanvas::SelectFontFor(const std::string& text) {
    SelectObject(dc_, context_.Fonts().Get(Font(), text));
}

void GdiCanvas::FillRect(const TRect& rect) {
    const DpiScale& dpi = context_.Dpi();
    RECT r{dpi.ToDevice(rect.Left), dpi.ToDevice(rect.Top), dpi.ToDevice(rect.Right),
           dpi.ToDevice(rect.Bottom)};
    ::FillRect(dc_, &r, context_.Brushes().Get(BrushColor()));
}

int GdiCanvas::TextHeight(const std::string& text) {
    SelectFontFor(text);
    std::wstring wide = Wide(text);
    SIZE size{};
    GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
    // The height is measured in device pixels and returned in model units.
    return context_.Dpi().ToModel(size.cy);
}

void GdiCanvas::TextOut(int x, int y, const std::string& text) {
    // Like the framework's canvas, text stands on the brush colour.
    SelectFontFor(text);
    SetTextColor(dc_, ColorRef(Font().Color()));
    SetBkColor(dc_, ColorRef(BrushColor()));
    SetBkMode(dc_, OPAQUE);
    std::wstring wide = Wide(text);
    const DpiScale& dpi = context_.Dpi();
    TextOutW(dc_, dpi.ToDevice(x), dpi.ToDevice(y), wide.c_str(), static_cast<int>(wide.size()));
}

void GdiCanvas::DrawIcon(int x, int y, const TIcon& icon, bool enabled) {
    auto* image = dynamic_cast<const Win32IconImage*>(icon.Image());
    // An icon whose image is not a Win32IconImage draws nothing.
    if (!image)
        return;
    const DpiScale& dpi = context_.Dpi();
    int size = dpi.ToDevice(IconSize);
    // A disabled icon is drawn greyed by DrawState at the same size.
    if (enabled)
        DrawIconEx(dc_, dpi.ToDevice(x), dpi.ToDevice(y), image->Handle(), size, size, 0, nullptr,
                   DI_NORMAL);
    else
        DrawStateW(dc_, nullptr, nullptr, reinterpret_cast<LPARAM>(image->Handle()), 0,
                   dpi.ToDevice(x), dpi.ToDevice(y), size, size, DST_ICON | DSS_DISABLED);
}
