#pragma once
#include <map>
#include <memory>
#include <string>
#include "Script/Battle/Unit/AnimInfo.h"
#include "Engine/UI/Animator.h"
#include "Engine/Core/Component.h"

namespace Battle {

using AnimTable = std::shared_ptr<const std::map<std::string, AnimInfo>>;

// Plays a fighter's animations by key; a playing one holds off lower priorities for its time.
class UnitAnim : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    float timeScale = 1.0f;
    AnimTable animInfo;
    const AnimInfo* playingAnim = nullptr;
    float priorityDuration = 0.0f;

    int currentAnimPriority() const { return playingAnim && priorityDuration > 0.0f ? playingAnim->priority : 0; }
    void Play(const std::string& animName);
    // Stores the animation player; nothing calls it.
    void SetAnimator(Engine::Animator* player) { animator = Engine::Ref<Engine::Animator>(player); }
    // Back to normal speed after a hit pause; nothing calls it.
    void Stop顿帧() {
        if (animator) animator->speed = 1.0f;
    }
    void FixedStep(float dt);
    void Start() override;
    void FixedUpdate() override;
};

} // namespace Battle
