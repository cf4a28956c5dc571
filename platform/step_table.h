#pragma once
// The steps a part adds to a window's Read and Apply, by the place each runs at. A part
// declares them in a table of its own, next to its handlers; the window joins the tables
// in the one order the steps run in (settings/read_apply_steps.h).
#include <vector>

class RegistryStore;
class TObject;
class TRegistry;
// Declared by the settings part, which names them to the user after Apply.
struct UnappliedSetting;

template <class Part> struct StepTable {
    // Read, on the accessor that read the settings: root HKEY_LOCAL_MACHINE and no key open,
    // on entry and on exit, while the change handlers are quiet.
    void (Part::*readWithRegistry)(TRegistry&) = nullptr;
    // Read, once the accessor is released and changes count again.
    void (Part::*readAfterRegistry)(TObject* sender) = nullptr;
    // Apply, on the accessor that wrote the settings, as for readWithRegistry.
    void (Part::*applyWithRegistry)(TRegistry&) = nullptr;
    // Apply, once the accessor is released: writes to the store Apply writes to, and adds
    // each marked thing it could not write to the list.
    void (Part::*applyToStore)(RegistryStore&, std::vector<UnappliedSetting>&) = nullptr;
};
