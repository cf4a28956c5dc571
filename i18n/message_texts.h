#pragma once
// The texts of the program's message boxes and file dialogs, and the other texts a language
// file can replace. They hold the built-in Polish texts until a language file replaces them;
// every box reads its text when shown.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Numbered as they stand in the Strings section of a language file.
enum MessageText : int {
    MsgWarning = 1,
    MsgSaveBeforeClose,
    MsgKeyDeleteFailed,
    MsgKeyDeleted,
    MsgConfirmRemove,
    MsgNoUninstallPath,
    MsgKeyNotFound,
    MsgProgramError,
    MsgChangesNotSaved,
    MsgChangeIconTitle,
    MsgIconFilter,
    MsgOpenProfileTitle,
    MsgSaveProfileTitle,
    MsgProfileFilter,
};

class MessageTexts {
public:
    static constexpr int Count = 14;

    MessageTexts();
    // The current text of a message (1 to 14).
    const std::string& operator[](MessageText which) const { return texts_.at(which - 1); }
    void Set(MessageText which, const std::string& text) { texts_.at(which - 1) = text; }

    // Texts named by a key, as the Texts section of a language file holds them
    // ("Key=text"). The part that shows one gives its built-in text once, before any
    // language is applied; a language file's line replaces it.
    void AddBuiltIn(std::string_view key, std::string_view text);
    // The current text of a key; "" for a key no part has given.
    const std::string& Named(std::string_view key) const;
    void SetNamed(std::string_view key, std::string_view text);
    // The keys the parts have given, in the order they were given, with their texts.
    std::vector<std::pair<std::string, std::string>> NamedInOrder() const;

    // A control's note (the Note line of its section of a language file); "" for none. The
    // window gives each control's built-in note once, before any language is applied; a
    // language file's line replaces it, and a note is never added to a control without one.
    void AddBuiltInNote(std::string_view control, std::string_view text);
    const std::string& Note(std::string_view control) const;
    bool HasNote(std::string_view control) const { return notes_.contains(control); }
    void SetNote(std::string_view control, std::string_view text);
    // The controls that have a note.
    std::vector<std::string> ControlsWithNotes() const;

private:
    std::array<std::string, Count> texts_;
    std::vector<std::string> namedOrder_;
    std::map<std::string, std::string, std::less<>> named_;
    std::map<std::string, std::string, std::less<>> notes_;
};
