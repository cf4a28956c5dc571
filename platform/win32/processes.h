/*
 * Start returns the system's error text on failure, and nothing on success.
 */
#pragma once
// Starting other programs (CreateProcessW).
#include "platform/services.h"

class Win32Processes final : public Processes {
public:
    std::optional<std::string> Start(const std::string& commandLine) override;
};
