/*
 * Builds a test form from layout text or from one of the program's embedded layouts, gives it real
 * Win32 windows and runs the message loop. RecordingHandlers hands out named handlers that append
 * "name:sender" entries to one shared list. Build and BuildFromProgramLayout go through Create,
 * which loads, shows and then clears the recorded calls. BuildUnshown stops after Load. Load must
 * come first, since it sets form and creates the views before DoCreate. Free helpers read a
 * window's class name and count the screen pixels of one colour.
 */
#include "tests/win32/view_test_fixture.h"

#include "platform/canvas.h"
#include "platform/edit.h"
#include "platform/layout_reader.h"
#include "platform/list_box.h"
#include "platform/text_case.h"
#include "platform/utf.h"
#include "resources/layouts.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace {

// Senders that are not components, including null, are recorded as "?".
std::string NameOf(TObject* sender) {
    auto* component = dynamic_cast<TComponent*>(sender);
    return component ? component->Name() : "?";
}

} // namespace

TNotifyEvent RecordingHandlers::Notify(const std::string& name) const {
    // The lambda captures this, so the handlers object must outlive every form holding it; calls
    // is mutable so these const factories can record. The entry is pushed before the throw, so a
    // failing handler still appears in calls.
    return [this, name](TObject* sender) {
        calls.push_back(name + ":" + NameOf(sender));
        if (name == "Fail")
            throw std::runtime_error("Handler failed");
    };
}

TKeyPressEvent RecordingHandlers::KeyPress(const std::string& name) const {
    return [this, name](TObject* sender, char16_t& key) {
        calls.push_back(name + ":" + NameOf(sender) + ":" + Utf16ToUtf8(std::u16string(1, key)));
        if (name == "RejectKey") {
            key = 0;
            // The sender must be a TEdit, or the reference cast throws std::bad_cast.
            dynamic_cast<TEdit&>(*sender).SetReadOnly(true);
        } else if (name == "UpperKey") {
            key = static_cast<char16_t>(UpperCaseOf(key));
        }
    };
}

TCloseEvent RecordingHandlers::Close(const std::string& name) const {
    return [this, name](TObject* sender, TCloseAction& action) {
        calls.push_back(name + ":" + NameOf(sender));
        // Any other name leaves the action as the caller set it.
        if (name == "KeepOpen")
            action = TCloseAction::caNone;
    };
}

TDrawItemEvent RecordingHandlers::DrawItem(const std::string& name) const {
    return [this, name](TWinControl* control, int index, const TRect& rect, TOwnerDrawState state) {
        // The control must be a TListBox. The brush colour is recorded before FillRect, so it
        // shows what the list prepared for this item and state.
        auto& list = dynamic_cast<TListBox&>(*control);
        TCanvas& canvas = *list.Canvas();
        calls.push_back(name + ":" + std::to_string(index) + ":" + std::to_string(state) + ":" +
                        std::to_string(canvas.BrushColor()));
        canvas.FillRect(rect);
        // The text sits 2 pixels right of and 1 pixel below the item rectangle's corner; index
        // must be within Items.
        canvas.TextOut(rect.Left + 2, rect.Top + 1, list.Items()[index]);
    };
}

int RecordingHandlers::Count(const std::string& entry) const {
    // Counts exact, case-sensitive matches of whole entries, such as "Click:Button1".
    return static_cast<int>(std::count(calls.begin(), calls.end(), entry));
}

void Win32ViewTest::Build(std::string_view layout) {
    std::string text(layout);
    // The callback ignores the requested name and returns a view of text, which it captures by
    // reference, so that view is valid only while this call runs.
    Create("test.layout", [&](std::string_view) { return std::string_view(text); });
}

void Win32ViewTest::BuildFromProgramLayout(std::string_view fileName) {
    Create(fileName, EmbeddedLayout);
}

void Win32ViewTest::BuildUnshown(std::string_view layout) {
    std::string text(layout);
    Load("test.layout", [&](std::string_view) { return std::string_view(text); });
}

void Win32ViewTest::Create(std::string_view fileName, const LayoutSources& sources) {
    Load(fileName, sources);
    ShowForm();
    // Clearing after ShowForm drops the entries from creation and showing, so tests count only
    // their own actions.
    handlers.calls.clear();
}

void Win32ViewTest::Load(std::string_view fileName, const LayoutSources& sources) {
    // Each call creates a new form through app and overwrites the form pointer.
    form = app.CreateForm<TForm>();
    LoadLayout(*form, fileName, sources, handlers);
    // As a form of the program is made: views first, then OnCreate and the first OnResize.
    windows.CreateViews(*form);
    form->DoCreate();
}

void Win32ViewTest::ShowForm() {
    form->Show();
    // The form is brought to the foreground so that keyboard focus and key messages reach its
    // windows.
    SetForegroundWindow(FormWindow());
    Pump();
}

void Win32ViewTest::Pump() {
    // Wine hands some messages over from the X server a moment later.
    for (int round = 0; round < 3; ++round) {
        windows.ProcessMessages(app);
        Sleep(10);
    }
    // A final pass after the last sleep handles what arrived during it.
    windows.ProcessMessages(app);
}

void Win32ViewTest::PointAt(int x, int y) {
    POINT at{x, y};
    // SetCursorPos takes screen coordinates, so the client-relative point is converted first.
    ClientToScreen(FormWindow(), &at);
    SetCursorPos(at.x, at.y);
    Pump();
}

TControl* Win32ViewTest::FocusedControl() const {
    // Null also when FromHandle finds no view for the focused window.
    ControlWindow* view = ControlWindow::FromHandle(GetFocus());
    return view ? &view->Control() : nullptr;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    // Names longer than 63 characters are cut short; on failure the zeroed buffer yields an empty
    // string.
    GetClassNameW(window, name, 64);
    return name;
}

int CountPixels(HWND window, COLORREF color) {
    // UpdateWindow paints any invalid region first, so the copy shows the window's current
    // content.
    UpdateWindow(window);
    RECT client;
    GetClientRect(window, &client);
    int width = client.right, height = client.bottom;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so pixel[0] is the top-left corner; width and
    // height come from the client rectangle, whose left and top are zero.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    // The DIB bits are read directly below, so pending GDI drawing into them must finish first.
    GdiFlush();
    // A 32-bit DIB holds blue, green, red, unused.
    const auto* pixel = static_cast<const std::uint32_t*>(bits);
    // A COLORREF is 0x00BBGGRR, while a DIB pixel read as a little-endian uint32 is 0x00RRGGBB;
    // for example, RGB(255,0,0) becomes 0xFF0000. The unused top byte is masked off in the
    // comparison.
    std::uint32_t wanted = (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
    int count = 0;
    for (int i = 0; i < width * height; ++i)
        if ((pixel[i] & 0xFFFFFF) == wanted)
            ++count;
    // The original bitmap is selected back before the DIB is deleted, because a bitmap still
    // selected into a DC cannot be deleted.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return count;
}
