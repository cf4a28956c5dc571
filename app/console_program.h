#pragma once
// The console program (sorvanto.com) that cmd and PowerShell wait for, whose output they show
// and whose exit code they keep: it runs the verb its arguments name; without arguments it
// starts the window program beside it.
#include <string>
#include <vector>

struct Platform;

// The verb's exit code; 0 once the window program is started, 1 when it cannot be.
int RunConsoleProgram(const Platform& platform, const std::vector<std::string>& arguments);
