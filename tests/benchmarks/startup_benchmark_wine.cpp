// Start-up time, side by side: each program is started in turn and timed from its process's
// creation until a visible top-level window of it with the given caption answers a sent
// message; then that window is closed, the process awaited (and ended if it hangs) and the
// next program starts once the machine has settled. One round that is not counted goes
// first, so that every program starts with its files in the cache. Prints each program's
// median and the first program's median as a multiple of each other's.
//   startup_benchmark_wine ROUNDS NAME CAPTION EXE [NAME CAPTION EXE ...]
// A program starts in its own folder. A CAPTION of "-" times a program that shows no window,
// such as a verb, from its creation until it ends; its EXE is then a command line, the
// program's name first (in quotes if it holds spaces), and it must end with 0 or 3.
//
// The timing disturbs the program it times as little as it can. On a machine of few cores
// the Wine server and the X server serve the processes in turn, so a start while the last
// program is still being cleared away, or frequent looks at the windows, slow the program
// being timed, and the more so the more it asks of them: each start waits until the machine
// has settled, and the timing looks only at the windows of the program's first thread, every
// few milliseconds, which can add as much to each time.
#include "tests/benchmarks/wine_timing.h"

#include "platform/win32/windows_api.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Timer = std::chrono::steady_clock;
constexpr auto WindowTimeout = std::chrono::seconds(20);
constexpr DWORD CloseTimeoutMs = 10000;
constexpr UINT AnswerTimeoutMs = 5000;
// Long enough for the servers to finish with the program that ended last.
constexpr DWORD SettleMs = 300;
// Looking every millisecond made the making of the windows up to five times slower in some
// starts.
constexpr DWORD LookEveryMs = 5;

struct Contender {
    std::string name;
    std::wstring caption;
    std::wstring exe;
    std::wstring arguments;
    std::vector<double> ms;

    bool Windowless() const { return caption == L"-"; }
};

std::string Utf8(const std::wstring& text) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, result.data(), size, nullptr, nullptr);
    result.resize(static_cast<std::size_t>(size) - 1);
    return result;
}

std::wstring FullPath(const std::wstring& path) {
    wchar_t full[MAX_PATH];
    DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    return length > 0 && length < MAX_PATH ? std::wstring(full, length) : path;
}

struct Search {
    const std::wstring& caption;
    HWND found;
};

// Looks only at the windows of the program's first thread, which makes its main window.
HWND ShownWindow(DWORD thread, const std::wstring& caption) {
    Search search{caption, nullptr};
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM p) -> BOOL {
            auto* s = reinterpret_cast<Search*>(p);
            if (!IsWindowVisible(window))
                return TRUE;
            wchar_t text[256] = {};
            GetWindowTextW(window, text, 256);
            if (s->caption != text)
                return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool Answers(HWND window) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, AnswerTimeoutMs, &result) !=
           0;
}

// Closes the window, or ends the process when there is none or it does not go.
void Close(HWND window, const PROCESS_INFORMATION& process, const std::string& name) {
    if (window)
        PostMessageW(window, WM_CLOSE, 0, 0);
    if (!window || WaitForSingleObject(process.hProcess, CloseTimeoutMs) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "%s did not close; ended\n", name.c_str());
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, CloseTimeoutMs);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

// A command line's program name and the arguments after it.
std::pair<std::wstring, std::wstring> SplitProgramName(const std::wstring& line) {
    if (line.empty())
        return {};
    std::size_t end = line[0] == L'"' ? line.find(L'"', 1) : line.find(L' ');
    if (end == std::wstring::npos)
        return {line[0] == L'"' ? line.substr(1) : line, L""};
    std::wstring name = line[0] == L'"' ? line.substr(1, end - 1) : line.substr(0, end);
    std::size_t rest = line.find_first_not_of(L' ', end + 1);
    return {name, rest == std::wstring::npos ? L"" : line.substr(rest)};
}

