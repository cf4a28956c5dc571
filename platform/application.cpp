/*
 * Owns the program's forms and runs the message loop through the platform it was given. The first
 * form adopted becomes the main form; Run shows it if asked and enters the loop only if Terminate
 * has not come first. Forms are destroyed newest first, and a failing destroy is shown in an error
 * box rather than stopping the rest.
 */
#include "platform/application.h"

#include "platform/control.h"
#include "platform/exceptions.h"
#include "platform/form.h"

TApplication::TApplication(const Platform& platform) : platform_(platform) {}

TApplication::~TApplication() {
    DestroyForms();
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
    if (!mainForm_)
        mainForm_ = form.get();
    forms_.push_back(std::move(form));
}

void TApplication::Run() {
    if (showMainForm_ && mainForm_)
        mainForm_->Show();
    if (!terminated_)
        platform_.windows.Run(*this);
}

void TApplication::Terminate() {
    terminated_ = true;
    platform_.windows.Quit();
}

void TApplication::DestroyForms() {
    while (!forms_.empty()) {
        std::unique_ptr<TForm> form = std::move(forms_.back());
        forms_.pop_back();
        try {
            form->DoDestroy();
        } catch (const std::exception& e) {
            ShowException(e);
        }
        if (form.get() == mainForm_)
            mainForm_ = nullptr;
    }
}

std::string ErrorBoxText(const std::string& message) {
    // A full stop is added unless the last byte is '.' or below it: "Disk full" becomes "Disk
    // full.", while "Done." and "(x)" stay as they are, and a trailing non-ASCII byte counts as
    // above it.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

std::string GetLongHint(const std::string& hint) {
    // Only the part after the first bar is the long hint: "Open|Opens a file" gives "Opens a
    // file", and a hint with no bar is returned whole.
    std::size_t bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

void TApplication::ShowException(const std::exception& error) {
    platform_.messageBoxes.Show(nullptr, ErrorBoxText(error.what()), title_,
                                mb::Ok | mb::IconError);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    return platform_.messageBoxes.Show(nullptr, text, caption, flags);
}

void TApplication::SetHint(const std::string& hint) {
    if (hint_ == hint)
        return;
    hint_ = hint;
    if (OnHint)
        OnHint(nullptr);
}

void TApplication::HintFromControl(TControl* underPointer) {
    std::string hint;
    for (TControl* c = underPointer; c && hint.empty(); c = c->Parent())
        hint = c->Hint();
    if (underPointer == hintControl_) {
        SetHint(hint);
        return;
    }
    // Two controls may share a hint and still differ in what the panel says of them.
    hintControl_ = underPointer;
    hint_ = hint;
    if (OnHint)
        OnHint(nullptr);
}
