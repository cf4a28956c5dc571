#pragma once
// The texts that tell what a setting does on the running Windows travel with the window's
// language: the fixed texts as named message texts, each control's note as its note.
class MessageTexts;
struct SupportTexts;

// Gives the message texts the built-in fixed texts and every control's built-in note.
void AddBuiltInSupportTexts(MessageTexts& texts);

// The fixed texts in the language applied now.
SupportTexts LanguageSupportTexts(const MessageTexts& texts);
