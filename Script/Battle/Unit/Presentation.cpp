/*
 * Components that time and animate effects and unit looks: timed removal, a gauge fill, a card
 * flip and the setup of an effect's animators. The fill tween changes only the progress number,
 * and LateUpdate carries it to the sprite renderer, while the flip writes the transform directly.
 */
#include "Script/Battle/Unit/Presentation.h"
#include "Script/Battle/SceneVariants.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/UI/Animator.h"

ENGINE_REGISTER_TYPE_AS(Battle::SightEffect, "SightEffect")
ENGINE_REGISTER_TYPE_AS(Battle::UnitRemover, "UnitRemover")
ENGINE_REGISTER_TYPE_AS(Battle::ViewContainer, "ViewContainer")
ENGINE_REGISTER_TYPE_AS(Battle::SpriteFill, "SpriteFill")
ENGINE_REGISTER_TYPE_AS(Battle::ChaFlip, "ChaFlip")

namespace Battle {

void SightEffect::Awake() {
    for (const Engine::Ref<Engine::Animator>& animator : GetComponentsInChildren<Engine::Animator>(true)) animator->onlySeen = true;
}

void UnitRemover::FixedUpdate() {
    if (SceneVariants::IsPause()) return;
    // Paused steps return before this, so they do not use up time. With a fixed step of 0.02, a
    // duration of 1 lasts about 50 unpaused steps.
    duration -= Engine::Time::fixedDeltaTime();
    if (duration <= 0.0f) Engine::Destroy(&GetGameObject());
}

// The gauge's sprite shows the progress each frame, however it was set.
void SpriteFill::LateUpdate() {
    if (Engine::Ref<Engine::SpriteRenderer> renderer = GetComponent<Engine::SpriteRenderer>()) renderer->fillAmount = progress;
}

void SpriteFill::Fill(float start, float end, float duration, std::function<void()> finished) {
    // The tween is given a getter and an end but no start value, so progress must hold start
    // before it is made.
    progress = start;
    SpriteFill* self = this;
    Engine::Tween tween = Engine::TweenManager::To<float>(
        this, [self] { return self->progress; }, [self](float v) { self->progress = v; }, end, duration);
    tween.SetEase(Engine::Ease::Linear);
    if (finished) tween.OnComplete(std::move(finished));
}

void ChaFlip::Flip(float end, float duration, std::function<void()> finished) {
    Engine::Transform* card = &GetTransform();
    Engine::Tween tween = Engine::TweenManager::To<float>(
        card, [card] { return card->LocalScale().x; },
        [card](float x) {
            // The whole scale is read again on each update so that only x changes and y and z keep
            // their current values.
            glm::vec3 scale = card->LocalScale();
            scale.x = x;
            card->SetLocalScale(scale);
        },
        end, duration);
    if (finished) tween.OnComplete(std::move(finished));
}

} // namespace Battle
