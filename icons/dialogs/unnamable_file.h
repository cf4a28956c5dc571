#pragma once
// The error of a file name that the program's Windows-1250 text cannot hold: a location or
// profile by the name it would get would name another file, or none.
#include <string>

std::string UnnamableFileMessage();
