#pragma once
// A marked setting that Apply could not write, and why; Apply names them once it is done.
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
    // The value is there, but not in the form the setting writes.
    ValueOfOtherForm,
    // The file class whose icon the setting changes is not named.
    NoFileClass,
};

struct UnappliedSetting {
    const TControl* control = nullptr;
    Unapplied why = Unapplied::KeyUnavailable;
};

// Gives the built-in texts of the message.
void AddUnappliedTexts(MessageTexts& texts);
// "Not applied: A (why); B (why)." in the current language.
std::string UnappliedMessage(const MessageTexts& texts,
                             const std::vector<UnappliedSetting>& unapplied);
