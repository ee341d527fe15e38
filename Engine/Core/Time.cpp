/*
 * Keeps one static set of clocks that BeginFrame advances once per frame. It adds the real delta
 * to the unscaled clocks and a scaled, capped delta to game time, then turns the accumulated game
 * time into a number of fixed steps. The caller runs each step between BeginFixedStep and
 * EndFixedStep, during which time() and deltaTime() report the fixed clock.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {
namespace {

struct Clocks {
    float time = 0.0f;
    float deltaTime = 0.0f;
    float timeScale = 1.0f;
    float unscaledTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float realtimeSinceStartup = 0.0f;
    float fixedTime = 0.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    double scaledClock = 0.0;
    double realClock = 0.0;
    double accumulator = 0.0;
};

Clocks& State() {
    static Clocks clocks;
    return clocks;
}

// Sums of frame deltas are off by a few ulps; without this, sixty frames of 1/60 s would
// sometimes yield 49 steps instead of 50.
constexpr double kStepTolerance = 1e-7;

} // namespace

float Time::time() { return State().inFixedStep ? State().fixedTime : State().time; }
float Time::deltaTime() { return State().inFixedStep ? kFixedDeltaTime : State().deltaTime; }
float Time::timeScale() { return State().timeScale; }
float Time::unscaledTime() { return State().unscaledTime; }
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::realtimeSinceStartup() { return State().realtimeSinceStartup; }
float Time::fixedTime() { return State().fixedTime; }
std::int64_t Time::frameCount() { return State().frameCount; }
bool Time::InFixedStep() { return State().inFixedStep; }
double Time::ScaledClock() { return State().scaledClock; }
double Time::RealClock() { return State().realClock; }

void Time::SetTimeScale(float scale) {
    // Zero is accepted and pauses scaled time, while the unscaled clocks go on.
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Warning("Time::SetTimeScale: ignored invalid time scale " + std::to_string(scale));
        return;
    }
    State().timeScale = scale;
}

int Time::BeginFrame(float realDelta) {
    Clocks& c = State();
    // An unusable delta counts as zero, but the frame counter still advances.
    if (!std::isfinite(realDelta) || realDelta < 0.0f) realDelta = 0.0f;
    c.unscaledDeltaTime = realDelta;
    c.unscaledTime += realDelta;
    c.realtimeSinceStartup += realDelta;
    c.realClock += realDelta;

    // The cap applies to scaled time alone: a 1 s stall at scale 1 adds 1 s to the real clocks and
    // 0.16 s here.
    c.deltaTime = std::min(realDelta * c.timeScale, kMaximumDeltaTime);
    c.time += c.deltaTime;
    c.scaledClock += c.deltaTime;
    ++c.frameCount;

    c.accumulator += c.deltaTime;
    int steps = 0;
    // From an empty accumulator, a 0.05 s frame gives two steps and leaves about 0.01 s for the
    // next frame.
    while (c.accumulator + kStepTolerance >= kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        c.accumulator -= kFixedDeltaTime;
        ++steps;
    }
    // Past the bound the backlog is dropped rather than carried into a spiral of catch-up frames.
    if (c.accumulator + kStepTolerance >= kFixedDeltaTime) c.accumulator = std::fmod(c.accumulator, double(kFixedDeltaTime));
    // The tolerance can let a step run slightly early, which leaves a tiny negative remainder.
    if (c.accumulator < 0.0) c.accumulator = 0.0;
    return steps;
}

void Time::BeginFixedStep() {
    Clocks& c = State();
    c.fixedTime += kFixedDeltaTime;
    c.inFixedStep = true;
}

void Time::EndFixedStep() { State().inFixedStep = false; }

void Time::Reset() { State() = Clocks{}; }

} // namespace Engine
