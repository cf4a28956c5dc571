/*
 * Gives out-of-process tests a private copy of the program and helpers to start it and read its
 * windows. ProgramFolder copies the exe and any named files into a temp folder keyed by process id
 * and test name. Its destructor makes the folder writable again before deleting the whole tree.
 * MakeReadOnly and MakeWritable run Unix commands through Wine and poll a probe file, since the
 * shell reports no exit code. StartedProgram ends a process that is still running, and the window
 * helpers poll in 100 ms steps.
 */
#include "tests/win32/started_program.h"

#include "platform/win32/wide_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

std::wstring BesideThisProgram(const wchar_t* name) {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    // If the path has no backslash, find_last_of gives npos, npos + 1 wraps to 0, and only the
    // name is returned. For "C:\t\run.exe" and "x.svl" the result is "C:\t\x.svl".
    return folder.substr(0, folder.find_last_of(L'\\') + 1) + name;
}

namespace {

// Removes a folder and everything below it.
void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    // `folder` must end in a backslash, so the pattern reads "folder\*".
    HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = found.cFileName;
            // Skipping these keeps the recursion from climbing into the folder itself or its
            // parent.
            if (name == L"." || name == L"..")
                continue;
            std::wstring entry = folder + name;
            // Clears a read-only attribute, which would otherwise make the delete fail.
            SetFileAttributesW(entry.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(entry + L"\\");
            else
                DeleteFileW(entry.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    // Runs after the entries are gone, because only an empty folder can be removed.
    RemoveDirectoryW(folder.c_str());
}

bool CanCreateFileIn(const std::wstring& folder) {
    std::wstring probe = folder + L"probe.tmp";
    // CREATE_ALWAYS with no sharing: success means the folder accepts new files right now.
    HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(file);
    DeleteFileW(probe.c_str());
    return true;
}

// The folder's name on the Unix side of Wine, or "" off Wine.
std::string UnixName(const std::wstring& folder) {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    // Through void*, as for every function found by name.
    auto toUnix = reinterpret_cast<ToUnix>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!toUnix)
        return {};
    char* name = toUnix(folder.c_str());
    if (!name)
        return {};
    std::string unix(name);
    // The returned buffer goes back to the process heap once it has been copied into `unix`.
    HeapFree(GetProcessHeap(), 0, name);
    return unix;
}

// Runs a Unix shell command; Wine starts Unix programs but reports no exit code for them,
// so the caller waits for the effect.
void RunUnixShell(const std::string& command) {
    // The Unix side names files in UTF-8.
    std::wstring line = L"/bin/sh -c \"" + Wide(command) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // Both handles are closed at once; nothing waits on the shell.
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
}

bool WaitUntil(const std::function<bool()>& done) {
    // 100 tries 100 ms apart, so about 10 s before giving up.
    for (int i = 0; i < 100; ++i) {
        if (done())
            return true;
        Sleep(100);
    }
    return false;
}

} // namespace

ProgramFolder::ProgramFolder(std::initializer_list<const wchar_t*> besideTheProgram,
                             const std::wstring& nameSuffix) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    // For example "%TEMP%\sorvanto-4120-AClickWorks\". The process id keeps parallel runs apart.
    // The test name is widened char by char, so this assumes ASCII names.
    path_ = std::wstring(temp) + L"sorvanto-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::wstring(test.begin(), test.end()) + nameSuffix + L"\\";
    // Clears anything left from an earlier run that had the same id and test name.
    RemoveTree(path_);
    CreateDirectoryW(path_.c_str(), nullptr);
    CopyFileW(BesideThisProgram(L"sorvanto.exe").c_str(), Exe().c_str(), FALSE);
    for (const wchar_t* name : besideTheProgram)
        CopyFileW(BesideThisProgram(name).c_str(), (path_ + name).c_str(), FALSE);
}

ProgramFolder::~ProgramFolder() {
    // Without this, a test that left the folder read-only would leave it undeletable.
    MakeWritable();
    RemoveTree(path_);
}

bool ProgramFolder::MakeReadOnly() {
    std::string unix = UnixName(path_);
    // chmod stops an ordinary user; root passes it, but not the immutable flag.
    RunUnixShell("chmod a-w '" + unix + "'; chattr +i '" + unix + "' 2>/dev/null");
    // True once the probe file can no longer be created, within about 10 s.
    return WaitUntil([&] { return !CanCreateFileIn(path_); });
}

bool ProgramFolder::MakeWritable() {
    // The common case, for example the destructor after an ordinary test, skips the shell.
    if (CanCreateFileIn(path_))
        return true;
    std::string unix = UnixName(path_);
    RunUnixShell("chattr -i '" + unix + "' 2>/dev/null; chmod u+w '" + unix + "'");
    return WaitUntil([&] { return CanCreateFileIn(path_); });
}

StartedProgram::StartedProgram(const std::wstring& exe) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // The quoted exe path comes first, as argv[0].
    std::wstring commandLine = L"\"" + exe + L"\" ignored-argument";
    started_ = CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              nullptr, &startup, &process_);
}

