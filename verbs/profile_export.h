#pragma once
// A profile as files that bring a machine to its state without the program: a .reg file for
// `reg import` and a Registry.pol for Group Policy. Both hold the values Apply writes for every
// setting and icon slot the profile names, on or off, as Apply would write them on a machine
// that holds none of them.
#include <string>
#include <vector>

class TStringList;
class TForm1;

struct ProfileExport {
    // The file's bytes, ready to write.
    std::string content;
    // One line per setting left out, with why: "<tab caption> / <control caption>: why".
    std::vector<std::string> leftOut;
};

// `profile`: the profile's lines with PasswordBox/PasswordEdit lines and unknown names already
// taken out (the caller lists those), loaded into `form`, a main window made over an empty
// registry: the export reads no registry.
//
// The .reg file leaves out the settings whose write depends on what the machine holds.
ProfileExport ExportRegFile(TForm1& form, const TStringList& profile);
// The Registry.pol holds the values kept under a Policies key of HKEY_CURRENT_USER, keys
// without their root; it leaves out every other setting.
ProfileExport ExportPolFile(TForm1& form, const TStringList& profile);
