#pragma once
// The portable order of sorted lists: texts compared without regard to letter case in every
// script, then exactly, so that only equal texts compare equal.
#include <string>

// Negative, zero or positive, as the system's collation answers.
int CompareTextIgnoringCase(const std::string& a, const std::string& b);
