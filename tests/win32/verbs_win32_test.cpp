// The verbs as scripts run them: sorvanto.com started with pipes for its output, as cmd and
// PowerShell start it, on the real registry of the prefix. A profile is applied, checked,
// checked again after a value changed behind the program's back, exported as a .reg file that
// Wine's own `reg import` brings back over the opposite state, and exported for Group Policy.
// The window program runs the same verbs printing to its own standard handles; the console
// program without arguments starts it; a crash in either ends it with exit code 1.
#include "tests/win32/reg_tool.h"
#include "tests/win32/registry_keys.h"
#include "tests/win32/scratch_folder.h"
#include "tests/win32/started_program.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

const wchar_t* const PoliciesExplorer =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies\\Explorer";
// Two of the program's policy flags: on is the value 1, off is no value.
const wchar_t* const RunFlag = L"NoRun";
const wchar_t* const FindFlag = L"NoFind";

struct Finished {
    DWORD exitCode = 255;
    std::string out;
    std::string errors;
};

// Drains a pipe into a string on a thread of its own, so that a full pipe never stalls the
// program that writes to it.
class PipeReader {
public:
    PipeReader() {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        CreatePipe(&read_, &write_, &inherit, 0);
        SetHandleInformation(read_, HANDLE_FLAG_INHERIT, 0);
    }
    ~PipeReader() {
        CloseWriteEnd();
        if (thread_) {
            WaitForSingleObject(thread_, 10000);
            CloseHandle(thread_);
        }
        CloseHandle(read_);
    }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    HANDLE WriteEnd() const { return write_; }
    // Once the child holds its copy of the write end.
    void Start() {
        CloseWriteEnd();
        thread_ = CreateThread(nullptr, 0, Drain, this, 0, nullptr);
    }
    std::string Text() {
        WaitForSingleObject(thread_, 10000);
        return text_;
    }

private:
    static DWORD WINAPI Drain(void* self) {
        auto* reader = static_cast<PipeReader*>(self);
        char buffer[4096];
        DWORD read = 0;
        while (ReadFile(reader->read_, buffer, sizeof buffer, &read, nullptr) && read > 0)
            reader->text_.append(buffer, read);
        return 0;
    }
    void CloseWriteEnd() {
        if (write_)
            CloseHandle(write_);
        write_ = nullptr;
    }

    HANDLE read_ = nullptr;
    HANDLE write_ = nullptr;
    HANDLE thread_ = nullptr;
    std::string text_;
};

// A program started as a shell starts it, with pipes for its output, from `folder`.
class PipedProgram {
public:
    PipedProgram(const std::wstring& commandLine, const std::wstring& folder) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = nullptr;
        startup.hStdOutput = out_.WriteEnd();
        startup.hStdError = errors_.WriteEnd();
        std::wstring line = commandLine;
        started_ = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                  nullptr, folder.c_str(), &startup, &process_);
        out_.Start();
        errors_.Start();
    }
    ~PipedProgram() {
        if (!started_)
            return;
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(process_.hProcess, 255);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    PipedProgram(const PipedProgram&) = delete;
    PipedProgram& operator=(const PipedProgram&) = delete;

    bool Started() const { return started_; }
    HANDLE Process() const { return process_.hProcess; }
    // Waits up to 60 s for the end.
    Finished Finish() {
        Finished finished;
        if (!started_ || WaitForSingleObject(process_.hProcess, 60000) != WAIT_OBJECT_0)
            return finished;
        GetExitCodeProcess(process_.hProcess, &finished.exitCode);
        finished.out = out_.Text();
        finished.errors = errors_.Text();
        return finished;
    }

private:
    PipeReader out_;
    PipeReader errors_;
    bool started_ = false;
    PROCESS_INFORMATION process_{};
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::optional<DWORD> ReadFlag(const wchar_t* name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, PoliciesExplorer, name, RRF_RT_REG_DWORD, nullptr, &value,
                     &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

void SetFlag(const wchar_t* name, std::optional<DWORD> value) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, PoliciesExplorer, 0, nullptr, 0, KEY_WRITE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    if (value)
        RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&*value),
                       sizeof *value);
    else
        RegDeleteValueW(key, name);
    RegCloseKey(key);
}