// Milliseconds until a program without a window ended with 0 or 3; nothing when it did not
// start, took too long or ended otherwise. Its output goes nowhere.
std::optional<double> TimeRun(const Contender& contender) {
    std::wstring folder = contender.exe.substr(0, contender.exe.find_last_of(L'\\') + 1);
    std::wstring commandLine = L"\"" + contender.exe + L"\" " + contender.arguments;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE nowhere =
        CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = nowhere;
    PROCESS_INFORMATION process{};
    Sleep(SettleMs);
    Timer::time_point start = Timer::now();
    bool started = CreateProcessW(contender.exe.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                                  CREATE_NO_WINDOW, nullptr, folder.c_str(), &startup, &process);
    CloseHandle(nowhere);
    if (!started) {
        std::fprintf(stderr, "%s did not start (error %lu)\n", contender.name.c_str(),
                     GetLastError());
        return std::nullopt;
    }
    std::optional<double> ms;
    DWORD timeout = static_cast<DWORD>(
        std::chrono::duration_cast<std::chrono::milliseconds>(WindowTimeout).count());
    DWORD code = 1;
    if (WaitForSingleObject(process.hProcess, timeout) == WAIT_OBJECT_0) {
        ms = std::chrono::duration<double, std::milli>(Timer::now() - start).count();
        GetExitCodeProcess(process.hProcess, &code);
    } else {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, CloseTimeoutMs);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (!ms || (code != 0 && code != 3)) {
        std::fprintf(stderr, "%s ended with %lu\n", contender.name.c_str(), code);
        return std::nullopt;
    }
    return ms;
}

// Milliseconds until the window answered; nothing when the program did not start, ended
// first or showed no such window in time.
std::optional<double> TimeStart(const Contender& contender) {
    if (contender.Windowless())
        return TimeRun(contender);
    std::wstring folder = contender.exe.substr(0, contender.exe.find_last_of(L'\\') + 1);
    std::wstring commandLine = L"\"" + contender.exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    Sleep(SettleMs);
    Timer::time_point start = Timer::now();
    if (!CreateProcessW(contender.exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, folder.c_str(), &startup, &process)) {
        std::fprintf(stderr, "%s did not start (error %lu)\n", contender.name.c_str(),
                     GetLastError());
        return std::nullopt;
    }
    std::optional<double> ms;
    HWND window = nullptr;
    while (Timer::now() - start < WindowTimeout) {
        window = ShownWindow(process.dwThreadId, contender.caption);
        if (window && Answers(window)) {
            ms = std::chrono::duration<double, std::milli>(Timer::now() - start).count();
            break;
        }
        // Waiting on the process is the pause between two looks, and sees an early end.
        if (WaitForSingleObject(process.hProcess, LookEveryMs) == WAIT_OBJECT_0)
            break;
    }
    if (!ms)
        std::fprintf(stderr, "%s showed no window \"%s\"\n", contender.name.c_str(),
                     Utf8(contender.caption).c_str());
    Close(window, process, contender.name);
    return ms;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 5 || (argc - 2) % 3 != 0) {
        std::fprintf(stderr, "usage: startup_benchmark_wine ROUNDS NAME CAPTION EXE ...\n");
        return 2;
    }
    int rounds = std::max(1, std::atoi(Utf8(argv[1]).c_str()));
    std::vector<Contender> contenders;
    for (int i = 2; i + 2 < argc; i += 3) {
        Contender contender{Utf8(argv[i]), argv[i + 1], FullPath(argv[i + 2]), L"", {}};
        if (contender.Windowless()) {
            auto [exe, arguments] = SplitProgramName(argv[i + 2]);
            contender.exe = FullPath(exe);
            contender.arguments = arguments;
        }
        contenders.push_back(contender);
    }

    for (const Contender& contender : contenders)
        if (!TimeStart(contender))
            return 1;
    for (int round = 0; round < rounds; ++round)
        for (Contender& contender : contenders) {
            std::optional<double> ms = TimeStart(contender);
            if (!ms)
                return 1;
            contender.ms.push_back(*ms);
        }

    std::vector<double> medians;
    for (const Contender& contender : contenders)
        medians.push_back(PrintTimes(contender.name.c_str(), contender.ms));
    for (std::size_t i = 1; i < contenders.size(); ++i) {
        std::string ratio = contenders.front().name + " / " + contenders[i].name;
        std::printf("%-28s %.2f\n", ratio.c_str(), medians.front() / medians[i]);
    }
    return 0;
}
