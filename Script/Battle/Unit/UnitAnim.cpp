/*
 * Plays a variant of a named entry and guards it by priority. Play starts the variant and sets a
 * timer, FixedStep runs the timer down, and currentAnimPriority counts as 0 once it is spent.
 */
#include "Script/Battle/Unit/UnitAnim.h"
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/Time.h"

ENGINE_REGISTER_TYPE_AS(Battle::UnitAnim, "UnitAnim")

namespace Battle {

void UnitAnim::Start() {
    if (!animator) animator = GetComponent<Engine::Animator>();
}

void UnitAnim::Play(const std::string& animName) {
    if (!animInfo || !animator) return;
    auto it = animInfo->find(animName);
    if (it == animInfo->end()) return;
    const AnimInfo& entry = it->second;
    // Tested before priority, so asking again for the animation under way restarts neither the
    // clip nor its timer.
    if (playingAnim && playingAnim->key == entry.key) return;
    if (entry.priority < currentAnimPriority()) return;
    const SingleAnimInfo variant = entry.RandomKey();
    animator->SetEnabled(true);
    animator->Play(variant.animName, 0.0f);
    playingAnim = &entry;
    priorityDuration = variant.duration;
}

void UnitAnim::FixedStep(float dt) {
    if (SceneVariants::IsPause()) return;
    if (!animator) animator = GetComponentInChildren<Engine::Animator>();
    if (!animator || !animInfo || animInfo->empty()) return;
    // Scaled by timeScale: at 0.5, a one-second hold lasts two seconds of fixed steps.
    if (priorityDuration > 0.0f) priorityDuration -= dt * timeScale;
    if (priorityDuration <= 0.0f) playingAnim = nullptr;
}

void UnitAnim::FixedUpdate() { FixedStep(Engine::Time::fixedDeltaTime()); }

} // namespace Battle
