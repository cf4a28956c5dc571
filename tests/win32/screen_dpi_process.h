#pragma once
// A test that must see the screen at a given DPI. Wine gives a process the DPI of the user's
// LogPixels as it starts, so a test at another DPI than the session's runs again in a process
// of this test exe started with LogPixels set for it.
#include <optional>

// The DPI of the screen as this process sees it.
int ScreenDpi();
// Whether this process is such a second run (it must not start another).
bool StartedForScreenDpi();
// Runs the current test alone in a new process that sees the screen at `dpi`, its output
// going where this one's goes, and puts LogPixels back; the exit code, nothing when the
// process could not be started or ran for more than five minutes.
std::optional<unsigned long> RunCurrentTestAtScreenDpi(int dpi);
