#pragma once
// File names that the program's Windows-1250 text cannot hold. The file dialogs return such
// a name with "?" in place of the letters it lacks; "?" is never part of a real file name,
// so the name would name another file, or none.
#include <string>

bool IsUnnamableFileName(const std::string& name);
// The error such a name gets.
std::string UnnamableFileMessage();
