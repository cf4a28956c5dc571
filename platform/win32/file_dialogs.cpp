#include "platform/win32/file_dialogs.h"

#include "platform/form.h"
#include "platform/win32/control_window.h"
#include "platform/win32/icon_strip_dialog.h"
#include "platform/win32/system_functions.h"
#include "platform/win32/wide_text.h"

#include <algorithm>
#include <vector>

namespace {

// Room for a full path; the dialog refuses a longer one, which counts as cancel.
constexpr std::size_t FileBufferLength = 259;

// The program's names for the option bits hand the system these very values.
static_assert(ofn::OverwritePrompt == OFN_OVERWRITEPROMPT && ofn::HideReadOnly == OFN_HIDEREADONLY);
static_assert(ofn::EnableHook == OFN_ENABLEHOOK && ofn::EnableTemplate == OFN_ENABLETEMPLATE);
static_assert(ofn::PathMustExist == OFN_PATHMUSTEXIST && ofn::FileMustExist == OFN_FILEMUSTEXIST);
static_assert(ofn::Explorer == OFN_EXPLORER);

} // namespace

std::optional<FileChoice> Win32FileDialogs::Run(const FileDialogRequest& request,
                                                IconStripEvents* strip) {
    std::wstring filter = Wide(request.filter);
    std::wstring title = Wide(request.title);
    std::wstring extension = Wide(request.defaultExtension);
    std::vector<wchar_t> file(FileBufferLength, L'\0');
    std::wstring initial = Wide(request.initialFile);
    std::copy_n(initial.begin(), std::min(initial.size(), file.size() - 1), file.begin());

    OPENFILENAMEW record{};
    record.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
    record.hwndOwner = request.owner ? WindowOf(*request.owner) : nullptr;
    record.hInstance = instance_;
    record.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
    record.nFilterIndex = 1;
    record.lpstrFile = file.data();
    record.nMaxFile = static_cast<DWORD>(file.size());
    // An empty title stays empty; only a null one would be replaced by the system's.
    record.lpstrTitle = title.c_str();
    record.Flags =
        request.flags & ~(OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE);
    record.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();

    std::optional<IconStripDialog> stripDialog;
    if (strip) {
        stripDialog.emplace(*strip, request.owner);
        record.Flags |= OFN_ENABLEHOOK | OFN_ENABLETEMPLATE;
        record.lpfnHook = &IconStripDialog::HookProcedure;
        record.lpTemplateName = IconStripDialog::TemplateName;
        record.lCustData = reinterpret_cast<LPARAM>(static_cast<Dialog*>(&*stripDialog));
    }
    static auto* save =
        SystemFunction<decltype(GetSaveFileNameW)>(L"comdlg32.dll", "GetSaveFileNameW");
    static auto* open =
        SystemFunction<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
    BOOL confirmed = request.kind == FileDialogKind::Save ? save(&record) : open(&record);
    if (!confirmed)
        return std::nullopt;
    // Without OFN_NOCHANGEDIR the chosen file's folder becomes the current folder, where the
    // next dialog opens and relative names land. Wine's dialog leaves it where it was when
    // a full name is typed, so the folder is set here on every system alike.
    if (!(record.Flags & OFN_NOCHANGEDIR) && record.nFileOffset > 0) {
        std::wstring folder(file.data(), record.nFileOffset);
        SetCurrentDirectoryW(folder.c_str());
    }
    return FileChoice{Narrow(file.data())};
}