// The journals of the undo folder.
int JournalCount() {
    wchar_t local[MAX_PATH];
    GetEnvironmentVariableW(L"LOCALAPPDATA", local, MAX_PATH);
    std::wstring pattern = std::wstring(local) + L"\\Sorvanto\\Undo\\*.reg";
    int count = 0;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    do
        ++count;
    while (FindNextFileW(search, &found));
    FindClose(search);
    return count;
}

void WriteFile(const std::wstring& name, const std::string& bytes) {
    HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// Starts a thread at an address no code lives at in the process: it faults there, outside
// anything the program could catch.
bool CrashIn(HANDLE process) {
    auto nowhere = reinterpret_cast<LPTHREAD_START_ROUTINE>(static_cast<std::uintptr_t>(0x10));
    HANDLE thread = CreateRemoteThread(process, nullptr, 0, nowhere, nullptr, 0, nullptr);
    if (!thread)
        return false;
    CloseHandle(thread);
    return true;
}

// The program as a user unpacks it, in English, with a profile beside it that turns the Run
// flag on and the Find flag off; both flags start as the profile wants them not.
class Verbs : public testing::Test {
protected:
    void SetUp() override {
        savedRun_ = ReadFlag(RunFlag);
        savedFind_ = ReadFlag(FindFlag);
        SetFlag(RunFlag, std::nullopt);
        SetFlag(FindFlag, 1);
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"Software\\SRVT");
        WriteFile(Profile(), "BoxNoRun=1\r\nBoxNoFind=0\r\n");
    }
    void TearDown() override {
        SetFlag(RunFlag, savedRun_);
        SetFlag(FindFlag, savedFind_);
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"Software\\SRVT");
    }

    std::wstring Profile() const { return work.Path() + L"\\fleet.svp"; }
    std::wstring Com() const { return folder.Path() + L"sorvanto.com"; }
    // Runs the console program with the arguments, from the work folder.
    Finished Run(const std::wstring& arguments) {
        return PipedProgram(L"\"" + Com() + L"\" " + arguments, work.Path()).Finish();
    }
    std::wstring Quoted(const std::wstring& name) const { return L"\"" + name + L"\""; }

    ProgramFolder folder{{L"sorvanto.com", L"English.svl", L"Polski.svl"}};
    ScratchFolder work;

private:
    std::optional<DWORD> savedRun_;
    std::optional<DWORD> savedFind_;
};

TEST_F(Verbs, ApplyChangesWhatDiffersUnderAJournalAndCheckFollowsTheRegistry) {
    int journals = JournalCount();
    Finished applied = Run(L"/apply fleet.svp /log apply.log");
    EXPECT_EQ(applied.exitCode, 0u) << applied.errors;
    std::vector<std::string> lines = Lines(applied.out);
    // One line per changed setting and the summary.
    ASSERT_EQ(lines.size(), 3u) << applied.out;
    EXPECT_TRUE(lines[0].ends_with(": 0 -> 1") || lines[1].ends_with(": 0 -> 1")) << applied.out;
    EXPECT_TRUE(lines[0].ends_with(": 1 -> 0") || lines[1].ends_with(": 1 -> 0")) << applied.out;
    EXPECT_EQ(applied.errors, "");
    EXPECT_EQ(ReadFlag(RunFlag), 1u);
    EXPECT_EQ(ReadFlag(FindFlag), std::nullopt);
    EXPECT_EQ(JournalCount(), journals + 1);
    std::optional<std::string> log = FileBytes(work.Path() + L"\\apply.log");
    ASSERT_TRUE(log);
    for (const std::string& line : lines)
        EXPECT_NE(log->find(line), std::string::npos) << line;

    Finished checked = Run(L"/CHECK fleet.svp");
    EXPECT_EQ(checked.exitCode, 0u) << checked.out << checked.errors;
    EXPECT_EQ(checked.out, "The machine matches the profile.\r\n");

    SetFlag(RunFlag, 0);
    Finished drifted = Run(L"/check " + Quoted(Profile()));
    EXPECT_EQ(drifted.exitCode, 3u) << drifted.out << drifted.errors;
    EXPECT_NE(drifted.out.find(": 0 -> 1"), std::string::npos) << drifted.out;
    EXPECT_EQ(ReadFlag(RunFlag), 0u);

    SetFlag(RunFlag, 1);
    Finished again = Run(L"/Apply fleet.svp");
    EXPECT_EQ(again.exitCode, 0u) << again.errors;
    EXPECT_EQ(again.out, "Nothing to change.\r\n");
    EXPECT_EQ(JournalCount(), journals + 1);
}

