/*
 * Models a single-line edit. Both code assignment and simulated typing end in ChangeText, which
 * keeps the text, the Modified flag, the view notice and OnChange in step. UserType first passes
 * each typed character through KeyPress, then through the read-only state, the control-character
 * rule and the length limit.
 */
#include "platform/edit.h"

#include "platform/code_points.h"
#include "platform/exceptions.h"
#include "platform/utf.h"

namespace {

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace

void TEdit::SetText(const std::string& text) {
    ChangeText(text, false);
}

void TEdit::SetReadOnly(bool readOnly) {
    if (readOnly_ != readOnly) {
        readOnly_ = readOnly;
        Changed(ViewChange::ReadOnly);
    }
}

char16_t TEdit::KeyPress(char16_t key) {
    if (OnKeyPress)
        OnKeyPress(this, key);
    return key;
}

void TEdit::TextEditedByUser(const std::string& text) {
    ChangeText(text, true);
}

void TEdit::ChangeText(const std::string& text, bool byUser) {
    // As the edit window does, a change flags the text as modified by the user or clears
    // the flag for code; an assignment of the same text raises nothing but still clears it.
    if (text_ == text) {
        if (!byUser)
            modified_ = false;
        return;
    }
    text_ = text;
    modified_ = byUser;
    Changed(ViewChange::Text);
    if (OnChange)
        OnChange(this);
}

void TEdit::UserType(const std::string& keys) {
    if (!Reachable())
        return;
    std::u16string units = Utf8ToUtf16(keys);
    std::size_t i = 0;
    while (i < units.size()) {
        // A character beyond the Basic Multilingual Plane arrives as two keys, a pair.
        std::size_t length = IsHighSurrogate(units[i]) && i + 1 < units.size() ? 2 : 1;
        std::u16string typed;
        for (std::size_t k = i; k < i + length; ++k)
            if (char16_t key = KeyPress(units[k]))
                typed.push_back(key);
        i += length;
        // The keys still pass through KeyPress in a read-only edit, so OnKeyPress sees them even
        // though the text does not change.
        if (typed.empty() || readOnly_)
            continue;
        // Only a lone Backspace left by OnKeyPress deletes, and it removes one code point, so the
        // "é" of "aé" goes in one step.
        if (typed == u"\b") {
            if (!text_.empty())
                TextEditedByUser(WithoutLastCodePoints(text_, 1));
            continue;
        }
        if (typed.size() == 1 && typed[0] < 32)
            continue;
        // The limit counts UTF-16 units: with MaxLength 3 and text "ab", one more BMP character
        // fits but a surrogate pair (2 units) is refused.
        if (maxLength_ > 0 &&
            Utf16Length(text_) + typed.size() > static_cast<std::size_t>(maxLength_))
            continue;
        TextEditedByUser(text_ + Utf16ToUtf8(typed));
    }
}

bool TEdit::SetProperty(const std::string& name, const LayoutValue& v) {
    // Layout properties set the fields directly, so loading a Text raises neither Changed nor
    // OnChange and leaves Modified as it is.
    if (name == "Text")
        text_ = v.AsString();
    else if (name == "ReadOnly")
        readOnly_ = v.AsBool();
    else if (name == "MaxLength")
        maxLength_ = v.AsInt();
    else if (name == "PasswordChar") {
        std::u16string shown = Utf8ToUtf16(v.AsString());
        // The character must be a single UTF-16 unit, so an empty string or a character beyond the
        // BMP is refused.
        if (shown.size() != 1)
            throw EInvalidOperation("PasswordChar needs one character");
        passwordChar_ = shown[0];
    } else
        return TWinControl::SetProperty(name, v);
    return true;
}

bool TEdit::BindEvent(const std::string& event, const std::string& handler,
                      const EventHandlers& handlers) {
    if (event == "OnChange")
        OnChange = handlers.Notify(handler);
    else if (event == "OnKeyPress")
        OnKeyPress = handlers.KeyPress(handler);
    else
        return TWinControl::BindEvent(event, handler, handlers);
    return true;
}
