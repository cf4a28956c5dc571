/*
 * Keeps files as an ordered list of name, content and unreadable flag, found by name with letter
 * case ignored. Alongside it are lists of names and folders where writes must fail. The FileSystem
 * calls read and change the list under those rules, while AddFile, Content and the other helpers
 * let a test set up and inspect it without them. Folders are not stored: a folder exists whenever
 * some file is named inside it.
 */
#include "tests/support/memory_file_system.h"

#include "platform/file_names.h"
#include "platform/text_case.h"
#include "platform/utf.h"

#include <algorithm>
#include <utility>

namespace {

// Matches recursively, one UTF-8 character at a time. A '*' first tries to match nothing, then
// consumes one character of the name and tries again. A '?' takes any single character. Any other
// character must equal the name's character once both are upper-cased. For example, with "a.txt"
// against "*.TXT", the star first matches nothing and fails on 'a' against '.', then consumes 'a',
// and ".txt" matches ".TXT".
bool MatchesMask(std::string_view name, std::string_view mask) {
    if (mask.empty())
        return name.empty();
    if (mask.front() == '*')
        return MatchesMask(name, mask.substr(1)) ||
               (!name.empty() && MatchesMask(name.substr(ReadUtf8Char(name, 0).length), mask));
    // A name that is used up while mask characters other than '*' remain cannot match.
    if (name.empty())
        return false;
    Utf8Char first = ReadUtf8Char(name, 0);
    Utf8Char wanted = ReadUtf8Char(mask, 0);
    if (wanted.code != '?' && UpperCaseOf(wanted.code) != UpperCaseOf(first.code))
        return false;
    return MatchesMask(name.substr(first.length), mask.substr(wanted.length));
}

// The path itself or anything below it.
bool IsAtOrBelow(const std::string& name, const std::string& path) {
    // Tries each prefix that ends just before a backslash, then the whole name. For example,
    // C:\a\b.txt against C:\a matches on the prefix C:\a, while C:\ab.txt does not, because
    // prefixes stop only at backslashes.
    for (std::size_t end = name.find('\\'); end != std::string::npos;
         end = name.find('\\', end + 1))
        if (SameTextIgnoringCase(std::string_view(name).substr(0, end), path))
            return true;
    return SameTextIgnoringCase(name, path);
}

} // namespace

bool MemoryFileSystem::FileExists(const std::string& name) {
    return Find(name) != nullptr;
}

std::optional<std::string> MemoryFileSystem::ReadFile(const std::string& name) {
    const File* file = Find(name);
    if (!file || file->unreadable)
        return std::nullopt;
    return file->content;
}

bool MemoryFileSystem::ReplaceContent(const std::string& name, const std::string& content) {
    // Replacing a missing file creates it through Store, so these refusals also guard creation by
    // this route.
    bool refused = std::any_of(unwritable_.begin(), unwritable_.end(),
                               [&](const std::string& n) { return SameTextIgnoringCase(n, name); });
    if (refused || InReadOnlyFolder(name) || IsRefused(name))
        return false;
    Store(name, content);
    return true;
}

bool MemoryFileSystem::CreateNewFile(const std::string& name, const std::string& content) {
    // Unlike ReplaceContent, this refuses a name that already exists and does not consult the
    // FailWritesTo list.
    if (Find(name) || InReadOnlyFolder(name) || IsRefused(name))
        return false;
    files_.push_back({name, content});
    return true;
}

bool MemoryFileSystem::RemoveFile(const std::string& name) {
    const File* file = Find(name);
    if (!file)
        return false;
    // Find returns a pointer into files_, so its distance from data() gives the index to erase.
    files_.erase(files_.begin() + (file - files_.data()));
    return true;
}

std::vector<std::string> MemoryFileSystem::FindFiles(const std::string& pattern) {
    // The folder part keeps its final backslash, matching each file's own folder part below. Only
    // files directly in that folder are compared, and the names returned are bare, without the
    // folder.
    std::string folder = ExtractFilePath(pattern);
    std::string mask = ExtractFileName(pattern);
    std::vector<std::string> names;
    for (const File& file : files_) {
        std::string name = ExtractFileName(file.name);
        if (SameTextIgnoringCase(ExtractFilePath(file.name), folder) && MatchesMask(name, mask))
            names.push_back(name);
    }
    return names;
}

bool MemoryFileSystem::FolderIsWritable(const std::string& folder) {
    return !InReadOnlyFolder(folder);
}

bool MemoryFileSystem::CreateFolder(const std::string& folder) {
    // Drops one trailing backslash so that a refusal registered without one still matches. Nothing
    // is stored, since folders are implied by file names.
    std::string path = folder.ends_with('\\') ? folder.substr(0, folder.size() - 1) : folder;
    return !IsRefused(path);
}

void MemoryFileSystem::AddFile(const std::string& name, const std::string& bytes) {
    Store(name, bytes);
}

std::optional<std::string> MemoryFileSystem::Content(const std::string& name) const {
    const File* file = Find(name);
    if (!file)
        return std::nullopt;
    return file->content;
}

std::vector<std::string> MemoryFileSystem::FilesIn(const std::string& folder) const {
    std::vector<std::string> names;
    for (const File& file : files_)
        if (SameTextIgnoringCase(ExtractFilePath(file.name), folder + '\\'))
            names.push_back(file.name);
    return names;
}

void MemoryFileSystem::FailWritesTo(const std::string& name) {
    unwritable_.push_back(name);
}

void MemoryFileSystem::MakeUnreadable(const std::string& name) {
    // A name with no file is ignored, so the file must be added before it can be made unreadable.
    if (File* file = Find(name))
        file->unreadable = true;
}

void MemoryFileSystem::MakeFolderReadOnly(const std::string& folder) {
    readOnlyFolders_.push_back(folder);
}

void MemoryFileSystem::RefuseCreatingUnder(const std::string& path) {
    refused_.push_back(path);
}

// A folder name ends in a backslash, so a folder lies in itself.
bool MemoryFileSystem::InReadOnlyFolder(const std::string& name) const {
    std::string folder = ExtractFilePath(name);
    return std::any_of(readOnlyFolders_.begin(), readOnlyFolders_.end(),
                       [&](const std::string& f) { return SameTextIgnoringCase(f, folder); });
}

bool MemoryFileSystem::IsRefused(const std::string& name) const {
    return std::any_of(refused_.begin(), refused_.end(),
                       [&](const std::string& path) { return IsAtOrBelow(name, path); });
}

// A replaced file keeps its place in the listing and the spelling it was created with, and is
// readable again, since it is a new file.
void MemoryFileSystem::Store(const std::string& name, const std::string& content) {
    if (File* file = Find(name))
        *file = {file->name, content};
    else
        files_.push_back({name, content});
}

MemoryFileSystem::File* MemoryFileSystem::Find(const std::string& name) {
    // Reuses the const lookup so the search lives in one place; the result may be changed because
    // this overload is called on a non-const object.
    return const_cast<File*>(std::as_const(*this).Find(name));
}

const MemoryFileSystem::File* MemoryFileSystem::Find(const std::string& name) const {
    // Returns a pointer into files_, which any later push_back or erase may invalidate.
    auto found = std::find_if(files_.begin(), files_.end(),
                              [&](const File& f) { return SameTextIgnoringCase(f.name, name); });
    return found == files_.end() ? nullptr : &*found;
}