StartedProgram::~StartedProgram() {
    if (!started_)
        return;
    // A zero timeout only checks the state. A running process is killed with exit code 1, and the
    // code waits up to 5 s for it to end.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

std::optional<DWORD> StartedProgram::ExitCode() const {
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0)
        return std::nullopt;
    // Starts at 1, so a failed GetExitCodeProcess reads as a failure code.
    DWORD code = 1;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

namespace {

// Carried to the enumeration callback through LPARAM; `found` stays null if nothing matches.
struct Search {
    DWORD process;
    const wchar_t* title;
    bool mustBeVisible;
    const wchar_t* className;
    HWND found;
};

} // namespace

HWND FindProcessWindow(DWORD process, const wchar_t* title, bool mustBeVisible,
                       const wchar_t* className) {
    Search search{process, title, mustBeVisible, className, nullptr};
    EnumWindows(
        [](HWND w, LPARAM p) -> BOOL {
            auto* s = reinterpret_cast<Search*>(p);
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            wchar_t text[64] = {};
            GetWindowTextW(w, text, 64);
            wchar_t cls[64] = {};
            GetClassNameW(w, cls, 64);
            // A null title or className accepts any. Text and class are read into 64 chars, so
            // longer titles can never match.
            if (owner == s->process && (IsWindowVisible(w) || !s->mustBeVisible) &&
                (!s->title || std::wstring(text) == s->title) &&
                (!s->className || std::wstring(cls) == s->className)) {
                s->found = w;
                // FALSE stops EnumWindows at the first match.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForWindow(DWORD process, const wchar_t* title) {
    // 200 × 100 ms, so about 20 s.
    for (int i = 0; i < 200; ++i) {
        if (HWND found = FindProcessWindow(process, title, true))
            return found;
        Sleep(100);
    }
    return nullptr;
}

HWND WaitForMessageBox(DWORD process) {
    for (int i = 0; i < 100; ++i) {
        // "#32770" is the system dialog class, which message boxes use.
        if (HWND found = FindProcessWindow(process, nullptr, true, L"#32770"))
            return found;
        Sleep(100);
    }
    return nullptr;
}

namespace {

struct ChildSearch {
    std::function<bool(HWND)> matches;
    HWND found = nullptr;
};

// EnumChildWindows visits descendants at every depth, so the first match in enumeration order
// wins.
HWND FindChild(HWND parent, std::function<bool(HWND)> matches) {
    ChildSearch search{std::move(matches)};
    EnumChildWindows(
        parent,
        [](HWND w, LPARAM p) -> BOOL {
            auto* s = reinterpret_cast<ChildSearch*>(p);
            if (!s->matches(w))
                return TRUE;
            s->found = w;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace

HWND FindChildOfClass(HWND parent, const wchar_t* className) {
    return FindChild(parent, [&](HWND w) {
        wchar_t cls[64] = {};
        GetClassNameW(w, cls, 64);
        // A case-insensitive compare; class names are cut to 63 characters.
        return _wcsicmp(cls, className) == 0;
    });
}

HWND FindChildWithText(HWND parent, const std::wstring& text) {
    return FindChild(parent, [&](HWND w) { return TextOf(w) == text; });
}

std::wstring TextOf(HWND window) {
    std::vector<wchar_t> text(1024);
    // WM_GETTEXT is marshalled to the owning process, so this also works for other processes'
    // windows. It returns the number of characters copied, without the NUL, and at most 1023 here.
    LRESULT length =
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return std::wstring(text.data(), static_cast<std::size_t>(length));
}

// The item and its text travel in the memory of the tab control's process.
std::wstring TabText(HWND tabs, int index) {
    // Item and text buffer share one block, so a single remote allocation holds both.
    struct Remote {
        TCITEMW item;
        wchar_t text[64];
    };
    DWORD id = 0;
    GetWindowThreadProcessId(tabs, &id);
    HANDLE process =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
    if (!process)
        return {};
    auto* remote = static_cast<Remote*>(
        VirtualAllocEx(process, nullptr, sizeof(Remote), MEM_COMMIT, PAGE_READWRITE));
    Remote local{};
    local.item.mask = TCIF_TEXT;
    // Points at the text's address inside the other process, where the control will write.
    local.item.pszText = remote->text;
    local.item.cchTextMax = 64;
    WriteProcessMemory(process, remote, &local, sizeof local, nullptr);
    // The control reads and writes the item in its own address space.
    SendMessageW(tabs, TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&remote->item));
    ReadProcessMemory(process, remote, &local, sizeof local, nullptr);
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    // Forces a terminator even when the caption filled the buffer or nothing was read.
    local.text[63] = 0;
    return local.text;
}

bool WaitForText(const std::function<std::wstring()>& read, const std::wstring& text) {
    // Reads every 100 ms for about 10 s until the text matches.
    return WaitUntil([&] { return read() == text; });
}

std::optional<std::string> FileBytes(const std::wstring& name) {
    FILE* file = _wfopen(name.c_str(), L"rb");
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[4096];
    // Stops at end of file or on a read error; after an error, the bytes read so far are returned.
    for (std::size_t read; (read = fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, read);
    fclose(file);
    return bytes;
}

// At most 20 key presses, each moving the selection by one. From tab 3 to index 0, it takes three
// VK_LEFT presses and then the check returns true.
bool ShowTabByKeys(HWND tabs, int index) {
    for (int i = 0; i < 20; ++i) {
        auto current = static_cast<int>(SendMessageW(tabs, TCM_GETCURSEL, 0, 0));
        if (current == index)
            return true;
        // A missing selection (-1) counts as left of any index, so it presses right.
        WPARAM key = current < index ? VK_RIGHT : VK_LEFT;
        SendMessageW(tabs, WM_KEYDOWN, key, 0);
        SendMessageW(tabs, WM_KEYUP, key, 0);
    }
    return SendMessageW(tabs, TCM_GETCURSEL, 0, 0) == index;
}
