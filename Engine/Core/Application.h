#pragma once
#include <cstdint>
#include <functional>

namespace Engine {

// The frame loop: input, starts, fixed steps, update, scheduler, tweens, late update, render,
// end-of-frame waits, deferred destruction. Headless runs use a virtual clock.
class Application {
public:
    // Virtual clock: each frame advances real time by frameSeconds. Off: the real clock.
    static void SetHeadless(bool headless, float frameSeconds = 1.0f / 60.0f);
    static bool IsHeadless();
    static float VirtualFrameSeconds();

    // Filled by the presentation layer: pointer events first, drawing after LateUpdate.
    static void SetInputHook(std::function<void()> hook);
    static void SetRenderHook(std::function<void()> hook);
    // Runs after the scheduler with the frame's scaled delta (the tween manager).
    static void SetTweenHook(std::function<void(float scaledDelta)> hook);

    static void RunFrame();
    // Runs frames until Quit or until maxFrames (0: no limit) have run; returns frames run.
    static std::int64_t Run(std::int64_t maxFrames = 0);
    static void Quit();
    static bool IsQuitting();

    static std::int64_t FramesRun();
    static std::int64_t FixedStepsRun();
    // Counters, hooks and the quit flag back to their start values (tests).
    static void Reset();
};

} // namespace Engine
