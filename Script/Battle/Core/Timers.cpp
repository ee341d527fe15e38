/*
 * Runs callbacks after a delay or on the next frame and builds local-position tweens. Scaled
 * delays go straight to the scheduler, while real-time and next-frame waits share one small
 * coroutine, started as owned or free depending on whether an owner is given.
 */
#include "Script/Battle/Core/Timers.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/TweenManager.h"

namespace Battle {

namespace {
// Both parameters are taken by value so that they live in the coroutine frame; a reference to the
// caller's callback would dangle once the wait suspends.
Engine::Routine WaitThen(Engine::RoutineDetail::WaitAwaiter wait, std::function<void()> call) {
    co_await wait;
    call();
}

void Start(const Engine::Object* owner, Engine::Routine routine) {
    if (owner)
        Engine::Scheduler::StartOwned(owner, std::move(routine));
    else
        Engine::Scheduler::StartFree(std::move(routine));
}
} // namespace

void Timers::After(const Engine::Object* owner, float seconds, bool realTime, std::function<void()> call) {
    if (!realTime) {
        Engine::Scheduler::Delay(owner, seconds, std::move(call));
        return;
    }
    Start(owner, WaitThen(Engine::WaitRealSeconds(seconds), std::move(call)));
}

void Timers::NextFrame(const Engine::Object* owner, std::function<void()> call) {
    Start(owner, WaitThen(Engine::WaitNextFrame(), std::move(call)));
}

Engine::Tween Timers::MoveLocal(Engine::Transform& transform, glm::vec3 target, float duration, Engine::Ease ease,
                                std::string id) {
    // The getter and setter outlive this call, so they capture a pointer by value rather than the
    // reference parameter.
    Engine::Transform* moved = &transform;
    Engine::Tween tween = Engine::TweenManager::To<glm::vec3>(
        moved, [moved] { return moved->LocalPosition(); }, [moved](glm::vec3 p) { moved->SetLocalPosition(p); }, target,
        duration);
    tween.SetEase(ease);
    if (!id.empty()) tween.SetId(std::move(id));
    return tween;
}

} // namespace Battle
