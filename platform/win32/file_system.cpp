/*
 * Implements the file system service with wide Win32 calls, converting names with Wide and found
 * names back with Narrow. ReplaceContent writes a temporary file in the target's folder and
 * renames it over the target, so a failed write leaves the old file. FullFolder supplies that
 * folder and also the absolute path that CreateFolder hands the shell. CreateNewFile and
 * FolderIsWritable open with CREATE_NEW, so they never open an existing file.
 */
#include "platform/win32/file_system.h"

#include "platform/win32/system_functions.h"
#include "platform/win32/whole_file.h"
#include "platform/win32/wide_text.h"

#include "platform/win32/windows_api.h"

namespace {

// The folder of the absolute form of `name`, with its final backslash.
std::wstring FullFolder(const std::wstring& name) {
    // With no buffer, the call returns the length needed, including the terminating null.
    DWORD size = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return {};
    std::wstring full(size, L'\0');
    DWORD length = GetFullPathNameW(name.c_str(), size, full.data(), nullptr);
    // On success the second call returns the length without the null; a length not below the
    // buffer size means the buffer was too small, and counts as failure.
    if (length == 0 || length >= size)
        return {};
    full.resize(length);
    std::size_t slash = full.rfind(L'\\');
    // For example, C:\work\a.txt gives C:\work\; a result with no backslash gives an empty string.
    return slash == std::wstring::npos ? std::wstring() : full.substr(0, slash + 1);
}

} // namespace

bool Win32FileSystem::FileExists(const std::string& name) {
    DWORD attributes = GetFileAttributesW(Wide(name).c_str());
    // A missing path and a folder both count as no file.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::string> Win32FileSystem::ReadFile(const std::string& name) {
    FileHandle file(CreateFileW(Wide(name).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen())
        return std::nullopt;
    std::string content;
    char buffer[64 * 1024];
    // Reads 64 KiB pieces until ReadFile reports zero bytes, the end of the file; any read error
    // discards what was read.
    for (;;) {
        DWORD read = 0;
        if (!::ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr))
            return std::nullopt;
        if (read == 0)
            return content;
        content.append(buffer, read);
    }
}

bool Win32FileSystem::ReplaceContent(const std::string& name, const std::string& content) {
    std::wstring target = Wide(name);
    // Windows will not rename over a read-only file, but Wine does: refuse it here so the
    // program behaves the same on both.
    DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return false;
    std::wstring folder = FullFolder(target);
    wchar_t temporary[MAX_PATH];
    // The temporary file lies in the target's own folder, so MoveFileExW, given no copy flag,
    // renames it on one volume. GetTempFileNameW with 0 creates the file under a unique name.
    if (folder.empty() || !GetTempFileNameW(folder.c_str(), L"svt", 0, temporary))
        return false;
    // MOVEFILE_WRITE_THROUGH returns only once the move is on disk. On any failure the temporary
    // file is deleted.
    if (WriteWholeFile(temporary, content) &&
        MoveFileExW(temporary, target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(temporary);
    return false;
}

bool Win32FileSystem::CreateNewFile(const std::string& name, const std::string& content) {
    std::wstring target = Wide(name);
    FileHandle file(CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen())
        return false;
    // Close's result counts too. On any failure, the file this call created is closed and removed.
    if (WriteAndFlush(file, content) && file.Close())
        return true;
    file.Close();
    DeleteFileW(target.c_str());
    return false;
}

bool Win32FileSystem::RemoveFile(const std::string& name) {
    return DeleteFileW(Wide(name).c_str()) != 0;
}

std::vector<std::string> Win32FileSystem::FindFiles(const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(Wide(pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    // Read-only, hidden and archived files count; folders and system files do not.
    do {
        if (!(found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_SYSTEM)))
            names.push_back(Narrow(found.cFileName));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

bool Win32FileSystem::FolderIsWritable(const std::string& folder) {
    // Not GetTempFileNameW: Wine's gives a name even where it could not create the file.
    std::wstring base = Wide(folder) + L"svt" + std::to_wstring(GetCurrentProcessId()) + L"-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::wstring probe = base + std::to_wstring(attempt) + L".tmp";
        // FILE_FLAG_DELETE_ON_CLOSE removes the probe as soon as its handle closes.
        HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            CloseHandle(file);
            return true;
        }
        // Only a name clash moves on to the next number; any other error means not writable, and
        // so do 100 clashes.
        if (GetLastError() != ERROR_FILE_EXISTS)
            return false;
    }
    return false;
}

bool Win32FileSystem::CreateFolder(const std::string& folder) {
    // The folder's own name is kept whether or not it is written with a final backslash.
    bool named = folder.ends_with('\\') || folder.ends_with('/');
    // A separator is added when missing, so FullFolder, which cuts after the last backslash, keeps
    // the folder itself: C:\a\b becomes C:\a\b\.
    std::wstring full = FullFolder(Wide(named ? folder : folder + "\\"));
    if (full.empty())
        return false;
    // Drops the final backslash before the name goes to SHCreateDirectoryExW.
    full.pop_back();
    static auto* createFolders =
        SystemFunction<decltype(SHCreateDirectoryExW)>(L"shell32.dll", "SHCreateDirectoryExW");
    // The result is ignored; the attribute check decides, so a folder that already existed also
    // counts as success.
    createFolders(nullptr, full.c_str(), nullptr);
    DWORD attributes = GetFileAttributesW(full.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string Win32FileSystem::WindowsDirectory() {
    wchar_t folder[MAX_PATH] = {};
    UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
    // A return of MAX_PATH or more is the size the call needs, not a copied name, and gives an
    // empty string; a failure's zero also gives an empty string.
    return length < MAX_PATH ? Narrow({folder, length}) : std::string();
}
