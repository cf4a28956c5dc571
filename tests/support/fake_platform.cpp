/*
 * Implements the platform doubles. Message boxes answer from a queue, the shell and the console
 * record what they are asked, icon files kept by name give pictures labelled with their source,
 * and the window system's run loop is just a callback. FakePlatform keeps one pointer per service,
 * each starting at its own double. Replace repoints one pointer and returns the platform so calls
 * chain, and Services hands out references to whatever is in place at that moment.
 */
#include "tests/support/fake_platform.h"

#include "platform/application.h"
#include "platform/text_case.h"

int ScriptedMessageBoxes::Show(TForm* /*owner*/, const std::string& text,
                               const std::string& caption, unsigned flags) {
    shown.push_back({text, caption, flags});
    // The callback runs after the box is recorded, so it can inspect shown while the box counts as
    // open.
    if (whileShown)
        whileShown(shown.back());
    // An empty queue answers OK, so a test need only script the answers that matter.
    if (answers.empty())
        return mb::IdOk;
    int answer = answers.front();
    answers.pop_front();
    return answer;
}

void RecordingShell::Open(TForm* /*owner*/, const std::string& file) {
    opened.push_back(file);
}

int FakeIcons::Count(const std::string& file) {
    reads.push_back("count " + file);
    const IconFile* found = Find(file);
    return found ? found->count : 0;
}

TIcon FakeIcons::Extract(const std::string& file, int index) {
    reads.push_back("extract " + file + "," + std::to_string(index));
    return Picture(Find(file), index);
}

std::vector<TIcon> FakeIcons::ExtractRun(const std::string& file, int first, int count) {
    reads.push_back("run " + file + "," + std::to_string(first) + "+" + std::to_string(count));
    const IconFile* found = Find(file);
    std::vector<TIcon> icons;
    // Stops at the first index the file does not have. For example, a file of 3 icons asked for
    // first 2 and count 5 gives only icon 2, and an unknown file gives an empty vector.
    for (int i = first; i < first + count; ++i) {
        TIcon icon = Picture(found, i);
        if (icon.Empty())
            break;
        icons.push_back(icon);
    }
    return icons;
}

void FakeIcons::AddIconFile(const std::string& name, int count) {
    files_.push_back({name, count});
}

std::string FakeIcons::SourceOf(const TIcon& icon) {
    // Only pictures made by these doubles carry a source; any other image, or no image, gives the
    // empty string.
    auto* image = dynamic_cast<const FakeIconImage*>(icon.Image());
    return image ? image->source : "";
}

const FakeIcons::IconFile* FakeIcons::Find(const std::string& name) const {
    // The first file added under a name is the one found when two names differ only in case.
    for (const IconFile& file : files_)
        if (SameTextIgnoringCase(file.name, name))
            return &file;
    return nullptr;
}

TIcon FakeIcons::Picture(const IconFile* file, int index) const {
    // An unknown file, or an index outside 0 to count-1, gives an empty TIcon, which ExtractRun
    // takes as its signal to stop.
    if (!file || index < 0 || index >= file->count)
        return TIcon();
    return TIcon(std::make_shared<FakeIconImage>(file->name + "," + std::to_string(index)));
}

void HeadlessWindows::CreateViews(TForm& /*form*/) {
    viewsCreated++;
}

void HeadlessWindows::Run(TApplication& application) {
    // Run returns when the callback does, so the callback is the whole event loop; without one Run
    // returns at once.
    if (whileRunning)
        whileRunning(application);
}

Platform FakePlatform::Services() {
    // Every pointer is dereferenced, so each must point at a live service, and a replacement must
    // outlive the Platform built here.
    return Platform{*registryInUse_, *messageBoxesInUse_, *filesInUse_,          *shellInUse_,
                    *iconsInUse_,    *windowsInUse_,      *processesInUse_,      *fileDialogsInUse_,
                    *foldersInUse_,  *clockInUse_,        *windowsVersionInUse_, *consoleInUse_,
                    exeName};
}

FakePlatform& FakePlatform::Replace(RegistryStore& store) {
    // Only the pointer changes; the built-in double stays a member and keeps whatever it has
    // recorded.
    registryInUse_ = &store;
    return *this;
}

FakePlatform& FakePlatform::Replace(MessageBoxes& boxes) {
    messageBoxesInUse_ = &boxes;
    return *this;
}

FakePlatform& FakePlatform::Replace(FileSystem& fileSystem) {
    filesInUse_ = &fileSystem;
    return *this;
}

FakePlatform& FakePlatform::Replace(Shell& replacement) {
    shellInUse_ = &replacement;
    return *this;
}

FakePlatform& FakePlatform::Replace(Icons& replacement) {
    iconsInUse_ = &replacement;
    return *this;
}

FakePlatform& FakePlatform::Replace(WindowSystem& replacement) {
    windowsInUse_ = &replacement;
    return *this;
}

FakePlatform& FakePlatform::Replace(Processes& replacement) {
    processesInUse_ = &replacement;
    return *this;
}

FakePlatform& FakePlatform::Replace(Folders& replacement) {
    foldersInUse_ = &replacement;
    return *this;
}

FakePlatform& FakePlatform::Replace(Clock& replacement) {
    clockInUse_ = &replacement;
    return *this;
}

FakePlatform& FakePlatform::Replace(FileDialogs& replacement) {
    fileDialogsInUse_ = &replacement;
    return *this;
}

FakePlatform& FakePlatform::Replace(WindowsVersion& replacement) {
    windowsVersionInUse_ = &replacement;
    return *this;
}

FakePlatform& FakePlatform::Replace(Console& replacement) {
    consoleInUse_ = &replacement;
    return *this;
}
