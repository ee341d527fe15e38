#pragma once
#include <string>
#include "Engine/Core/Component.h"
#include "Engine/UI/Animator.h"

namespace Battle {

// A one-shot animated effect: plays a state and removes itself when the state is nearly through.
class EffectPlayer : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;

    void Play(const std::string& animName);

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Battle
