/*
 * Builds the Win32 services, three of them from the module instance, and gathers them with the
 * exe's path into the Platform value that the portable program takes.
 */
#include "platform/win32/win32_platform.h"

#include "platform/win32/wide_text.h"

Win32Platform::Win32Platform(HINSTANCE instance)
    : icons_(instance), windows_(instance), fileDialogs_(instance),
      exeName_(ModuleFileName(instance)) {}

Platform Win32Platform::Services() {
    return Platform{registry_,       messageBoxes_, files_,       shell_,   icons_,
                    windows_,        processes_,    fileDialogs_, folders_, clock_,
                    windowsVersion_, console_,      exeName_};
}

std::string ModuleFileName(HINSTANCE instance) {
    std::wstring name(MAX_PATH, L'\0');
    // The buffer starts at MAX_PATH and doubles. A result as long as the buffer means the path was
    // cut, so only a shorter length is taken as whole: a 300-unit path fills 260 and is read again
    // into 520.
    for (;;) {
        DWORD length = GetModuleFileNameW(instance, name.data(), static_cast<DWORD>(name.size()));
        if (length < name.size()) {
            name.resize(length);
            return Narrow(name);
        }
        name.resize(name.size() * 2);
    }
}
