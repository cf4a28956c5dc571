#pragma once
// Key and value names ignore letter case as the registry compares them: each character
// upper-cased on its own as for file names (text_case.h), except the micro sign and the
// final sigma, which the registry keeps apart from capital Mu and Sigma.
#include <string>
#include <string_view>

char32_t RegistryUpperCaseOf(char32_t code);
// The same name whatever its letter case; bytes that are not valid UTF-8 stay as they are.
std::string RegistryUpperCase(std::string_view name);
bool SameRegistryName(std::string_view a, std::string_view b);
