#pragma once
// The program's UTF-8 text as the UTF-16 of the W functions, and back, without loss: a lone
// surrogate from the system survives the trip.
#include <string>
#include <string_view>

std::wstring Wide(std::string_view text);
std::string Narrow(std::wstring_view text);
