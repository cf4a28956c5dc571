/*
 * Passes requests to the Windows shell: opening a file with its associated program, telling the
 * shell that icons or file associations changed, and telling every top-level window that window
 * metrics changed. The shell32 functions are looked up by name on first use rather than imported.
 */
#include "platform/win32/shell.h"

#include "platform/form.h"
#include "platform/win32/control_window.h"
#include "platform/win32/system_functions.h"
#include "platform/win32/wide_text.h"

#include "platform/win32/windows_api.h"

namespace {

void NotifyShell(LONG event) {
    // Looked up once, on the first call; later calls reuse the pointer.
    static auto* notify =
        SystemFunction<decltype(SHChangeNotify)>(L"shell32.dll", "SHChangeNotify");
    // SHCNF_FLUSH makes the call return only after the shell has handled the notification.
    notify(event, SHCNF_FLUSH, nullptr, nullptr);
}

} // namespace

void Win32Shell::Open(TForm* owner, const std::string& file) {
    static auto* shellExecute =
        SystemFunction<decltype(ShellExecuteW)>(L"shell32.dll", "ShellExecuteW");
    // The owner's window, when there is one, is the parent of any message the shell shows; the
    // result is ignored.
    shellExecute(owner ? WindowOf(*owner) : nullptr, L"open", Wide(file).c_str(), nullptr, nullptr,
                 SW_SHOWNORMAL);
}

void Win32Shell::NotifyImagesChanged() {
    NotifyShell(SHCNE_UPDATEIMAGE);
}

void Win32Shell::NotifyAssociationsChanged() {
    NotifyShell(SHCNE_ASSOCCHANGED);
}

void Win32Shell::BroadcastWindowMetricsChanged() {
    // SMTO_ABORTIFHUNG with a 10-second timeout keeps a hung window from blocking the broadcast.
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS,
                        reinterpret_cast<LPARAM>(L"WindowMetrics"), SMTO_ABORTIFHUNG, 10000,
                        nullptr);
}
