#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Tween/Ease.h"

namespace Engine {

enum class TweenState { Active, Completed, Killed };

// State shared by every kind of tween: target, id, timing, ease and completion callback.
// Step advances it; the manager or an owning sequence drives it.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    void BindTarget(const Object* target);
    const Object* Target() const { return _target; }
    // True when the tween was bound to a target that is gone.
    virtual bool TargetGone() const;

    // Advances by dt seconds. Returns the time left over once the tween has reached its end
    // (0 or more), or a negative value while it is still running.
    virtual float Step(float dt);
    // Jumps to the end value; fires the completion callback when asked. False when not active.
    virtual bool CompleteNow(bool withCallbacks);
    // Applies the end value at once (zero-duration tweens at creation).
    void ApplyEndNow();

    void FireComplete();

    std::string id;
    float delay = 0.0f;
    float duration = 0.0f;
    Ease ease = Ease::OutQuad;
    std::function<void()> onComplete;
    TweenState state = TweenState::Active;
    bool inSequence = false;
    // Held where it is: not advanced, but still completed or killed when asked.
    bool paused = false;

protected:
    // Called once when the delay has passed, to capture start values.
    virtual void OnStart() {}
    // Writes the value for raw progress t in [0, 1].
    virtual void Apply(float t) = 0;

    float _elapsed = 0.0f;
    bool _started = false;
    bool _reachedEnd = false;

private:
    const Object* _target = nullptr;
    std::shared_ptr<ObjectLife> _targetLife;
};

} // namespace Engine
