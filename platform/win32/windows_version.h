#pragma once
// The running release from ntdll's RtlGetVersion, which, unlike GetVersionEx, reports the
// true version whatever the exe's manifest declares.
#include "platform/services.h"

class Win32WindowsVersion : public WindowsVersion {
public:
    WindowsRelease Release() override;
};
