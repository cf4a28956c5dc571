/*
 * Plays a file dialog for tests. Run records each request and opens a session seeded with the
 * request's initial file. It tells the strip's event sink that the dialog opened, lets the
 * scripted user act on the session, and returns whatever result OK left there, so a session that
 * OK never closed yields nothing. Once a session is closed it ignores every user action.
 */
#include "tests/support/fake_file_dialogs.h"

void FileDialogSession::Select(const std::string& path) {
    if (closed)
        return;
    nameBox = path;
    if (events_)
        events_->SelectionChanged(*this, path);
}

void FileDialogSession::TypeName(const std::string& path) {
    if (!closed)
        nameBox = path;
}

void FileDialogSession::ClickCell(int cell) {
    if (!closed && events_)
        events_->CellSelected(cell);
}

void FileDialogSession::DoubleClickCell(int cell) {
    if (closed || !events_)
        return;
    events_->CellSelected(cell);
    events_->CellDoubleClicked(*this);
}

void FileDialogSession::PressOk() {
    if (closed || nameBox.empty())
        return;
    // The program's FileConfirmed can veto the name, which leaves the dialog open for another try.
    if (events_ && !events_->FileConfirmed(*this, nameBox))
        return;
    closed = true;
    result = FileChoice{nameBox};
}

void FileDialogSession::Show(const std::vector<TIcon>& pictures) {
    cells = pictures;
    ++refills;
}

std::optional<FileChoice> ScriptedFileDialogs::Run(const FileDialogRequest& request,
                                                   IconStripEvents* strip) {
    requests.push_back(request);
    FileDialogSession session(request, strip);
    if (strip)
        strip->Opened(session);
    if (user)
        user(session);
    return session.result;
}
