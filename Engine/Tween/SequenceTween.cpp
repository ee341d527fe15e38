/*
 * Plays child tweens in order, handing a step's time to the child at _current and passing what it
 * leaves over to the next, so several short children can finish in one step.
 */
#include "Engine/Tween/SequenceTween.h"

namespace Engine {

void SequenceTween::Append(std::shared_ptr<TweenCore> tween) {
    if (!tween || tween.get() == this) return;
    tween->inSequence = true;
    _children.push_back(std::move(tween));
}

bool SequenceTween::TargetGone() const {
    if (TweenCore::TargetGone()) return true;
    return _current < _children.size() && _children[_current]->TargetGone();
}

float SequenceTween::Step(float dt) {
    _elapsed += dt;
    if (_elapsed < delay) return -1.0f;
    // The step that crosses the delay spends just the part past it: delay 1 and _elapsed 1.1 after
    // dt 0.3 leave 0.1.
    float left = std::min(dt, _elapsed - delay);
    while (_current < _children.size()) {
        TweenCore& child = *_children[_current];
        // A child killed or completed through its own handle is passed over and uses up no time.
        if (child.state == TweenState::Active) {
            float leftover = child.Step(left);
            if (leftover < 0.0f) return -1.0f;
            child.state = TweenState::Completed;
            child.FireComplete();
            left = leftover;
        }
        ++_current;
    }
    return left;
}

bool SequenceTween::CompleteNow(bool withCallbacks) {
    if (state != TweenState::Active) return false;
    for (; _current < _children.size(); ++_current) _children[_current]->CompleteNow(withCallbacks);
    state = TweenState::Completed;
    if (withCallbacks) FireComplete();
    return true;
}

} // namespace Engine
