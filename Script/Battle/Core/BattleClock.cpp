/*
 * Keeps delayed callbacks and tweens in two lists and moves them on once per Advance call.
 * Callbacks may schedule or kill entries while a list is being worked through, so due timers are
 * moved out first and tweens are only marked dead, then erased at the end of the pass.
 */
#include "Battle/Core/BattleClock.h"
#include <algorithm>
#include "Engine/Core/Log.h"

namespace Battle {

void BattleClock::After(float seconds, Callback callback, ObjectRef owner, bool realTime, std::string origin) {
    // Remembered separately because an empty owner reference alone cannot tell a timer that never
    // had an owner, which must run, from one whose owner was destroyed, which must not.
    const bool owned = static_cast<bool>(owner);
    _timers.push_back(Timer{seconds, realTime, false, std::move(owner), owned, std::move(callback), std::move(origin)});
}

void BattleClock::NextFrame(Callback callback, ObjectRef owner, std::string origin) {
    const bool owned = static_cast<bool>(owner);
    _timers.push_back(Timer{0.0f, false, true, std::move(owner), owned, std::move(callback), std::move(origin)});
}

std::uint64_t BattleClock::Tween(ObjectRef target, float duration, Ease ease, std::function<void(float)> apply,
                                 Callback onComplete, std::string id) {
    TweenRun run{++_nextHandle, target, target.Get(), duration, 0.0f, ease, std::move(apply), std::move(onComplete),
                 std::move(id), false};
    // Completes inside this call, before the caller has the handle, and never enters the list.
    // This also keeps a zero duration out of the division in AdvanceTweens.
    if (duration <= 0.0f) {
        Finish(run);
        return run.handle;
    }
    _tweens.push_back(std::move(run));
    return _tweens.back().handle;
}

void BattleClock::KillTweens(const SceneObject* target, bool complete, const std::string& id) {
    // Completion callbacks may start new tweens, so collect first.
    std::vector<TweenRun> finished;
    for (auto& run : _tweens) {
        if (run.dead || run.targetKey != target || (!id.empty() && run.id != id)) continue;
        run.dead = true;
        if (complete) finished.push_back(run);
    }
    for (auto& run : finished) Finish(run);
}

bool BattleClock::HasTween(const SceneObject* target, const std::string& id) const {
    return std::any_of(_tweens.begin(), _tweens.end(), [&](const TweenRun& run) {
        return !run.dead && run.targetKey == target && (id.empty() || run.id == id);
    });
}

void BattleClock::Advance(float scaledDelta, float realDelta) {
    _lastScaledDelta = scaledDelta;
    // Timers go first, so a tween started by a timer callback already moves by this frame's delta.
    AdvanceTimers(scaledDelta, realDelta);
    AdvanceTweens(scaledDelta);
}

void BattleClock::AdvanceTimers(float scaledDelta, float realDelta) {
    // Callbacks may schedule more: those wait for the next frame.
    std::vector<Timer> due;
    std::vector<Timer> waiting;
    for (auto& timer : _timers) {
        if (timer.owned && !timer.owner) continue;
        // After 0.05 with steps of 0.02 leaves 0.03, 0.01, then -0.01, so it fires on the third
        // step.
        if (!timer.nextFrame) timer.remaining -= timer.realTime ? realDelta : scaledDelta;
        if (timer.nextFrame || timer.remaining <= 0.0f)
            due.push_back(std::move(timer));
        else
            waiting.push_back(std::move(timer));
    }
    // Must come before the callbacks run; assigned afterwards, it would wipe out the timers they
    // add.
    _timers = std::move(waiting);
    for (auto& timer : due) {
        // Tested again because an earlier callback in this batch may have destroyed the owner.
        if (timer.owned && !timer.owner) continue;
        Engine::Guarded(timer.origin, timer.callback);
    }
}

void BattleClock::AdvanceTweens(float scaledDelta) {
    // The count is fixed up front, so tweens started by callbacks wait for the next pass. Indexing
    // is used because their insertion may reallocate the list.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count && i < _tweens.size(); ++i) {
        if (_tweens[i].dead) continue;
        if (!_tweens[i].target) {
            _tweens[i].dead = true;
            continue;
        }
        _tweens[i].elapsed += scaledDelta;
        if (_tweens[i].elapsed >= _tweens[i].duration) {
            // Marked dead before finishing, so a KillTweens call from its own callback cannot
            // complete it a second time; the copy survives a reallocation.
            _tweens[i].dead = true;
            TweenRun run = _tweens[i];
            Finish(run);
        } else {
            const float t = Evaluate(_tweens[i].ease, _tweens[i].elapsed / _tweens[i].duration);
            auto apply = _tweens[i].apply;  // the callback may start tweens and move this list
            Engine::Guarded("tween", [&] { apply(t); });
        }
    }
    std::erase_if(_tweens, [](const TweenRun& run) { return run.dead; });
}

void BattleClock::Finish(TweenRun& run) {
    // The end value is applied before completion is reported, and each has its own guard, so a
    // fault in the first does not suppress the second.
    if (run.apply) Engine::Guarded("tween", [&] { run.apply(1.0f); });
    if (run.onComplete) Engine::Guarded("tween completion", run.onComplete);
}

} // namespace Battle
