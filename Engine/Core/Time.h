#pragma once
#include <cstdint>

namespace Engine {

// The game's clocks: scaled game time, unscaled real time, the fixed step and the frame counter.
// Public values are single precision, accumulated frame by frame the way game code would.
// Read through static functions (Time::DeltaTime()); the frame loop drives BeginFrame and the
// fixed-step brackets.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr int kMaxFixedStepsPerFrame = 8;
    // A frame's scaled delta is capped here (a stall, a debugger stop), so game time never runs
    // ahead of the fixed steps that one frame may run.
    static constexpr float kMaximumDeltaTime = kFixedDeltaTime * kMaxFixedStepsPerFrame;

    // Scaled time; inside a fixed step these read the fixed clock and fixed step length.
    static float time();
    static float deltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);

    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();

    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float fixedTime();
    static std::int64_t frameCount();
    static bool InFixedStep();

    // Advances the clocks by one frame of realDelta seconds and returns how many fixed steps
    // the scaled accumulator allows this frame (none while the time scale is 0).
    static int BeginFrame(float realDelta);
    static void BeginFixedStep();
    static void EndFixedStep();

    // Double-precision clocks for the scheduler's deadlines, so long waits do not drift.
    static double ScaledClock();
    static double RealClock();

    static void Reset();
};

} // namespace Engine
