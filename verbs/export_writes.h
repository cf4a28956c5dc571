#pragma once
// What Apply writes for a profile on no machine in particular. Once a main window made over an
// empty registry has loaded the profile as "Open profile" does, every setting and icon slot
// the profile names counts as changed, whether or not it differs from the empty registry, and
// Apply's writes run on an ExportStore. A setting whose write depends on what the machine
// holds is not written but named, with why.
#include "verbs/export_store.h"

#include <string>
#include <vector>

class TStringList;
class TForm1;

struct ExportedSetting {
    // "<tab caption> / <control caption>" in the window's language.
    std::string place;
    // Why the .reg file leaves it out; "" when its values are written.
    std::string leftOutOfReg;
    // Why a Registry.pol leaves it out; "" when it holds its values.
    std::string leftOutOfPol;
};

struct ProfileWrites {
    std::vector<RegistryWrite> writes;
    // Every setting and icon slot the profile names, in Apply's order.
    std::vector<ExportedSetting> settings;
};

// `form`: a main window made over an empty registry with `profile` loaded into it, as a
// verb's session loads it.
ProfileWrites WritesOfProfile(TForm1& form, const TStringList& profile);
