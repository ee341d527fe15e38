/*
 * Connects the window, input, audio and scene drawing to Application through two hooks. Start
 * stores the settings and installs the hooks; PumpInput then feeds events and audio, while
 * DrawFrame draws, paces and takes a due screenshot. They share the one PresentationState behind
 * State(). A run calls Start first, FinishScreenshot once its frames are done, and Stop to release
 * the window and clear the hooks.
 */
#include "Engine/Platform/Presentation.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Display.h"
#include "Engine/Platform/Input.h"
#include "Engine/Render/Font.h"
#include "Engine/Platform/SceneRenderer.h"
#include "Engine/UI/EventSystem.h"

#include <SDL.h>

#include <memory>

namespace Engine {

namespace {
struct PresentationState {
    PresentationSettings settings;
    std::unique_ptr<Window> window;
    bool screenshotWritten = false;
    bool screenshotFailed = false;
    Uint64 lastFrameCounter = 0;
};

PresentationState& State() {
    static PresentationState state;
    return state;
}

// PumpEvents pushes pointer events into Input before BeginFrame and FrameEvents are called. Once
// the window is asked to close it keeps returning false, so Quit is repeated on later calls, and
// the rest of the hook still runs.
void PumpInput() {
    PresentationState& state = State();
    if (state.window && !state.window->PumpEvents()) Application::Quit();
    Input::BeginFrame(int(Application::FramesRun() + 1));
    EventSystem::Process(Input::FrameEvents());
    Audio::Backend().Update(Time::unscaledDeltaTime());
}

// Holds the window build to its target frame rate when the display does not.
void Pace() {
    PresentationState& state = State();
    Uint64 frequency = SDL_GetPerformanceFrequency();
    // The lower bound of 1 keeps a zero or negative target from dividing by zero. With
    // 1,000,000,000 ticks a second and a target of 60, the budget is 16,666,666 ticks.
    Uint64 budget = frequency / Uint64(std::max(1, Screen::TargetFrameRate()));
    Uint64 now = SDL_GetPerformanceCounter();
    // Zero means no earlier frame to measure from. With 10,000,000 ticks of that budget used,
    // 6,666,666 * 1000 / 1,000,000,000 waits 6 ms; dividing first would give 0.
    if (state.lastFrameCounter != 0 && now - state.lastFrameCounter < budget)
        SDL_Delay(Uint32((budget - (now - state.lastFrameCounter)) * 1000 / frequency));
    // Read again after the wait, so the delay is not counted as part of the next frame.
    state.lastFrameCounter = SDL_GetPerformanceCounter();
}

// One attempt: a path that cannot be written is reported once, not at every later frame.
void WriteScreenshot(int frame) {
    PresentationState& state = State();
    const std::string& path = state.settings.screenshotPath;
    if (Presentation::SaveScreenshot(path)) {
        state.screenshotWritten = true;
        Log::Info("screenshot of frame " + std::to_string(frame) + " written to " + path);
    } else {
        state.screenshotFailed = true;
        Log::Error("the screenshot could not be written to " + path);
    }
}

void DrawFrame() {
    PresentationState& state = State();
    SceneRenderer::PrepareFrame();
    if (state.window) {
        SceneRenderer::Render(state.window->Backend());
        Pace();
    }
    // FramesRun leaves out the frame in progress, hence the + 1. A shot asked for at frame 3 is
    // tried there, and either flag then stops further tries.
    const int frame = int(Application::FramesRun() + 1);
    const bool due = state.settings.screenshotFrame > 0 && frame >= state.settings.screenshotFrame;
    if (due && !state.screenshotWritten && !state.screenshotFailed) WriteScreenshot(frame);
}
} // namespace

bool Presentation::Start(const PresentationSettings& settings, std::string& error) {
    PresentationState& state = State();
    state.settings = settings;
    state.screenshotWritten = false;
    state.screenshotFailed = false;
    // A run that draws needs a font: without one every label would be blank.
    if ((!settings.headless || !settings.screenshotPath.empty()) && !Font::Usable(error)) return false;
    if (!settings.headless) {
        state.window = Window::Open(settings.window, error);
        if (!state.window) return false;
        Audio::OpenDevice();
    } else {
        Screen::SetSize(settings.window.width, settings.window.height);
        Audio::SetBackend(std::make_unique<NullAudioBackend>());
    }
    // Installed last, so a Start that fails leaves the hooks as they were.
    Application::SetInputHook(PumpInput);
    Application::SetRenderHook(DrawFrame);
    return true;
}

// The settings and screenshot flags stay until the next Start, so ScreenshotWritten still answers
// after this.
void Presentation::Stop() {
    PresentationState& state = State();
    Audio::Shutdown();
    state.window.reset();
    Application::SetInputHook(nullptr);
    Application::SetRenderHook(nullptr);
}

bool Presentation::SaveScreenshot(const std::string& path) {
    auto software = SdlRenderBackend::Software(Screen::Width(), Screen::Height());
    if (!software) return false;
    SceneRenderer::Render(*software);
    return software->SavePng(path);
}

bool Presentation::ScreenshotWritten() { return State().screenshotWritten; }

bool Presentation::FinishScreenshot() {
    PresentationState& state = State();
    if (state.settings.screenshotPath.empty() || state.screenshotWritten) return true;
    // No + 1 here: the run is over, so after 10 frames FramesRun itself names the last one. A
    // failed attempt is not repeated.
    if (!state.screenshotFailed) WriteScreenshot(int(Application::FramesRun()));
    return state.screenshotWritten;
}
// Null when headless or after Stop; the state keeps ownership, so do not hold the pointer past
// Stop.
Window* Presentation::GetWindow() { return State().window.get(); }

} // namespace Engine
