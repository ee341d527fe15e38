#include "Script/Battle/Unit/EffectPlayer.h"
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Reflection.h"
#include "Engine/Core/World.h"

ENGINE_REGISTER_TYPE_AS(Battle::EffectPlayer, "EffectPlayer")

namespace Battle {

namespace {
// Short of the very end, so a last frame that rounds down still removes the effect.
constexpr float kDoneAt = 0.98f;
} // namespace

void EffectPlayer::Awake() {
    if (!animator) animator = GetComponentInChildren<Engine::Animator>();
}

void EffectPlayer::Play(const std::string& animName) {
    if (animator) animator->Play(animName, 0.0f);
}

void EffectPlayer::Update() {
    if (SceneVariants::IsPause() || !animator) return;
    if (animator->GetCurrentAnimatorStateInfo().normalizedTime >= kDoneAt) Engine::Destroy(&GetGameObject());
}

} // namespace Battle
