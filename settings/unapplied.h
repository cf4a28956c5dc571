#pragma once
// A marked setting or icon slot that Apply could not write, and why; Apply names them once
// it is done.
#include <optional>
#include <string>
#include <vector>

class MessageTexts;
class TControl;

enum class Unapplied {
    // The key could be neither opened nor created.
    KeyUnavailable,
    // The value the setting changes is one Windows creates, and it is not there yet.
    ValueNotCreatedYet,
    // The same for the value Windows creates with the user's first shortcut.
    ShortcutValueNotCreatedYet,
    // The value is there, but not in the form the setting writes.
    ValueOfOtherForm,
    // The file class whose icon the setting changes is not named.
    NoFileClass,
};

struct UnappliedSetting {
    // The setting's control; none for an item of a list, such as an icon slot, which is
    // named by its text.
    const TControl* control = nullptr;
    Unapplied why = Unapplied::KeyUnavailable;
    std::string item;
};

// Gives the built-in texts of the message.
void AddUnappliedTexts(MessageTexts& texts);
// "Not applied: A (why); B (why)." in the current language.
std::string UnappliedMessage(const MessageTexts& texts,
                             const std::vector<UnappliedSetting>& unapplied);
