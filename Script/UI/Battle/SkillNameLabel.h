#pragma once
#include <string>
#include "Engine/Core/Component.h"
#include "Engine/UI/Animator.h"

// Plays a skill name's rise or fall once and removes the label near the end of it.
class SkillNameLabel : public Engine::Component {
public:
    // Removal comes at this share of the state so the last frame never shows a reset pose.
    static constexpr float kEndAt = 0.98f;

    void Play(Engine::Ref<Engine::Animator> animator, const std::string& state);

protected:
    void Update() override;

private:
    Engine::Ref<Engine::Animator> _animator;
    std::string _state;
};
