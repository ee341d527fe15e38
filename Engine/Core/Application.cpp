/*
 * Keeps the loop's settings, hooks and counters in one state object that the static methods share.
 * Each RunFrame gives Time a frame length, virtual or measured, and gets back how many fixed steps
 * to run before the single update pass. Run repeats RunFrame and checks the quit flag and the
 * limit only between frames, so a frame under way finishes.
 */
#include "Engine/Core/Application.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

#include <chrono>
#include <thread>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

struct AppState {
    bool headless = true;
    float frameSeconds = 1.0f / 60.0f;
    std::function<void()> input;
    std::function<void()> render;
    std::function<void(float)> tweens;
    bool quitting = false;
    std::int64_t frames = 0;
    std::int64_t fixedSteps = 0;
    Clock::time_point lastFrame{};
};

AppState& State() {
    static AppState state;
    return state;
}

// Real seconds since the previous frame, paced to the 60 frames per second target.
float RealDelta() {
    AppState& state = State();
    constexpr auto target = std::chrono::microseconds(16667);
    Clock::time_point now = Clock::now();
    // A zero time point means no frame has been timed yet, so the nominal length is returned
    // instead of the time since the clock's epoch.
    if (state.lastFrame == Clock::time_point{}) {
        state.lastFrame = now;
        return 1.0f / 60.0f;
    }
    // A frame 10 ms after the last one sleeps until the 16.667 ms mark, then reads the clock again
    // because the sleep may overrun. A 40 ms frame skips the sleep and returns 0.04.
    if (now - state.lastFrame < target) {
        std::this_thread::sleep_until(state.lastFrame + target);
        now = Clock::now();
    }
    float delta = std::chrono::duration<float>(now - state.lastFrame).count();
    state.lastFrame = now;
    return delta;
}

void RunHook(const char* origin, const std::function<void()>& hook) {
    if (hook) Guarded(origin, hook);
}

} // namespace

void Application::SetHeadless(bool headless, float frameSeconds) {
    State().headless = headless;
    // Zero, negative and NaN lengths fail this test; the headless flag has changed by then all the
    // same.
    if (frameSeconds > 0) State().frameSeconds = frameSeconds;
    else Log::Warning("Application: the virtual frame length must be positive; kept " +
                      std::to_string(State().frameSeconds));
}

bool Application::IsHeadless() { return State().headless; }
float Application::VirtualFrameSeconds() { return State().frameSeconds; }
void Application::SetInputHook(std::function<void()> hook) { State().input = std::move(hook); }
void Application::SetRenderHook(std::function<void()> hook) { State().render = std::move(hook); }
void Application::SetTweenHook(std::function<void(float)> hook) { State().tweens = std::move(hook); }

void Application::RunFrame() {
    AppState& state = State();
    RunHook("input", state.input);
    int steps = Time::BeginFrame(state.headless ? state.frameSeconds : RealDelta());
    World::RunPendingStarts();
    for (int i = 0; i < steps; ++i) {
        // Repeated before each step, so that components created by an earlier step are started
        // before their own first FixedUpdate.
        World::RunPendingStarts();
        Time::BeginFixedStep();
        World::RunFixedUpdate();
        Time::EndFixedStep();
        ++state.fixedSteps;
    }
    World::RunPendingStarts();
    World::RunUpdate();
    Scheduler::TickFrame();
    if (state.tweens) Guarded("tweens", [&] { state.tweens(Time::deltaTime()); });
    World::RunLateUpdate();
    RunHook("render", state.render);
    Scheduler::TickEndOfFrame();
    World::FlushDestroyed();
    ++state.frames;
}

// The limit counts from this call: with 100 frames already run and maxFrames 5, it stops at 105
// and returns 5. Once Quit was called it returns 0 until Reset.
std::int64_t Application::Run(std::int64_t maxFrames) {
    std::int64_t start = State().frames;
    while (!State().quitting && (maxFrames <= 0 || State().frames - start < maxFrames)) RunFrame();
    return State().frames - start;
}

void Application::Quit() { State().quitting = true; }
bool Application::IsQuitting() { return State().quitting; }
std::int64_t Application::FramesRun() { return State().frames; }
std::int64_t Application::FixedStepsRun() { return State().fixedSteps; }

void Application::Reset() {
    AppState& state = State();
    state = AppState{};
}

} // namespace Engine
