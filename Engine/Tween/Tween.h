#pragma once
#include <functional>
#include <memory>
#include <string>

#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TweenCore.h"

namespace Engine {

// Handle to a running tween, for setting it up fluently and for killing or completing it.
// Every call on a finished tween is harmless.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : _core(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetId(std::string id);
    // Replaces the completion callback.
    Tween& OnComplete(std::function<void()> callback);

    // Stops where it is; with complete = true it first jumps to the end and fires its callback.
    void Kill(bool complete = false);
    // Jumps to the end value, firing the completion callback when asked.
    void Complete(bool withCallbacks = true);

    bool IsActive() const { return _core && _core->state == TweenState::Active; }
    bool IsCompleted() const { return _core && _core->state == TweenState::Completed; }
    const std::shared_ptr<TweenCore>& Core() const { return _core; }

protected:
    std::shared_ptr<TweenCore> _core;
};

// Tweens played one after another, as one tween.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}

    // Moves a tween that has not run yet into the sequence; it then plays only as part of it.
    Sequence& Append(const Tween& tween);
};

} // namespace Engine