TEST_F(Verbs, AnExportedRegFileImportedOverTheOppositeStateMatchesTheProfile) {
    Finished exported = Run(L"/export-reg fleet.svp fleet.reg");
    ASSERT_EQ(exported.exitCode, 0u) << exported.out << exported.errors;
    std::optional<std::string> reg = FileBytes(work.Path() + L"\\fleet.reg");
    ASSERT_TRUE(reg);
    EXPECT_TRUE(reg->starts_with("\xFF\xFE")) << "UTF-16LE with its byte-order mark";
    EXPECT_EQ(Run(L"/check fleet.svp").exitCode, 3u);

    // Here the fixture's flags are the opposite of the profile's.
    EXPECT_EQ(RunReg(L"import \"" + work.Path() + L"\\fleet.reg\""), 0u);
    EXPECT_EQ(ReadFlag(RunFlag), 1u);
    EXPECT_EQ(ReadFlag(FindFlag), std::nullopt);
    Finished checked = Run(L"/check fleet.svp");
    EXPECT_EQ(checked.exitCode, 0u) << checked.out;
}

TEST_F(Verbs, ExportForGroupPolicyWritesTheUserOrTheMachineFile) {
    for (const wchar_t* machine : {L"", L" /Machine"}) {
        Finished exported = Run(L"/export-pol fleet.svp gpo" + std::wstring(machine));
        EXPECT_EQ(exported.exitCode, 0u) << exported.out << exported.errors;
        std::wstring file = work.Path() + (*machine ? L"\\gpo\\Machine\\Registry.pol"
                                                    : L"\\gpo\\User\\Registry.pol");
        std::optional<std::string> pol = FileBytes(file);
        ASSERT_TRUE(pol) << Narrow(file);
        EXPECT_TRUE(pol->starts_with(std::string("PReg\x01\0\0\0", 8)));
        // The Run flag's record: its value name in UTF-16LE.
        EXPECT_NE(pol->find(std::string("N\0o\0R\0u\0n\0\0\0", 12)), std::string::npos);
    }
}

TEST_F(Verbs, AStoredPasswordLocksApplyAndCheckUntilItIsGiven) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\SRVT\\SRVT", 0, nullptr, 0, KEY_WRITE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const wchar_t password[] = L"Tajne";
    RegSetValueExW(key, L"Password", 0, REG_SZ, reinterpret_cast<const BYTE*>(password),
                   sizeof password);
    RegCloseKey(key);

    EXPECT_EQ(Run(L"/apply fleet.svp").exitCode, 4u);
    EXPECT_EQ(Run(L"/apply fleet.svp /password wrong").exitCode, 4u);
    EXPECT_EQ(ReadFlag(RunFlag), std::nullopt);
    EXPECT_EQ(Run(L"/apply fleet.svp /password Tajne").exitCode, 0u);
    EXPECT_EQ(ReadFlag(RunFlag), 1u);
}

TEST_F(Verbs, ErrorsAndUsageHaveTheirExitCodes) {
    struct Case {
        const wchar_t* arguments;
        DWORD exitCode;
    };
    const Case cases[] = {
        {L"/bogus fleet.svp", 2},   {L"-x", 2}, {L"/check", 2}, {L"/check missing.svp", 1},
        {L"/apply missing.svp", 1},
    };
    for (const Case& c : cases) {
        Finished finished = Run(c.arguments);
        EXPECT_EQ(finished.exitCode, c.exitCode) << Narrow(c.arguments);
        EXPECT_NE(finished.errors, "") << Narrow(c.arguments);
    }
    Finished usage = Run(L"/?");
    EXPECT_EQ(usage.exitCode, 0u);
    EXPECT_NE(usage.out.find("/export-pol"), std::string::npos) << usage.out;
}

