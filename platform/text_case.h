#pragma once
// Letter case for every script, as Windows compares file names: each character upper-cased
// on its own by the simple Unicode mapping, with no locale. So Σ, σ and final ς are one
// letter, German ß has no capital, and dotless ı and long ſ stay apart from ASCII I and S.
// Characters beyond the Basic Multilingual Plane keep their case, as Windows upper-cases
// UTF-16 units one by one.
#include <string>
#include <string_view>

char32_t UpperCaseOf(char32_t code);
// Bytes that are not valid UTF-8 are kept as they are.
std::string UpperCase(std::string_view utf8);
// Invalid bytes equal only the same bytes.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

// The same two with another letter-case mapping, for comparers whose rules differ in a few
// characters (the registry's names).
using CaseMapping = char32_t (*)(char32_t);
std::string UpperCaseBy(std::string_view utf8, CaseMapping upper);
bool SameTextBy(std::string_view a, std::string_view b, CaseMapping upper);
