#pragma once
// The texts of the verbs from the command line (/apply, /check, /export-reg, /export-pol),
// which run on this window without showing it. They are the window's named texts, so that a
// language file carries them and a verb speaks the language the window would.
class MessageTexts;

namespace verb_text {
inline constexpr const char* Usage = "VerbUsage";
inline constexpr const char* UsageApply = "VerbUsageApply";
inline constexpr const char* UsageCheck = "VerbUsageCheck";
inline constexpr const char* UsageExportReg = "VerbUsageExportReg";
inline constexpr const char* UsageExportPol = "VerbUsageExportPol";
inline constexpr const char* UsageExitCodes = "VerbUsageExitCodes";
// {switch}
inline constexpr const char* UnknownSwitch = "VerbUnknownSwitch";
// {verb}
inline constexpr const char* WrongArguments = "VerbWrongArguments";
inline constexpr const char* NothingToChange = "VerbNothingToChange";
inline constexpr const char* Matches = "VerbMatches";
// {count}
inline constexpr const char* ChangedCount = "VerbChangedCount";
inline constexpr const char* DifferCount = "VerbDifferCount";
inline constexpr const char* AppliedBeforeError = "VerbAppliedBeforeError";
inline constexpr const char* PasswordMissing = "VerbPasswordMissing";
inline constexpr const char* PasswordWrong = "VerbPasswordWrong";
// {name}
inline constexpr const char* PasswordLineIgnored = "VerbPasswordLineIgnored";
inline constexpr const char* UnknownName = "VerbUnknownName";
// {file}
inline constexpr const char* FileWritten = "VerbFileWritten";
// {folder}
inline constexpr const char* CannotCreateFolder = "VerbCannotCreateFolder";
} // namespace verb_text

// Gives the message texts the verbs' built-in texts.
void AddVerbTexts(MessageTexts& texts);