TEST_F(Verbs, CmdRunsTheConsoleProgramForTheBareName) {
    // cmd tries .com before .exe, so "sorvanto" names the console program, whose exit code
    // cmd keeps; the window program would have started its window instead.
    std::wstring cmd = L"cmd.exe /c sorvanto /bogus";
    EXPECT_EQ(PipedProgram(cmd, folder.Path()).Finish().exitCode, 2u);
}

TEST_F(Verbs, TheWindowProgramRunsAVerbPrintingToItsStandardHandles) {
    Finished checked =
        PipedProgram(L"\"" + folder.Exe() + L"\" /check fleet.svp", work.Path()).Finish();
    EXPECT_EQ(checked.exitCode, 3u) << checked.errors;
    EXPECT_NE(checked.out.find(": 0 -> 1"), std::string::npos) << checked.out;
}

TEST_F(Verbs, ACrashInsideAVerbExitsOne) {
    // The profile is a pipe that never gives its lines, so the verb waits inside its read
    // until the crash comes.
    std::wstring pipeName = L"\\\\.\\pipe\\sorvanto-verb-" + std::to_wstring(GetCurrentProcessId());
    HANDLE pipe = CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND,
                                   PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 4096, 4096, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    PipedProgram program(L"\"" + Com() + L"\" /check " + pipeName, work.Path());
    ASSERT_TRUE(program.Started());
    bool connected = false;
    for (int i = 0; i < 200 && !connected; ++i) {
        connected = !ConnectNamedPipe(pipe, nullptr) && GetLastError() == ERROR_PIPE_CONNECTED;
        if (!connected)
            Sleep(50);
    }
    ASSERT_TRUE(connected) << "the verb never opened its profile";
    ASSERT_EQ(WaitForSingleObject(program.Process(), 200), static_cast<DWORD>(WAIT_TIMEOUT));
    ASSERT_TRUE(CrashIn(program.Process()));
    EXPECT_EQ(program.Finish().exitCode, 1u);
    CloseHandle(pipe);
}

TEST(ProgramsWithoutAVerb, TheConsoleProgramStartsTheWindowProgramAndEnds) {
    ProgramFolder folder({L"sorvanto.com"});
    Finished finished =
        PipedProgram(L"\"" + folder.Path() + L"sorvanto.com\"", folder.Path()).Finish();
    EXPECT_EQ(finished.exitCode, 0u) << finished.errors;
    HWND window = nullptr;
    for (int i = 0; i < 200 && !window; ++i, Sleep(100))
        if (HWND found = FindWindowW(nullptr, L"Sorvanto"); found && IsWindowVisible(found))
            window = found;
    ASSERT_NE(window, nullptr);
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, id);
    ASSERT_NE(process, nullptr);
    wchar_t image[MAX_PATH];
    DWORD size = MAX_PATH;
    QueryFullProcessImageNameW(process, 0, image, &size);
    EXPECT_EQ(_wcsicmp(image, folder.Exe().c_str()), 0) << Narrow(image);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(process, 10000), WAIT_OBJECT_0);
    CloseHandle(process);
}

TEST(ProgramsWithoutAVerb, ACrashOfTheWindowProgramExitsOne) {
    ProgramFolder folder;
    StartedProgram program(folder.Exe());
    ASSERT_TRUE(program.Started());
    ASSERT_NE(WaitForWindow(program.Id(), L"Sorvanto"), nullptr);
    HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, program.Id());
    ASSERT_NE(process, nullptr);
    EXPECT_TRUE(CrashIn(process));
    CloseHandle(process);
    EXPECT_EQ(program.ExitCode(), 1u);
}

} // namespace
