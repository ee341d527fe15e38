/*
 * Forwards handle calls to the shared core, so copies of a handle steer the same tween, and a
 * handle without a core ignores them.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Core/Log.h"
#include "Engine/Tween/SequenceTween.h"
#include "Engine/Tween/TweenManager.h"

namespace Engine {

Tween& Tween::SetEase(Ease ease) {
    if (_core) _core->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // The comparison also turns NaN into 0.
    if (_core) _core->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (_core) _core->id = std::move(id);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (_core) _core->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!_core) return;
    if (complete) _core->CompleteNow(true);
    else if (_core->state == TweenState::Active) _core->state = TweenState::Killed;
}

void Tween::Complete(bool withCallbacks) {
    if (_core) _core->CompleteNow(withCallbacks);
}

Sequence& Sequence::Append(const Tween& tween) {
    // Null both for an empty handle and for a core that is no sequence; either way nothing is
    // appended.
    auto* sequence = dynamic_cast<SequenceTween*>(_core.get());
    const auto& child = tween.Core();
    if (!sequence || !child) return *this;
    if (child->inSequence || child->state != TweenState::Active) {
        Log::Warning("Sequence::Append: the tween is finished or already in a sequence; not appended");
        return *this;
    }
    // The child may stay in the manager's list for now, but its inSequence flag stops the manager
    // from stepping it as well.
    sequence->Append(child);
    return *this;
}

} // namespace Engine
