#pragma once
// What Apply would change, setting by setting: a setting differs where the profile changed
// its value in the window and its own write, rehearsed alone against the registry, would
// change a value there or remove a key. A setting set and set back, or one whose write finds
// the registry already so, differs in nothing.
#include "settings/unapplied.h"

#include <string>
#include <vector>

class RegistryStore;
class TControl;
class TForm1;

// The window's settings as a profile holds them: "1" / "0" for a box, an edit's text, an
// icon slot's location.
struct ProfileValues {
    struct Entry {
        std::string name;
        std::string value;
    };
    std::vector<Entry> controls;
    std::vector<std::string> iconLocations;
};

ProfileValues TakeProfileValues(const TForm1& form);

struct SettingDifference {
    // "<tab caption> / <setting caption>: <old> -> <new>", captions as the window shows them.
    std::string line;
    // The setting control, or null for an icon slot.
    const TControl* control = nullptr;
    int slot = -1;
};

struct Differences {
    std::vector<SettingDifference> settings;
    // Settings the profile changed that Apply would pass over, and why.
    std::vector<UnappliedSetting> unapplied;
};

// The differences between the window now and the registry, in the tabs' order; `before` is
// what the window held before the profile was loaded.
Differences FindDifferences(const TForm1& form, const ProfileValues& before,
                            RegistryStore& registry);
// Whether Apply would still change the setting of a difference, the window as it is now.
bool StillDiffers(const TForm1& form, const SettingDifference& difference, RegistryStore& registry);
