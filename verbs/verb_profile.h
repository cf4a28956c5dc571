#pragma once
// A profile as the verbs take it: read and loaded as "Open profile" does, without the lines
// they pass over. Password lines are ignored (a profile never sets the password) and a line
// that names no setting control is skipped with a warning, each on standard error.
#include "platform/string_list.h"

#include <string>

class VerbSession;

// Loads the file into the session's window, marking what differs as the user's changes
// would, and returns the lines it loaded. Raises as the loader does, at the bad line.
TStringList LoadVerbProfile(VerbSession& session, const std::string& file);
