/*
 * Plays the shared click sound and runs scale tweens registered under an owner object, which is
 * the key for stopping them.
 */
#include "Script/UI/Common/PressFeedback.h"

#include "Engine/Tween/TweenManager.h"
#include "Script/Audio/AudioManager.h"

void PressFeedback::PlayClick() {
    Manager::AudioManager::Instance()->Play(Manager::PlayParams(Manager::SoundType::UI, ClickSound, false, nullptr));
}

void PressFeedback::ScaleTo(const Engine::Object& owner, Engine::Transform& transform, glm::vec3 to, float duration,
                            Engine::Ease ease) {
    StopScale(owner);
    // The tween's callbacks hold this reference and test it on each use, so a transform that is
    // gone is skipped.
    Engine::Ref<Engine::Transform> target(&transform);
    Engine::TweenManager::To<glm::vec3>(
        &owner, [target] { return target ? target->LocalScale() : glm::vec3(1.0f); },
        [target](glm::vec3 scale) {
            if (target) target->SetLocalScale(scale);
        },
        to, duration)
        .SetEase(ease);
}

void PressFeedback::StopScale(const Engine::Object& owner) { Engine::TweenManager::KillByTarget(&owner); }
