#pragma once
#include "Engine/Platform/Window.h"

#include <string>

namespace Engine {

// How a run shows itself: a window (or nothing when headless) and an optional screenshot.
struct PresentationSettings {
    bool headless = true;
    // PNG written from the software renderer at the given frame (1 is the first frame); with 0 it
    // is the last frame, written by FinishScreenshot when the run ends.
    std::string screenshotPath;
    int screenshotFrame = 0;
    Window::Settings window;
};

// Joins input, drawing, audio and the window to the frame loop: pointer events go to the event
// system at the start of each frame, and each frame is drawn after LateUpdate.
class Presentation {
public:
    // Opens the window and the sound device unless headless; false with a one-line reason when
    // there is no display, or when a run that draws (a window or a screenshot) finds no font.
    static bool Start(const PresentationSettings& settings, std::string& error);
    static void Stop();
    // Draws the current frame with the software renderer at the screen size and writes a PNG.
    static bool SaveScreenshot(const std::string& path);
    static bool ScreenshotWritten();
    // Writes the asked-for screenshot if no frame has written it yet (a last-frame shot, or a run
    // that ended before its frame). False when one was asked for and could not be written.
    static bool FinishScreenshot();
    static Window* GetWindow();
};

} // namespace Engine
