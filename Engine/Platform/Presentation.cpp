#include "Engine/Platform/Presentation.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Display.h"
#include "Engine/Platform/Input.h"
#include "Engine/Render/SceneRenderer.h"
#include "Engine/UI/EventSystem.h"

#include <SDL.h>

#include <memory>

namespace Engine {

namespace {
struct PresentationState {
    PresentationSettings settings;
    std::unique_ptr<Window> window;
    bool screenshotWritten = false;
    Uint64 lastFrameCounter = 0;
};

PresentationState& State() {
    static PresentationState state;
    return state;
}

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
    Uint64 budget = frequency / Uint64(std::max(1, Screen::TargetFrameRate()));
    Uint64 now = SDL_GetPerformanceCounter();
    if (state.lastFrameCounter != 0 && now - state.lastFrameCounter < budget)
        SDL_Delay(Uint32((budget - (now - state.lastFrameCounter)) * 1000 / frequency));
    state.lastFrameCounter = SDL_GetPerformanceCounter();
}

void DrawFrame() {
    PresentationState& state = State();
    SceneRenderer::PrepareFrame();
    if (state.window) {
        SceneRenderer::Render(state.window->Backend());
        Pace();
    }
    bool due = !state.settings.screenshotPath.empty() && !state.screenshotWritten &&
               Application::FramesRun() + 1 >= state.settings.screenshotFrame;
    if (due && Presentation::SaveScreenshot(state.settings.screenshotPath)) {
        state.screenshotWritten = true;
        Log::Info("screenshot of frame " + std::to_string(Application::FramesRun() + 1) + " written to " +
                  state.settings.screenshotPath);
    }
}
} // namespace

bool Presentation::Start(const PresentationSettings& settings, std::string& error) {
    PresentationState& state = State();
    state.settings = settings;
    state.screenshotWritten = false;
    if (!settings.headless) {
        state.window = Window::Open(settings.window, error);
        if (!state.window) return false;
        Audio::OpenDevice();
    } else {
        Screen::SetSize(settings.window.width, settings.window.height);
        Audio::SetBackend(std::make_unique<NullAudioBackend>());
    }
    Application::SetInputHook(PumpInput);
    Application::SetRenderHook(DrawFrame);
    return true;
}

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
Window* Presentation::GetWindow() { return State().window.get(); }

} // namespace Engine
