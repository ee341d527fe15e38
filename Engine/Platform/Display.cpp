/*
 * Holds the process-wide screen size, safe area and target frame rate behind static accessors. The
 * safe area follows the current size until SetSafeArea fixes one.
 */
#include "Engine/Platform/Display.h"

#include <algorithm>
#include <optional>

namespace Engine {

namespace {
struct ScreenState {
    int width = 540;
    int height = 960;
    std::optional<Rect> safeArea;
    int targetFrameRate = 60;
};
ScreenState& State() {
    static ScreenState state;
    return state;
}
} // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }

Rect Screen::SafeArea() {
    if (State().safeArea) return *State().safeArea;
    return {0.0f, 0.0f, float(State().width), float(State().height)};
}

void Screen::SetSize(int width, int height) {
    // Sizes are raised to at least 1, so code dividing by width or height never meets a zero.
    State().width = std::max(1, width);
    State().height = std::max(1, height);
}

void Screen::SetSafeArea(const Rect& area) { State().safeArea = area; }
void Screen::ClearSafeArea() { State().safeArea.reset(); }
int Screen::TargetFrameRate() { return State().targetFrameRate; }
void Screen::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

} // namespace Engine
