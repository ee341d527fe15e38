/*
 * Keeps the running tweens in one process-wide list, steps them once per Update and serves the
 * kill, complete and pause requests. New tweens go to the end of the list. Finished, killed and
 * sequenced ones stay there, skipped by Listed, until Compact erases them. Callbacks and setters
 * run in the middle of a walk and may call back in here, so erasing waits until the outermost walk
 * is over.
 */
#include "Engine/Tween/TweenManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Tween/SequenceTween.h"
#include "Engine/Tween/ShakeTween.h"

#include <cmath>
#include <vector>

namespace Engine {
namespace {

struct ManagerState {
    std::vector<std::shared_ptr<TweenCore>> tweens;
    // Depth of the walks under way; a callback in Update that kills by id makes it 2.
    int updating = 0;
};

ManagerState& State() {
    static ManagerState state;
    return state;
}

bool Listed(const TweenCore& tween) { return tween.state == TweenState::Active && !tween.inSequence; }

void Compact() {
    ManagerState& s = State();
    // Erasing now would shift the entries under the index of an outer walk.
    if (s.updating > 0) return;
    std::erase_if(s.tweens, [](const std::shared_ptr<TweenCore>& tween) { return !Listed(*tween); });
}

template <typename Match>
int Finish(Match match, bool complete, bool withCallbacks) {
    ManagerState& s = State();
    ++s.updating;  // callbacks may add or kill tweens meanwhile
    int count = 0;
    // Goes by index and rereads the size, since a callback may grow the list; matching tweens
    // added that way are finished too.
    for (std::size_t i = 0; i < s.tweens.size(); ++i) {
        // A copy of the pointer, because growth of the list during CompleteNow would invalidate a
        // reference into it.
        std::shared_ptr<TweenCore> tween = s.tweens[i];
        if (!Listed(*tween) || !match(*tween)) continue;
        ++count;
        if (complete) tween->CompleteNow(withCallbacks);
        else tween->state = TweenState::Killed;
    }
    --s.updating;
    Compact();
    return count;
}

} // namespace

Tween TweenManager::Register(std::shared_ptr<TweenCore> core, const Object* target, float duration) {
    core->BindTarget(target);
    // Negative, NaN and infinite durations all become 0, which means the end is written right
    // here.
    core->duration = std::isfinite(duration) && duration > 0.0f ? duration : 0.0f;
    // A tween whose getter or setter fails is still listed and returned, but as killed, so it is
    // never stepped.
    if (core->duration == 0.0f && !Guarded("tween", [&] { core->ApplyEndNow(); })) core->state = TweenState::Killed;
    State().tweens.push_back(core);
    return Tween(core);
}

Tween TweenManager::Shake(const Object* target, std::function<glm::vec3()> getter,
                          std::function<void(glm::vec3)> setter, float duration, glm::vec3 strength, int vibrato,
                          float randomness, bool fadeOut) {
    auto core = std::make_shared<ShakeTween>(std::move(getter), std::move(setter), strength, vibrato, randomness, fadeOut);
    return Register(core, target, duration);
}

Sequence TweenManager::CreateSequence(const Object* target) {
    auto core = std::make_shared<SequenceTween>();
    core->BindTarget(target);
    // Without a delay, a sequence that is still empty at the next Update completes there, so its
    // children have to be appended before.
    State().tweens.push_back(core);
    return Sequence(core);
}

int TweenManager::KillByTarget(const Object* target, bool complete) {
    // Unbound tweens have a null target, so a null argument would otherwise match every one of
    // them.
    if (!target) return 0;
    return Finish([&](const TweenCore& t) { return t.Target() == target; }, complete, true);
}

int TweenManager::KillById(const std::string& id, bool complete) {
    return Finish([&](const TweenCore& t) { return t.id == id; }, complete, true);
}

int TweenManager::CompleteByTarget(const Object* target, bool withCallbacks) {
    if (!target) return 0;
    return Finish([&](const TweenCore& t) { return t.Target() == target; }, true, withCallbacks);
}

int TweenManager::CompleteById(const std::string& id, bool withCallbacks) {
    return Finish([&](const TweenCore& t) { return t.id == id; }, true, withCallbacks);
}

int TweenManager::PauseByTarget(const Object* target) {
    if (!target) return 0;
    int count = 0;
    for (const std::shared_ptr<TweenCore>& tween : State().tweens)
        if (Listed(*tween) && tween->Target() == target && !tween->paused) {
            tween->paused = true;
            ++count;
        }
    return count;
}

void TweenManager::Update(float scaledDelta) {
    ManagerState& s = State();
    // A bad delta becomes a step of 0, which still completes zero-duration tweens and drops those
    // whose target is gone.
    if (!std::isfinite(scaledDelta) || scaledDelta < 0.0f) scaledDelta = 0.0f;
    ++s.updating;
    // Tweens made during this update start in the next one.
    std::size_t count = s.tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore& tween = *s.tweens[i];
        if (!Listed(tween)) continue;
        // Tested before paused, so a paused tween does not outlive its target in the list.
        if (tween.TargetGone()) {
            tween.state = TweenState::Killed;
            continue;
        }
        if (tween.paused) continue;
        float leftover = -1.0f;
        if (!Guarded("tween", [&] { leftover = tween.Step(scaledDelta); })) {
            tween.state = TweenState::Killed;
            continue;
        }
        // The setter may have killed or completed this tween during Step, in which case its
        // callback must not fire from here.
        if (leftover >= 0.0f && tween.state == TweenState::Active) {
            tween.state = TweenState::Completed;
            tween.FireComplete();
        }
    }
    --s.updating;
    Compact();
}

int TweenManager::ActiveCount() {
    int count = 0;
    // Paused tweens count, and a sequence counts as one whatever it holds.
    for (auto& tween : State().tweens) count += Listed(*tween) ? 1 : 0;
    return count;
}

void TweenManager::Reset() { State().tweens.clear(); }

} // namespace Engine
