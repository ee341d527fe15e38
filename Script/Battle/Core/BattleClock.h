#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "Battle/Core/Ease.h"
#include "Battle/Core/SceneObject.h"

namespace Battle {

// The battle's timers and tweens that run outside the fixed step, unheld by the pause flag.
// Every callback runs inside the error boundary, so a content fault ends only that callback.
class BattleClock {
public:
    using Callback = std::function<void()>;

    // Runs after the given seconds of scaled (or real) time; dropped when the owner is destroyed.
    void After(float seconds, Callback callback, ObjectRef owner = nullptr, bool realTime = false,
               std::string origin = "timer");
    // Runs at the next frame's continuation point.
    void NextFrame(Callback callback, ObjectRef owner = nullptr, std::string origin = "next frame");

    // Drives a value from 0 to 1 over scaled seconds; killed with its target. Duration 0 completes at once.
    std::uint64_t Tween(ObjectRef target, float duration, Ease ease, std::function<void(float)> apply,
                        Callback onComplete = nullptr, std::string id = {});
    // Stops the target's tweens where they are (or at their end when complete is set).
    void KillTweens(const SceneObject* target, bool complete = false, const std::string& id = {});
    bool HasTween(const SceneObject* target, const std::string& id = {}) const;

    void Advance(float scaledDelta, float realDelta);
    float LastScaledDelta() const { return _lastScaledDelta; }
    int PendingTimers() const { return static_cast<int>(_timers.size()); }

private:
    struct Timer {
        float remaining;
        bool realTime;
        bool nextFrame;
        ObjectRef owner;
        bool owned;
        Callback callback;
        std::string origin;
    };
    struct TweenRun {
        std::uint64_t handle;
        ObjectRef target;
        const SceneObject* targetKey;
        float duration;
        float elapsed;
        Ease ease;
        std::function<void(float)> apply;
        Callback onComplete;
        std::string id;
        bool dead;
    };

    void AdvanceTimers(float scaledDelta, float realDelta);
    void AdvanceTweens(float scaledDelta);
    static void Finish(TweenRun& run);

    std::vector<Timer> _timers;
    std::vector<TweenRun> _tweens;
    std::uint64_t _nextHandle = 0;
    float _lastScaledDelta = 0.0f;
};

} // namespace Battle
