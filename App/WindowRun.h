#pragma once
#include "Engine/Platform/CommandLine.h"

// Opens the window (unless headless) and hooks input and drawing into the frame loop; prints a
// one-line reason and returns false when there is no display.
bool StartPresentation(const Engine::CommandLineOptions& options);
// Writes the --screenshot of the last frame; false (reported) when it cannot be written.
bool FinishScreenshot();
void StopPresentation();
