#pragma once
// /apply and /check: the window's Read, the profile loaded over it, and Apply or only the
// comparison. Both return the verb's exit code.
class VerbSession;
struct VerbCommand;

// Applies what differs under the undo journal as the window's Apply does, and prints one
// line per changed setting and a summary: 0. A refused write: what was applied before it and
// the error, 1.
int RunApply(VerbSession& session, const VerbCommand& command);
// Prints the settings that differ: 0 when none does, else 3. Writes nothing.
int RunCheck(VerbSession& session, const VerbCommand& command);
