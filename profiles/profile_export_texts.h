#pragma once
// Why a setting is left out of a profile's export as a .reg file or a Registry.pol. The
// profiles part gives the texts with the window's, so that its language files carry them.
#include <string_view>

class MessageTexts;

// The setting changes one byte of a value the machine holds.
inline constexpr std::string_view ExportLeftOutOneByte = "ExportLeftOutOneByte";
// The setting's key is found through the machine's file class.
inline constexpr std::string_view ExportLeftOutFileClass = "ExportLeftOutFileClass";
// A Registry.pol holds only values kept under a Policies key.
inline constexpr std::string_view ExportLeftOutNoPolicy = "ExportLeftOutNoPolicy";

void AddProfileExportTexts(MessageTexts& texts);
