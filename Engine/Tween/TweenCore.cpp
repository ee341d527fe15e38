/*
 * Runs a tween through its delay, a single OnStart, repeated Apply calls and its end, whether by
 * Step or by a jump, while the caller of Step sets the final state and fires the callback.
 */
#include "Engine/Tween/TweenCore.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace Engine {
namespace {
// Frame deltas summed in single precision fall a few ulps short: 100 frames of 0.01 s must
// still finish a 1 s tween in the hundredth frame.
constexpr float kEndTolerance = 1e-5f;
} // namespace

void TweenCore::BindTarget(const Object* target) {
    _target = target;
    // The shared life record can be asked after the object is gone, without touching _target.
    _targetLife = target ? target->Life() : nullptr;
}

bool TweenCore::TargetGone() const { return _targetLife && !_targetLife->alive; }

float TweenCore::Step(float dt) {
    // A tween whose end was written at creation gives back the whole dt, so its first Step reports
    // it finished.
    if (_reachedEnd) return dt;
    _elapsed += dt;
    if (_elapsed < delay) return -1.0f;
    if (!_started) {
        _started = true;
        OnStart();
    }
    float running = _elapsed - delay;
    if (duration <= 0.0f || running + kEndTolerance >= duration) {
        Apply(1.0f);
        _reachedEnd = true;
        // Delay 0.2, duration 1 and _elapsed 1.25 leave 0.05. An end reached through the tolerance
        // would leave a tiny negative, which callers read as still running, so it is raised to 0.
        return duration <= 0.0f ? running : std::max(running - duration, 0.0f);
    }
    Apply(running / duration);
    return -1.0f;
}

void TweenCore::ApplyEndNow() {
    if (!_started) {
        _started = true;
        OnStart();
    }
    Apply(1.0f);
    _reachedEnd = true;
}

bool TweenCore::CompleteNow(bool withCallbacks) {
    if (state != TweenState::Active) return false;
    // Set before the end is applied, so a setter that calls back into CompleteNow gets false
    // instead of recursing.
    state = TweenState::Completed;
    bool applied = Guarded("tween", [&] {
        if (!_reachedEnd) ApplyEndNow();
    });
    if (applied && withCallbacks) FireComplete();
    return true;
}

void TweenCore::FireComplete() {
    if (!onComplete) return;
    // Moved out before the call, so it fires at most once and may set a new onComplete while it
    // runs.
    std::function<void()> callback = std::move(onComplete);
    onComplete = nullptr;
    Guarded("tween completion", callback);
}

} // namespace Engine
