#pragma once
// Standard output and error: WriteConsoleW where the handle is a console, else UTF-8 bytes
// (a pipe or a file).
#include "platform/services.h"

class Win32Console final : public Console {
public:
    void Out(const std::string& line) override;
    void Error(const std::string& line) override;
};
